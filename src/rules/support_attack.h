// Who joins an attack or a defence from beside the attacker or the defender.
#pragma once

namespace qel {

class Unit;

int MaxSupportAttack(Unit& unit);
int MaxSupportGuard(Unit& unit);
int MaxSyncAttack(Unit& unit);
int MaxCounterAttack(Unit& unit);

/// An ally ready to join the unit's attack on `target` (none given: on any target); null for none.
Unit* LookForSupportAttack(Unit& unit, Unit* target);
/// Called on the defender: an ally that takes the hit of `attacker`'s weapon `tw`.
Unit* LookForSupportGuard(Unit& defender, Unit& attacker, int tw);
/// Called on the attacker with the centre square.
Unit* LookForAttackHelp(Unit& attacker, int tx, int ty);
/// Called on the defender.
Unit* LookForGuardHelp(Unit& defender, Unit& attacker, int tw, bool isCritical);
/// The computer side's score of the support around a square it considers.
int LookForSupport(Unit& unit, int tx, int ty, bool forAttack);

}  // namespace qel
