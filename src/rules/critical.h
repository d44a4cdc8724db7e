// The chance that a hit is critical, or that its special effects take hold.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// In percent, for weapon `w` of `attacker` against `target`; `defenseMode` is the target's
/// answer ("防御" when it guards).
int CriticalProbability(Unit& attacker, int w, Unit& target, TextView defenseMode = {});

}  // namespace qel
