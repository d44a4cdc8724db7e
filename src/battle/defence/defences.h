// The defensive features that the attack exchange consults, each a question asked of the attacker
// about its weapon `w` and the defender. A defender passed as `Unit*&` may be replaced by its
// current form. `msg` collects narration lines ending in ";".
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// Dodges, area interceptions and the like, before the hit rolls; true when the attack missed.
bool CheckDodgeFeature(Unit& attacker, int w, Unit*& target, int tx, int ty, TextView attackMode, TextView defMode,
                       int dmg, bool beQuiet);

/// Parries, interceptions, reflections and counter-techniques; true when the hit was stopped.
bool CheckParryFeature(Unit& attacker, int w, Unit*& target, int tx, int ty, TextView attackMode, TextView defMode,
                       int dmg, Text& msg, bool beQuiet);

/// Barriers, fields and protections; true when the attack was nullified. Lowers `dmg`.
bool CheckDefenseFeature(Unit& attacker, int w, Unit*& target, int tx, int ty, TextView attackMode, TextView defMode,
                         int& dmg, Text& msg, bool beQuiet, bool& barrierPierced);

/// A decoy took the hit.
bool CheckDummyFeature(Unit& attacker, int w, Unit& target, bool beQuiet);

/// A shield defends the hit.
void CheckShieldFeature(Unit& attacker, int w, Unit& target, int dmg, bool beQuiet, bool& shieldUsed,
                        bool& shieldMessageShown);

/// The first data words of two features agree, each cut before its first "Lv".
bool IsSameFeatureKind(TextView data1, TextView data2);

}  // namespace qel
