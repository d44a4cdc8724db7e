// Which weapon a unit would use against a target: the computer's attacks, every automatic counter,
// support attackers and the status panel's prediction all ask the same question.
#pragma once

#include <cstdint>

#include "base/text.h"

namespace qel {

class Unit;

namespace COM {

/// The weapon that SelectWeapon answers when the unit cannot attack that target at all (charmed by
/// it, or dancing).
inline constexpr int kCannotAttack = -1;

struct WeaponChoice {
    /// 1-based; 0 when no weapon qualifies; kCannotAttack.
    int weapon = 0;
    /// In percent, when above 50; else 0.
    int destroyChance = 0;
    /// The chosen weapon's expected worth as a percentage of the unit's own HP, for comparing the
    /// targets of one unit.
    std::int64_t value = 0;
};

/// The weapon for attacking `target` in `situation`: "移動可能", "移動後", "反撃", "サポートアタック",
/// "イベント" or "反撃 イベント" (see the source for what each word changes). Destruction weighs
/// first, then expected damage with the worth of special effects; allies spare scarce ammunition
/// and EN. With kCannotAttack the other fields are 0.
WeaponChoice SelectWeapon(Unit& unit, Unit& target, TextView situation);

}  // namespace COM
}  // namespace qel
