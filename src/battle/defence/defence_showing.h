// How a defence shows itself: the unit's own battle animation, else its own special effect, else
// what the defence falls back on; the line its crew says; and its narration.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// Plays the unit's battle animation for the situation, else its special effect. False when it has
/// neither, so that the caller can go on to its next choice.
bool PlayOwnAnimationOrEffect(Unit& unit, TextView mainSituation, TextView subSituation = {});

/// The unit's crew says its line for "word(name)" when it has one, else for the bare word.
void SayDefenceLine(Unit& unit, TextView word, TextView name);

/// Shows the unit's narration entry for the word and name; false when it has none, and the caller
/// shows its default text.
bool NarrateOwn(Unit& unit, TextView word, TextView name);

/// The hit is seen to land on whatever took it in the defender's place (a decoy, a shield): the
/// attacker's hit line, then its animation or effect for the hit, else the automatic hit effect.
void ShowHitTaken(Unit& attacker, int w, Unit& defender, bool beQuiet);

}  // namespace qel
