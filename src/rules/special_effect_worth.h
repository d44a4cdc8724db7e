// What the special effects of a weapon are worth against a target, before they are weighed by the
// chance that they take hold.
#pragma once

namespace qel {

class Unit;

/// The summed weights of the effects of weapon `w` of `unit` that `target` is not immune to and
/// that would change something for it.
double SpecialEffectWeight(Unit& unit, int w, Unit& target);

}  // namespace qel
