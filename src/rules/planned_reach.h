// Whether a unit could bring a weapon to bear on a target, counting the move it may make first.
#pragma once

namespace qel {

class Unit;

/// The unit may move before firing weapon `w`: it is not held in place (固定), the weapon can
/// attack after moving, and it is not a combination weapon that needs its partners around it (合 and
/// Ｐ).
bool MayFireAfterMoving(Unit& unit, int w);

/// `target` is within reach of weapon `w`: after a move within the marked area when the unit may
/// fire after moving, else from where it stands.
bool CouldReach(Unit& unit, int w, Unit& target);

}  // namespace qel
