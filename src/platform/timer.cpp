/*
 * Keeps one list of the timers that exist, which each timer joins when constructed and leaves when
 * destroyed. NextDue scans it for the earliest deadline, and RunDue ticks those whose deadline has
 * come.
 */
#include <algorithm>
#include <vector>

#include "platform/input.h"
#include "platform/qt/glue.h"

namespace qel {

struct TimerList {
    // Built on first use, so a timer constructed during static initialisation finds it ready.
    static std::vector<Timer*>& All() {
        static std::vector<Timer*> timers;
        return timers;
    }
    static bool Exists(const Timer* timer) { return std::ranges::find(All(), timer) != All().end(); }

    static Millis NextDue() {
        Millis next = kNoDeadline;
        for (const Timer* timer : All()) {
            if (timer->running_) next = std::min(next, timer->due_);
        }
        return next;
    }

    static bool RunDue() {
        bool ran = false;
        // A tick may start, stop, make or destroy timers, so walk a copy and check each again.
        const std::vector<Timer*> timers = All();
        for (Timer* timer : timers) {
            // Exists compares addresses alone and must come first: the pointer may dangle after an
            // earlier tick.
            if (!Exists(timer) || !timer->running_ || timer->due_ > Now()) continue;
            // Set before the tick, so a change made by the tick stands. Counting from now drops
            // missed ticks: with interval 100 and due 1000, a run at 1350 ticks once and is next
            // due at 1450.
            timer->due_ = Now() + timer->interval_;
            ran = true;
            // A copy, because the tick may destroy its own timer.
            if (const std::function<void()> tick = timer->onTick_) tick();
        }
        return ran;
    }
};

Timer::Timer(Millis interval, std::function<void()> onTick)
    : interval_(std::max<Millis>(interval, 1)), onTick_(std::move(onTick)) {
    TimerList::All().push_back(this);
}

Timer::~Timer() { std::erase(TimerList::All(), this); }

void Timer::Start() {
    // Starting a running timer does not push its deadline back.
    if (running_) return;
    running_ = true;
    due_ = Now() + interval_;
}

void Timer::Stop() { running_ = false; }

// The wait begins afresh from now, even when part of the old interval had passed.
void Timer::SetInterval(Millis interval) {
    interval_ = std::max<Millis>(interval, 1);
    due_ = Now() + interval_;
}

namespace qt {
Millis NextTimerDue() { return TimerList::NextDue(); }
bool RunDueTimers() { return TimerList::RunDue(); }
}  // namespace qt

}  // namespace qel
