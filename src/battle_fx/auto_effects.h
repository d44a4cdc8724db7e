// The effects the engine chooses by itself for a weapon that has no animation or special effect
// of its own: the animations (battle-animation mode) and the classic sounds (sound mode).
#pragma once

#include "base/text.h"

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

// Both modes: an attack that missed, and one that was parried.
void DodgeEffect(Unit& unit, int w);
void ParryEffect(Unit& unit, int w, Unit& defender);

// Classifiers of a weapon by its display name and attribute string.
/// The held-weapon type, or empty.
Text WeaponType(TextView name, TextView weaponClass);
/// The number of strikes shown for the weapon.
int CountAttack(Unit& unit, int w);
/// The weapon is drawn as a beam; `colour` receives its colour word when one is found.
bool BeamColor(TextView name, TextView weaponClass, Text& colour);
/// One colour kanji, or empty.
Text ElementColor(TextView name, TextView weaponClass);

}  // namespace Effect
}  // namespace qel
