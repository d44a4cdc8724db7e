// Input from the player. The toolkit only records it; the engine takes it in `DoEvents` and
// `WaitUntil`, so that engine code never runs inside a toolkit callback.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/clock.h"
#include "platform/surface.h"

namespace qel {

class Window;

// Virtual-key codes, as scripts and settings know them.
namespace Key {
inline constexpr int LeftButton = 0x01;
inline constexpr int RightButton = 0x02;
inline constexpr int MiddleButton = 0x04;
inline constexpr int Backspace = 0x08;
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Shift = 0x10;
inline constexpr int Control = 0x11;
inline constexpr int Alt = 0x12;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int PageUp = 0x21;
inline constexpr int PageDown = 0x22;
inline constexpr int End = 0x23;
inline constexpr int Home = 0x24;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
inline constexpr int Insert = 0x2D;
inline constexpr int Delete = 0x2E;
/// '0' to '9' and 'A' to 'Z' are their own codes.
inline constexpr int Numpad0 = 0x60;
inline constexpr int F1 = 0x70;
}  // namespace Key

/// Held modifier keys, as flags.
enum ShiftState : int { kNoShift = 0, kShiftKey = 1, kControlKey = 2, kAltKey = 4 };

enum class EventKind : std::uint8_t {
    MouseDown,
    MouseUp,
    /// Comes instead of the second press of a double click.
    DoubleClick,
    MouseMove,
    MouseLeave,
    /// `wheel` holds the steps, positive away from the player.
    Wheel,
    KeyDown,
    KeyUp,
    /// The player asked to close the window with its close box (or the system did).
    CloseRequest,
    Activated,
    Deactivated,
    /// The player changed the value of `control`: ticked a box, chose an item, moved a scroll bar,
    /// edited a text.
    ControlChanged,
    /// The player pressed the button `control`.
    ControlClicked,
};

struct WindowEvent {
    EventKind kind = EventKind::MouseMove;
    /// For mouse events: Key::LeftButton, Key::RightButton or Key::MiddleButton; 0 for a move.
    int button = 0;
    /// Virtual-key code of a key event.
    int key = 0;
    int shift = kNoShift;
    /// In the window's client area, in pixels.
    Point position;
    int wheel = 0;
    /// A control's events name it; 0 is the window itself.
    int control = 0;
};

/// What a window does with its events. One listener for each window that the engine handles.
class WindowListener {
public:
    virtual ~WindowListener() = default;
    virtual void OnEvent(Window& window, const WindowEvent& event) = 0;
};

/// Handles every event that has come, and the timers that are due. Never blocks.
void DoEvents();

/// Blocks until an event has come and been handled, or the deadline has passed; never spins.
/// True when an event came. `question`, when given, says that the engine waits for the player:
/// a test answers it, and an unanswered one fails the test rather than waiting forever.
struct Question;
bool WaitUntil(Millis deadline, const Question* question = nullptr);

/// Whether a key or button (a virtual-key code) is held, and whether it went down since the last
/// poll of that code. Held mouse buttons count from the windows of the engine only.
struct KeyState {
    bool held = false;
    bool pressedSinceLastPoll = false;
};
KeyState PollKey(int virtualKey);
inline bool IsKeyHeld(int virtualKey) { return PollKey(virtualKey).held; }

/// Screen coordinates. Placing the pointer is harmless where the desktop refuses it.
Point PointerPosition();
void SetPointerPosition(Point screenPosition);
/// The desktop never swaps the buttons for us: the toolkit reports them as the player sees them.
inline bool AreMouseButtonsSwapped() { return false; }

/// Ticks on the program's clock, from `DoEvents` and `WaitUntil`. A tick that comes late is not
/// repeated for the intervals that were missed.
class Timer {
public:
    Timer(Millis interval, std::function<void()> onTick);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void Start();
    void Stop();
    bool IsRunning() const { return running_; }
    /// Restarts the count when running.
    void SetInterval(Millis interval);
    Millis interval() const { return interval_; }

private:
    friend struct TimerList;
    Millis interval_;
    Millis due_ = 0;
    bool running_ = false;
    std::function<void()> onTick_;
};

}  // namespace qel
