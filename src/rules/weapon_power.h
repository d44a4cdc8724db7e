// The attack power of a unit's weapon.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The power of weapon `w` (from 1) of the unit; with an empty area, without the bonuses that a
/// target's area brings. A running map attack reports its fixed power for every map weapon.
int WeaponPower(Unit& unit, int w, TextView area = {});

}  // namespace qel
