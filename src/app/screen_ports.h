// The script engine's views of the screen, installed at start-up.
#pragma once

namespace qel::App {

/// The display functions read the map view; events end with its drawing state as new, and the
/// base point moves its print position.
void InstallScreenPorts();

}  // namespace qel::App
