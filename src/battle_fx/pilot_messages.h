// What the crew says in battle: one-shot lines set by script, reactions to disabling conditions,
// dialogs and the lines of the message data, with their placeholders filled.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;
class Pilot;
class Dialog;

/// Chooses who speaks for `situation` and what is said, and shows it. `msgMode` is "攻撃" or
/// "カウンター" for a weapon strike (the situation is then the weapon's name), "アビリティ" for an
/// ability, else empty.
void PilotMessage(Unit& unit, TextView situation, TextView msgMode = {});

/// Anything would be said for the situation. Asking draws dice, as the choice itself does.
bool IsMessageDefined(Unit& unit, TextView mainSituation, bool ignoreCondition = false);

/// Fills the placeholders of `msg` in place for `speaker` and shows it; `weaponName` is "$(武器)".
void PlayMessage(Unit& unit, Pilot* speaker, Text& msg, TextView weaponName);

/// Plays the lines of a dialog in order; `weaponName` is "$(武器)".
void PlayDialog(Unit& unit, const Dialog& dialog, TextView weaponName);

}  // namespace qel
