// Building the menus of the command machine from the selection.
#pragma once

namespace qel::Commands {

/// The unit command menu of SelectedUnit; false when there is nothing to show (the state and the
/// lock are then already settled).
bool BuildUnitCommandMenu();
/// The shorter menu after a move.
void BuildAfterMoveMenu();
void BuildMapCommandMenu();

}  // namespace qel::Commands
