// The chance that a weapon hits.
#pragma once

namespace qel {

class Unit;

/// A rate of this value or above never misses.
inline constexpr int kSureHit = 1000;

/// The chance in percent that weapon `w` of `attacker` hits `target`: 0 or more, 100 or above
/// certain, kSureHit for a target that cannot move. `isTrueValue` false gives the estimate that
/// the attacker's pilot can make.
int HitProbability(Unit& attacker, int w, Unit& target, bool isTrueValue);

}  // namespace qel
