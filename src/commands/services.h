// What the script management commands ask of the world and the screen beyond the script language.
#pragma once

namespace qel::Commands {

/// Discards what the rosters no longer need: units left behind or destroyed, pilots and items
/// no longer in play.
void PurgeRosters();
/// Lays the main window out again after the option that chooses its layout has changed.
void LayOutMainWindow();

}  // namespace qel::Commands
