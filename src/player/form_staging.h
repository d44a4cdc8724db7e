// What the player's changes of form share: the additional pilot of the new form, its music, the
// crew's line and the animation, and how the command goes on after its event.
#pragma once

#include <vector>

#include "base/text.h"
#include "script/event_outcome.h"

namespace qel {
class Unit;
}

namespace qel::Commands {

/// A map is loaded; without one the units are shown as the status screens' list.
bool IsMapLoaded();
/// The form now standing on the unit's square; the current form when none stands there.
Unit& UnitOnItsSquare(Unit& unit);
/// The new window layout has no room for the status panel while a form is chosen.
void ClearStatusInNewLayout();

/// The pilot who comes aboard with the form, made now when nobody of that name lives. The
/// program ends when the pilot has no definition.
void BringAdditionalPilot(Unit& unit, TextView form);
/// The first feature of that name written for the form names its music; nothing else is tried.
void PlayFormMusic(Unit& unit, TextView feature, TextView form);
/// The crew speaks the line of the first situation that has one, in a window of its own.
void SpeakFirstLine(Unit& unit, const std::vector<Text>& situations);
/// The animation of the first situation that has one, else its special effect. False when none
/// has either.
bool ShowFirstAnimation(Unit& unit, const std::vector<Text>& situations);

/// After the 変形 event: a cancel has nothing to undo; the unit is shown unless the stage ended.
void AfterFormEvent(Qel::EventOutcome outcome);
/// Raises 変形 for the current form of the selected unit.
Qel::EventOutcome RaiseFormEvent();

}  // namespace qel::Commands
