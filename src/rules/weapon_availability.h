// Whether a unit may use a weapon now, whom it can reach with it, and what one use costs.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// What the availability is asked for: "移動前", "移動後", "ステータス", "必要技能無視", "チャージ",
/// "インターミッション", or empty for the static tests only.
bool IsWeaponAvailable(Unit& unit, int w, TextView refMode);

/// Available, and some unit in reach could be harmed by it.
bool IsWeaponUseful(Unit& unit, int w, TextView refMode);

/// `target` can be attacked with weapon `w` from where the unit stands.
bool IsTargetWithinRange(Unit& unit, int w, Unit& target);

/// `target` could be attacked after a move within the area that Map::MaskData marks.
bool IsTargetReachable(Unit& unit, int w, Unit& target);

/// Pays for one use of weapon `w`: energy, bullets, conditions, morale, 霊力, money and HP.
void UseWeapon(Unit& unit, int w);

}  // namespace qel
