// Where a unit may go in the action under way.
#pragma once

namespace qel {

class Unit;

namespace Map {

/// Fills TotalMoveCost (half steps from the unit's square), PointInZOC and the mask (the squares
/// where the move may end). A jump moves as if in the air, with the reach of its feature, over
/// zones of control and stopping terrain, and must end where the unit can stand.
void AreaInSpeed(Unit& unit, bool byJump = false);

}  // namespace Map
}  // namespace qel
