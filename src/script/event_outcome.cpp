/*
 * Turns the two global flags that scripts leave behind into one answer, read only after
 * HandleEvent has run its labels.
 */
#include "script/event_outcome.h"

#include "script/events.h"
#include "support/game_state.h"

namespace qel::Qel {

EventOutcome CurrentOutcome() {
    if (IsScenarioFinished) return EventOutcome::Finished;
    if (IsCanceled) return EventOutcome::Cancelled;
    return EventOutcome::GoOn;
}

EventOutcome RaiseEvent(TextView kind, const std::vector<Text>& parameters) {
    Event::HandleEvent(kind, parameters);
    return CurrentOutcome();
}

}  // namespace qel::Qel
