/*
 * Tells whether a shared charge is under way by building the charging condition's name from the
 * nickname of each matching weapon or ability and asking the unit for it.
 */
#include "rules/power_seals.h"

#include "units/unit.h"

namespace qel {

Symbol ChargingCondition(TextView nickname) { return Symbol{Concat(nickname, u"充填中")}; }

bool IsSharedChargeCharging(Unit& unit, int level) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        // Levels must be equal: a weapon charging at level 2 does not hold up level 1.
        if (unit.IsWeaponClassifiedAs(w, u"共") && unit.WeaponLevel(w, u"共") == level &&
            unit.IsConditionSatisfied(ChargingCondition(unit.WeaponNickname(w)))) {
            return true;
        }
    }
    for (int a = 1; a <= unit.CountAbility(); ++a) {
        if (unit.IsAbilityClassifiedAs(a, u"共") && unit.AbilityLevel(a, u"共") == level &&
            unit.IsConditionSatisfied(ChargingCondition(unit.AbilityNickname(a)))) {
            return true;
        }
    }
    return false;
}

}  // namespace qel
