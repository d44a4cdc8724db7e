// Raising an event from a sequence of the stage or of a command: any event may end the stage or
// cancel what is going on, and every caller must stop or skip at once when it does.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel::Qel {

enum class EventOutcome {
    GoOn,
    /// The script cancelled the command in progress (Qel::IsCanceled).
    Cancelled,
    /// The script ended the stage (Qel::IsScenarioFinished): stop at once.
    Finished,
};

/// Raises the event and says how the sequence goes on. The flags stay set: each caller clears the
/// one it acts on, as the sequence above it may need to see it too.
EventOutcome RaiseEvent(TextView kind, const std::vector<Text>& parameters = {});

/// The outcome that the flags give now, the end of the stage first.
EventOutcome CurrentOutcome();

}  // namespace qel::Qel
