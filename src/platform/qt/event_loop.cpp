// The one place where the engine blocks, and the queue that toolkit callbacks fill.
#include <QCoreApplication>
#include <QCursor>
#include <QTimer>

#include <deque>
#include <unordered_set>

#include "platform/answering.h"
#include "platform/qt/glue.h"
#include "platform/window.h"

namespace qel {
namespace {

struct QueuedEvent {
    std::uint64_t windowId;
    WindowEvent event;
};

std::deque<QueuedEvent> queue;
/// Counts what a wait returns for; a wait compares it before and after.
std::uint64_t wakeCount = 0;
std::unordered_set<int> heldKeys;
std::unordered_set<int> pressedKeys;
Answerer* answerer = nullptr;

/// Lets the toolkit deliver what it has, which only fills the queue. Never blocks.
void Pump() {
    qt::EnsureApplication();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

/// Blocks in the toolkit until something comes or `until` passes.
void BlockInToolkit(Millis until) {
    qt::EnsureApplication();
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    if (until != kNoDeadline) {
        const Millis left = until - Now();
        if (left <= 0) return Pump();
        wake.start(static_cast<int>(std::min<Millis>(left, 1 << 30)));
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool DispatchOne() {
    if (queue.empty()) return false;
    const QueuedEvent next = queue.front();
    queue.pop_front();
    qt::Deliver(next.windowId, next.event);
    return true;
}

/// Handles every queued event, then the due timers. True when anything ran.
bool DispatchPending() {
    bool any = false;
    while (DispatchOne()) any = true;
    return qt::RunDueTimers() || any;
}

/// A test's turn to act. True when it made something happen.
bool Ask(const Question* question, Millis deadline) {
    if (question == nullptr || answerer == nullptr) return false;
    const std::uint64_t before = wakeCount;
    answerer->Answer(*question, deadline);
    Pump();
    return wakeCount != before || !queue.empty();
}

}  // namespace

namespace qt {

void QueueEvent(std::uint64_t windowId, const WindowEvent& event) {
    // Only the latest position of a run of moves matters; a slow handler must not fall behind.
    const bool merges = event.kind == EventKind::MouseMove && !queue.empty() && queue.back().windowId == windowId &&
                        queue.back().event.kind == EventKind::MouseMove;
    if (merges) {
        queue.back().event = event;
    } else {
        queue.push_back({windowId, event});
    }
    ++wakeCount;
}

void Wake() { ++wakeCount; }

void RecordKey(int virtualKey, bool down) {
    if (virtualKey == 0) return;
    if (down) {
        heldKeys.insert(virtualKey);
        pressedKeys.insert(virtualKey);
    } else {
        heldKeys.erase(virtualKey);
    }
}

void ForgetHeldKeys() { heldKeys.clear(); }

}  // namespace qt

void DoEvents() {
    Pump();
    DispatchPending();
}

bool WaitUntil(Millis deadline, const Question* question) {
    const std::uint64_t start = wakeCount;
    bool asked = false;
    for (;;) {
        Pump();
        if (DispatchPending() || wakeCount != start) return true;
        if (Now() >= deadline) return false;
        const Millis next = std::min(deadline, qt::NextTimerDue());
        if (!IsClockVirtual()) {
            BlockInToolkit(next);
            continue;
        }
        if (!asked && question != nullptr) {
            asked = true;
            if (Ask(question, deadline)) continue;
            if (deadline == kNoDeadline) throw UnansweredQuestion{question->Describe()};
        }
        if (next == kNoDeadline) {
            throw UnansweredQuestion{question ? question->Describe() : "a wait for nothing that can come"};
        }
        qt::JumpClockTo(next);
    }
}

void Sleep(Millis duration) {
    const Millis until = Now() + std::max<Millis>(duration, 0);
    Pump();
    if (IsClockVirtual()) return qt::JumpClockTo(until);
    while (Now() < until) BlockInToolkit(until);
}

KeyState PollKey(int virtualKey) {
    Pump();
    const bool pressed = pressedKeys.erase(virtualKey) > 0;
    return {heldKeys.contains(virtualKey), pressed};
}

Point PointerPosition() {
    qt::EnsureApplication();
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void SetPointerPosition(Point screenPosition) {
    qt::EnsureApplication();
    QCursor::setPos(screenPosition.x, screenPosition.y);
}

void SetAnswerer(Answerer* newAnswerer) { answerer = newAnswerer; }

}  // namespace qel
