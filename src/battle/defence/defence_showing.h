// How a defence shows itself beyond the unit's own animation or effect: the line its crew says,
// its narration, and a hit seen to land on whatever took it in the defender's place.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The unit's crew says its line for "word(name)" when it has one, else for the bare word.
void SayDefenceLine(Unit& unit, TextView word, TextView name);

/// Shows the unit's narration entry for the word and name; false when it has none, and the caller
/// shows its default text.
bool NarrateOwn(Unit& unit, TextView word, TextView name);

/// The hit is seen to land on whatever took it in the defender's place (a decoy, a shield): the
/// attacker's hit line, then its animation or effect for the hit, else the automatic hit effect.
void ShowHitTaken(Unit& attacker, int w, Unit& defender, bool beQuiet);

}  // namespace qel
