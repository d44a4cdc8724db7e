// How much of a hit would pass the target's barriers, fields, protections and shield.
#pragma once

namespace qel {

class Unit;

/// The estimated damage of weapon `w` of `attacker` to `target`, after the defences that stop
/// damage; the weapon's number when they would stop the hit; 0 for a hit that cannot harm, and for
/// a kill weapon that would not destroy. `damageFactor` above 0 multiplies the damage. Rolls no
/// dice.
int ExpDamage(Unit& attacker, int w, Unit& target, bool isTrueValue, double damageFactor = 0);

}  // namespace qel
