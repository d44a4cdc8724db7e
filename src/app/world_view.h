// The map view as the world below it sees it: the units' pictures and the map's background.
#pragma once

namespace qel::App {

/// Installs the map's and the units' ports: the main window, the speakers' names, the ability
/// phrases, the crew's lines, the battle animations and the ending of a game that cannot go on.
void InstallWorldView();

}  // namespace qel::App
