// Who joins an attack or a defence from beside the attacker or the defender, and how often a unit
// may support or strike first in a phase. The look-ups that need the crew's lines (a linked attack
// and a cover) are battle code: battle/support_help.h.
#pragma once

#include <array>

namespace qel {

class Unit;
class Pilot;

int MaxSupportAttack(Unit& unit);
int MaxSupportGuard(Unit& unit);
int MaxSyncAttack(Unit& unit);
int MaxCounterAttack(Unit& unit);

/// An ally ready to join the unit's attack on `target` (none given: on any target); null for none.
Unit* LookForSupportAttack(Unit& unit, Unit* target);
/// Called on the defender: an ally that takes the hit of `attacker`'s weapon `tw`.
Unit* LookForSupportGuard(Unit& defender, Unit& attacker, int tw);
/// The computer side's score of the support around a square it considers.
int LookForSupport(Unit& unit, int tx, int ty, bool forAttack);

// Shared with the battle's own look-ups.

/// The units on the four squares next to (x, y), left, right, up, down; null where none stands.
std::array<Unit*, 4> NeighbourUnits(int x, int y);
/// The expected damage of `attacker`'s weapon to `supporter` as if it stood on `defender`'s square,
/// defending: halved unless it cannot defend or the weapon kills outright, and raised as a critical
/// hit when `critical`.
int DamageInPlaceOf(Unit& supporter, Unit& defender, Unit& attacker, int tw, bool critical);

}  // namespace qel
