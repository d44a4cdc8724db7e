// Whether a weapon or ability can be used now, and whether a target is within reach.
#pragma once

#include "base/text.h"
#include "rules/ability_targeting.h"
#include "rules/combination.h"
#include "rules/weapon_availability.h"

namespace qel {

class Unit;

/// `mode` is "移動前", "移動後" (or anything not listed), "ステータス", "チャージ",
/// "インターミッション" or empty. The tests run in a fixed order, and several modes answer part-way.
bool IsAbilityAvailable(Unit& unit, int ability, TextView mode);
/// Available, and some unit in range would be changed by it.
bool IsAbilityUseful(Unit& unit, int ability, TextView mode);
/// A partner set exists from where the unit stands. `onlyCheck` tests position, state and
/// relation only.
bool IsCombinationAbilityAvailable(Unit& unit, int ability, bool onlyCheck = false);

/// Pays for one use: EN, uses, conditions, morale, 霊力, money and HP.
void UseAbility(Unit& unit, int ability);

}  // namespace qel
