// Whether a weapon or ability can be used now, and whether a target is within reach.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// Usable in the situation named by `mode` ("移動前", "移動後", "ステータス", …).
bool IsWeaponAvailable(Unit& unit, int weapon, TextView mode);
/// Usable, and some target can be reached with it now.
bool IsWeaponUseful(Unit& unit, int weapon, TextView mode);
/// The partners of a combination weapon are ready; `onlyCheck` leaves them unselected.
bool IsCombinationAttackAvailable(Unit& unit, int weapon, bool onlyCheck = false);
bool IsTargetWithinRange(Unit& unit, int weapon, Unit& target);

bool IsAbilityAvailable(Unit& unit, int ability, TextView mode);
bool IsAbilityUseful(Unit& unit, int ability, TextView mode);
bool IsCombinationAbilityAvailable(Unit& unit, int ability, bool onlyCheck = false);

}  // namespace qel
