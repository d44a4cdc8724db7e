// The attack power of a weapon, against a kind of place or in general.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The power of the unit's weapon (from 1); an empty `targetArea` asks for its power in general.
int WeaponPower(Unit& unit, int weapon, TextView targetArea = {});

}  // namespace qel
