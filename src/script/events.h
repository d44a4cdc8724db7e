// Events: raising them, finding the labels that answer them, and running those labels.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

namespace Event {

/// The texts waiting or being processed; an entry that is a number is a label's line.
inline std::vector<Text> EventQueue;
/// The line of the label being run for the current queue entry; 0 before the first.
inline int CurrentLabel = 0;
/// The subject and the opponent of the running event.
inline Unit* SelectedUnitForEvent = nullptr;
inline Unit* SelectedTargetForEvent = nullptr;
/// The answer of the last dialog command (script name 選択).
inline Text SelectedChoice;

/// The origin added to the coordinates of drawing commands, and the ring that saves it.
inline int BaseX = 0;
inline int BaseY = 0;
/// The script centred the view on a unit, so the allied phase leaves the view where it is.
inline bool IsCenteredByEvent = false;
void InitBasePoint();
void SaveBasePoint();
void RestoreBasePoint();

/// Raises an event and runs every label that answers it before returning, or stops early when the
/// stage has ended or the action was cancelled. Callers test Qel::IsScenarioFinished afterwards.
void HandleEvent(TextView kind, const std::vector<Text>& parameters = {});
/// Runs the label at that line (the player's map and unit command menus).
void HandleLabelEvent(int labelLine);
/// The first enabled event label at or after `firstLine` that matches the text; 0 when none.
/// A match with exchanged parameters exchanges the subject and the opponent.
int FindEventLabel(TextView eventText, int firstLine = 1);
bool IsEventDefined(TextView eventText, bool skipStarred = false);
/// Queues one more text for the running HandleEvent.
void RegisterEvent(TextView kind, const std::vector<Text>& parameters = {});

/// Runs lines from `firstLine` until a line answers 0 or less or the table ends. The answer is the
/// last line's result; a line beyond the table gives 0.
int RunLines(int firstLine);

}  // namespace Event
}  // namespace qel
