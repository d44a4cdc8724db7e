// The engine's own effects for a weapon that has none: chosen from its shown name and attribute
// letters, as animation scripts while battle animations are on and as wave files while they are off.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

namespace Effect {

// Battle animations on.
/// Shows the weapon being readied and records what the unit holds.
void PrepareWeaponAnimation(Unit& unit, int w);
/// Shows the strike and records the attack type for the hit.
void AttackAnimation(Unit& unit, int w);
/// Shows the hit; `hits` is the number of strikes that landed, 0 when the caller counts none.
void HitAnimation(Unit& attacker, int w, Unit& target, int hits = 0);

// Battle animations off.
void PrepareWeaponSound(Unit& unit, int w);
void AttackSound(Unit& unit, int w);
void HitSound(Unit& attacker, int w, Unit& target, int hits = 0);
/// How many times a strike's sound is repeated.
int CountAttackEffect(Unit& unit, int w, int hits = 0);

}  // namespace Effect
}  // namespace qel
