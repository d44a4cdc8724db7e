// The damage of one hit.
#pragma once

namespace qel {

class Unit;
struct Shot;

/// The HP that weapon `w` of `attacker` takes from `target`; negative when the target absorbs
/// it. `isTrueValue` false gives the estimate that the attacker's pilot can make.
int Damage(Unit& attacker, int w, Unit& target, bool isTrueValue, bool isSupportAttack = false);
/// The same for a shot already in hand, whose pilots are then looked up only once.
int Damage(const Shot& shot, bool isSupportAttack = false);

/// What a hit that got through the defences does: from 1 to 9 it does 10, unless the scenario
/// lowered the floor ("ダメージ下限解除", "ダメージ下限１"), whose hits keep what the damage rule
/// gave them.
int LandedDamage(int damage);

}  // namespace qel
