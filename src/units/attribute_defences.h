// How a unit meets an attack's attributes: absorbs, nullifies, resists, is weak or vulnerable to
// them, or is immune to its special effects. The lists are those that the unit's update keeps.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

bool Absorb(const Unit& unit, TextView attributes);
bool Immune(const Unit& unit, TextView attributes);
bool Resist(const Unit& unit, TextView attributes);
bool Weakness(const Unit& unit, TextView attributes);
bool Effective(const Unit& unit, TextView attributes);
bool SpecialEffectImmune(const Unit& unit, TextView attributes);

/// An attribute string carries an element: found there, and not as the argument of "弱", "効" or
/// "剋".
bool CarriesAttribute(TextView attributes, TextView element);

}  // namespace qel
