/*
 * Gives milliseconds from the steady clock or, once switched, from a stored value that only
 * JumpClockTo moves, and never backwards.
 */
#include "platform/clock.h"

#include <chrono>

#include "platform/qt/glue.h"

namespace qel {
namespace {

using Steady = std::chrono::steady_clock;

const Steady::time_point kStart = Steady::now();
bool virtualClock = false;
Millis virtualNow = 0;

}  // namespace

Millis Now() {
    if (virtualClock) return virtualNow;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - kStart).count();
}

void UseVirtualClock() {
    // Read before the switch, as Now would otherwise return the stored 0.
    virtualNow = Now();
    virtualClock = true;
}

bool IsClockVirtual() { return virtualClock; }

namespace qt {
void JumpClockTo(Millis time) {
    if (virtualClock && time > virtualNow) virtualNow = time;
}
}  // namespace qt

}  // namespace qel
