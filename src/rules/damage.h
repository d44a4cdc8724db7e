// The damage of one hit.
#pragma once

namespace qel {

class Unit;

/// The HP that weapon `w` of `attacker` takes from `target`; negative when the target absorbs
/// it. `isTrueValue` false gives the estimate that the attacker's pilot can make.
int Damage(Unit& attacker, int w, Unit& target, bool isTrueValue, bool isSupportAttack = false);

}  // namespace qel
