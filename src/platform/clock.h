// The one clock of the program. Tests replace it with a virtual clock that stands still until a
// wait jumps it to its deadline, so that a whole scenario runs at normal speed in no time.
#pragma once

#include <cstdint>
#include <limits>

namespace qel {

using Millis = std::int64_t;
inline constexpr Millis kNoDeadline = std::numeric_limits<Millis>::max();

/// Milliseconds since the program started.
Millis Now();

/// From now on time moves only when a wait or a sleep jumps it. Call before anything else runs.
void UseVirtualClock();
bool IsClockVirtual();

/// Waits the given time while the windows stay responsive; their input is kept for the next wait.
/// On the virtual clock the time passes at once.
void Sleep(Millis duration);

}  // namespace qel
