// Whether a unit may move on after its attack or ability, on either side.
#pragma once

namespace qel {

class Unit;

/// A skirmishing main pilot lets a unit still on the map move again with the rest of its movement
/// after using something usable after moving (`usableAfterMove`), while it has spent less than
/// twice its speed in this action.
bool MayMoveAgain(Unit& unit, bool usableAfterMove);

}  // namespace qel
