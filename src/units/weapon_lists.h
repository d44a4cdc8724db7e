// The rebuild of a unit's weapon and ability lists, the last but one step of Unit::Update.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;
struct WeaponData;

/// Lays the lists out again from the definition, the crew and the activated items, computes each
/// weapon's attributes, power, range, precision, critical rate and maximum bullets, and carries
/// over what is left of every weapon and ability that is still there.
void RebuildArmament(Unit& unit);

/// Whether a feature's data words, from word `first` on, choose a weapon: by attribute, name,
/// shown name or necessary skill, "!" negating. `fixedPowerRule` is for the power boosts, which
/// reach a weapon of fixed power only by "固" or its names.
bool ChoosesWeapon(Unit& unit, const WeaponData& weapon, TextView weaponClass, TextView data, int first,
                   bool fixedPowerRule = false);

}  // namespace qel
