// Friends of a pilot who step in unasked: a linked attack that makes a hit critical, and a cover
// that takes a hit in the defender's place. Both need the crew's lines, so they live with the
// battle; the support attack and guard are in rules/support_attack.h.
#pragma once

namespace qel {

class Unit;

/// A friend of the attacker's pilot next to (tx, ty) who lends a hand; null for none.
Unit* LookForAttackHelp(Unit& attacker, int tx, int ty);
/// A friend of the defender's pilot next to it who takes the hit of `attacker`'s weapon `tw`.
Unit* LookForGuardHelp(Unit& defender, Unit& attacker, int tw, bool isCritical);

}  // namespace qel
