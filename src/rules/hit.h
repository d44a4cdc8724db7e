// The chances and the damage of an attack, as the lists show them before it is made.
#pragma once

namespace qel {

class Unit;

/// With `trueValues` the figures hidden from the player count too.
int HitProbability(Unit& attacker, int weapon, Unit& target, bool trueValues);
int CriticalProbability(Unit& attacker, int weapon, Unit& target, bool trueValues);
int Damage(Unit& attacker, int weapon, Unit& target, bool trueValues);

}  // namespace qel
