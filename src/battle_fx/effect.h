// The engine's own effects of a battle: animation calls, the automatic choice of animations and
// sounds for weapons that have none of their own, and destruction.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

namespace Effect {

/// Recorded by the automatic preparation and attack steps for the later steps of the same attack.
inline Text HeldWeaponType;
inline Text AttackType;

/// Calls the script subroutine "戦闘アニメ_" + the first word, with the other words as arguments.
void ShowAnimation(TextView animation);

// Dispatch: skipped while the cancel button is held or messages do not wait.
void PrepareWeaponEffect(Unit& unit, int w);
void AttackEffect(Unit& unit, int w);
void HitEffect(Unit& attacker, int w, Unit& target, int hits = 0);
void CriticalEffect(TextView criticalTypes, int w, bool skipInstantDeath = false);
void AbsorbEffect(Unit& attacker, int w, Unit& defender);
void ShieldDefenseEffect(Unit& unit);
/// Everything shown when a defence nullifies or absorbs an attack.
void NegateEffect(Unit& attacker, Unit& defender, int w, TextView weaponNickname, int damage, TextView defenceName,
                  TextView defenceData, int enCost, TextView messageSoFar, bool beQuiet);

// Classic sounds.
void DodgeEffect(Unit& unit, int w);
void ParryEffect(Unit& unit, int w, Unit& defender);

// Destruction.
void DieAnimation(Unit& unit);
/// `size` is a unit size word ("XL" … "SS").
void ExplodeAnimation(TextView size, int x, int y);

}  // namespace Effect
}  // namespace qel
