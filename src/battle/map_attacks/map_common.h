// What the map attack and the map ability share: the units' pilots in events, the flags that
// stop a sequence, and the pictures that lasted for the use.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// The main pilot's identifier; empty for a unit with nobody aboard.
Text PilotIDOf(Unit& unit);

/// An event ended the stage or cancelled the command: the sequence stops here.
bool IsInterrupted();

/// Raises the event; true when the sequence must stop (the stage ended or the command was
/// cancelled), leaving the flags set for the caller.
bool RaiseAndCheck(TextView kind, const std::vector<Text>& parameters);

/// Takes off "ユニット画像" and "非表示付加" and paints the unit again.
void DropPictureConditions(Unit& unit, TextView paintOption = {});

/// The narration of a user that shed its broken parts, found by the old form's names.
void TellOfSeparation(Unit& now, TextView definitionName, TextView featureName, TextView oldNickname);

/// Marks the partners' squares lit on screen while keeping them out of the area itself.
void ShowAreaWithPartners(const std::vector<Unit*>& partners);

}  // namespace qel
