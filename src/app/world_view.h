// The map view as the world below it sees it: the units' pictures and the map's background.
#pragma once

namespace qel::App {

/// Installs the map's and the units' ports onto the main window.
void InstallWorldView();

}  // namespace qel::App
