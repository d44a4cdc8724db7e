// Who joins an attack from beside the attacker.
#pragma once

namespace qel {

class Unit;

/// An ally ready to join the unit's attack on `target` (none given: on any target); null for none.
Unit* LookForSupportAttack(Unit& unit, Unit* target);

}  // namespace qel
