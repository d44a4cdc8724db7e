// Whether a weapon or ability can be used now, and whether a target is within reach.
#pragma once

#include "base/text.h"
#include "rules/combination.h"
#include "rules/weapon_availability.h"

namespace qel {

class Unit;

bool IsAbilityAvailable(Unit& unit, int ability, TextView mode);
bool IsAbilityUseful(Unit& unit, int ability, TextView mode);
bool IsCombinationAbilityAvailable(Unit& unit, int ability, bool onlyCheck = false);

}  // namespace qel
