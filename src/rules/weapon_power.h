// The attack power of a unit's weapon.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The area word that asks for the power with the pilot's part but without the terrain's.
inline constexpr TextView kInitialPower = u"初期値";

/// The power of weapon `w` (from 1) of the unit against a target in `area`. An empty area leaves
/// out the pilot and the terrain, kInitialPower the terrain only. A running map attack reports its
/// fixed power for every map weapon aimed at an area.
int WeaponPower(Unit& unit, int w, TextView area = {});

}  // namespace qel
