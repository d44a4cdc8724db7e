// What the game has said, played and printed, kept only while someone watches: tests read it to
// follow a game without looking at the screen.
#pragma once

#include <vector>

#include "base/text.h"
#include "platform/clock.h"

namespace qel::Transcript {

enum class Channel { Said, Played, Printed, Error };

struct Entry {
    Channel channel;
    /// The speaker of a message; empty elsewhere.
    Text who;
    /// The message, the file played, the line printed or the error shown.
    Text text;
    /// When it happened, so that the rhythm of sounds and pauses can be followed.
    Millis at = 0;
};

void Watch(bool on);
bool IsWatching();
/// Costs nothing while no one watches.
void Record(Channel channel, TextView who, TextView text);
const std::vector<Entry>& Entries();
void Clear();

}  // namespace qel::Transcript
