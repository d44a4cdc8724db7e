// How a unit that does not choose for itself meets an attack: counter, defend, evade or take it.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

namespace COM {

/// "防御", "回避", or empty: counter with `counterWeapon` when it is above 0, else take the blow.
/// `counterWeapon` is the defender's chosen counter weapon, 0 or below for none. Callers drop the
/// counter when the answer is not empty.
TextView SelectDefense(Unit& attacker, int weapon, Unit& defender, int counterWeapon);

/// One of the unit's weapons could answer `attacker` from where it stands and do it some harm.
bool CanCounterAttack(Unit& unit, Unit& attacker);

}  // namespace COM
}  // namespace qel
