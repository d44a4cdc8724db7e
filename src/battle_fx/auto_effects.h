// The effects the engine chooses by itself for a weapon that has no animation or special effect
// of its own: the animations (battle-animation mode) and the classic sounds (sound mode).
#pragma once

#include "base/text.h"
// The classifiers of a weapon by its shown name and attribute letters.
#include "battle_fx/weapon_classes.h"

namespace qel {

class Unit;

namespace Effect {

// Battle-animation mode. `w` is the 1-based weapon index of the attacker.
void PrepareWeaponAnimation(Unit& unit, int w);
void AttackAnimation(Unit& unit, int w);
void HitAnimation(Unit& attacker, int w, Unit& target, int hits);

// Sound mode.
void PrepareWeaponSound(Unit& unit, int w);
void AttackSound(Unit& unit, int w);
void HitSound(Unit& attacker, int w, Unit& target, int hits);

/// How many times a strike's sound is repeated; `hits` is the number of strikes that landed, 0 when
/// the caller counts none.
int CountAttackEffect(Unit& unit, int w, int hits);

// Both modes: an attack that missed, and one that was parried.
void DodgeEffect(Unit& unit, int w);
void ParryEffect(Unit& unit, int w, Unit& defender);

}  // namespace Effect
}  // namespace qel
