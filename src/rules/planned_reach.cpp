/*
 * Decides by the weapon's class and the unit's mode which of two reach tests applies.
 */
#include "rules/planned_reach.h"

#include "rules/weapon_availability.h"
#include "units/unit.h"

namespace qel {

bool MayFireAfterMoving(Unit& unit, int w) {
    if (!unit.IsWeaponClassifiedAs(w, u"移動後攻撃可")) return false;
    // Only 合 and Ｐ together rule the move out; either alone does not.
    if (unit.IsWeaponClassifiedAs(w, u"合") && unit.IsWeaponClassifiedAs(w, u"Ｐ")) return false;
    return unit.Mode() != u"固定";
}

bool CouldReach(Unit& unit, int w, Unit& target) {
    return MayFireAfterMoving(unit, w) ? IsTargetReachable(unit, w, target) : IsTargetWithinRange(unit, w, target);
}

}  // namespace qel
