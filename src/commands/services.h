// What the script management commands ask of the world beyond the script language.
#pragma once

namespace qel::Commands {

/// Discards what the rosters no longer need: units left behind or destroyed, pilots and items
/// no longer in play.
void PurgeRosters();

}  // namespace qel::Commands
