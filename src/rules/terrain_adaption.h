// How well a weapon, or the unit itself, suits the terrain of an area.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The multiplier of a terrain rank (0 to 5, "-" to "S"), in the column that the scenario's
/// options choose; 0 for a rank outside 1 to 5.
double AdaptionMultiplier(int rank);

/// The terrain multiplier of weapon `w` against a target in `area` (an area word). An area that is
/// none of the six counts as rank "A".
double WeaponAdaption(Unit& unit, int w, TextView area);

/// The multiplier of the unit's own rank for area `idx` (1 air, 2 ground, 3 water, 4 space) raised
/// by `bonus`: a bonus lifts a rank to "A" at most, and only an "S" stays "S".
double AdaptionMod(const Unit& unit, int idx, int bonus = 0);

}  // namespace qel
