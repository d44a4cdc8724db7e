// Player input through the real toolkit, as the engine takes it in its own waits.
#include <gtest/gtest.h>

#include "harness/answers.h"
#include "platform/input.h"
#include "platform/window.h"

namespace qel {
namespace {

// Focus changes and the pointer leaving are not recorded, so tests can compare the whole list of
// kinds with the input they sent. A test about activation has to ask ActiveWindow instead.
struct Recorder : WindowListener {
    std::vector<WindowEvent> events;
    void OnEvent(Window&, const WindowEvent& event) override {
        const EventKind kind = event.kind;
        if (kind != EventKind::Activated && kind != EventKind::Deactivated && kind != EventKind::MouseLeave) {
            events.push_back(event);
        }
    }
    std::vector<EventKind> Kinds() const {
        std::vector<EventKind> kinds;
        for (const WindowEvent& event : events) kinds.push_back(event.kind);
        return kinds;
    }
};

class Input : public OffscreenTest {
protected:
    // Showing the window can queue events of its own. They are delivered and thrown away here, so
    // that a test starts with an empty record.
    Input() {
        window.SetListener(&recorder);
        window.Show();
        DoEvents();
        recorder.events.clear();
    }
    Window window{WindowStyle::Main, u"入力", {200, 100}};
    Recorder recorder;
};

TEST_F(Input, EventsWaitForTheEngineToTakeThem) {
    Simulate::Click(window, {30, 40}, Key::RightButton, kShiftKey);
    // Simulate has only queued the input so far; the listener hears of it when DoEvents runs.
    EXPECT_TRUE(recorder.events.empty());
    DoEvents();
    // The pointer moves there first, as a hand would.
    ASSERT_EQ(recorder.Kinds(),
              (std::vector<EventKind>{EventKind::MouseMove, EventKind::MouseDown, EventKind::MouseUp}));
    // Index 1 is the press, as index 0 holds the move that precedes it.
    EXPECT_EQ(recorder.events[1].button, Key::RightButton);
    EXPECT_EQ(recorder.events[1].shift, kShiftKey);
    EXPECT_EQ(recorder.events[1].position, (Point{30, 40}));
}

TEST_F(Input, ADoubleClickComesInsteadOfTheSecondPress) {
    // Puts the pointer in place first, so one MouseMove is expected at the front and none between
    // the clicks.
    Simulate::MouseMove(window, {5, 6});
    Simulate::DoubleClick(window, {5, 6});
    DoEvents();
    // The second press is reported as DoubleClick with no MouseDown beside it, but its release
    // still comes as a MouseUp. Code that pairs presses with releases has to count DoubleClick as
    // a press.
    EXPECT_EQ(recorder.Kinds(), (std::vector<EventKind>{EventKind::MouseMove, EventKind::MouseDown, EventKind::MouseUp,
                                                        EventKind::DoubleClick, EventKind::MouseUp}));
    // Two clicks of the player's, each on its own, stay two clicks.
    recorder.events.clear();
    // The pointer is already at (5, 6), so no MouseMove is expected this time.
    Simulate::Click(window, {5, 6});
    Simulate::Click(window, {5, 6});
    DoEvents();
    EXPECT_EQ(recorder.Kinds(), (std::vector<EventKind>{EventKind::MouseDown, EventKind::MouseUp, EventKind::MouseDown,
                                                        EventKind::MouseUp}));
}

TEST_F(Input, MovesThatPileUpCountAsTheLastOne) {
    // Three moves with no DoEvents between them are merged into one event that carries the last
    // position, (3, 3).
    Simulate::MouseMove(window, {1, 1});
    Simulate::MouseMove(window, {2, 2});
    Simulate::MouseMove(window, {3, 3});
    DoEvents();
    ASSERT_EQ(recorder.Kinds(), (std::vector<EventKind>{EventKind::MouseMove}));
    EXPECT_EQ(recorder.events[0].position, (Point{3, 3}));
}

TEST_F(Input, HeldKeysAndPressesSinceTheLastPoll) {
    struct Case {
        const char* step;
        int key;
        KeyState expected;
    };
    // The keys are polled below before any DoEvents, so PollKey has to know of a press that the
    // listener has not yet been told about.
    Simulate::KeyDown(window, 'A');
    Simulate::KeyDown(window, Key::Numpad0 + 2);
    // The order of the rows matters: polling a key clears its pressedSinceLastPoll, which is why
    // the second row for 'A' expects held without a new press.
    const Case whileHeld[] = {
        {"held and new", 'A', {true, true}},
        {"held, already polled", 'A', {true, false}},
        {"keypad digits keep their own code", Key::Numpad0 + 2, {true, true}},
        {"a key never touched", 'B', {false, false}},
    };
    for (const Case& c : whileHeld) {
        const KeyState state = PollKey(c.key);
        EXPECT_EQ(state.held, c.expected.held) << c.step;
        EXPECT_EQ(state.pressedSinceLastPoll, c.expected.pressedSinceLastPoll) << c.step;
    }
    // A press and release between two polls is still seen once.
    Simulate::KeyUp(window, 'A');
    // Pressed and released before anyone polls: held is already false, but the press must still be
    // reported so that a quick tap is not lost.
    Simulate::PressKey(window, Key::Escape);
    EXPECT_FALSE(PollKey('A').held);
    const KeyState escape = PollKey(Key::Escape);
    EXPECT_FALSE(escape.held);
    EXPECT_TRUE(escape.pressedSinceLastPoll);
    // Polling does not use up the queued events. They are delivered now, and the release of
    // Escape, sent last, is the last one recorded.
    DoEvents();
    EXPECT_EQ(recorder.events.back().kind, EventKind::KeyUp);
    EXPECT_EQ(recorder.events.back().key, Key::Escape);
}

TEST_F(Input, KeysArriveByTheirVirtualKeyCodes) {
    const int keys[] = {'A',        'Z',       '0',       '9',        Key::F1 + 4,      Key::Return, Key::Escape,
                        Key::Space, Key::Left, Key::Down, Key::Shift, Key::Numpad0 + 5, 0xBC /* comma */};
    for (const int key : keys) {
        // Without clearing, the fixed indices below would look at the previous key's events.
        recorder.events.clear();
        Simulate::PressKey(window, key);
        DoEvents();
        // Exactly two events, the press and the release: a key that also types a character must
        // not add a third.
        ASSERT_EQ(recorder.events.size(), 2U) << key;
        EXPECT_EQ(recorder.events[0].key, key);
        EXPECT_EQ(recorder.events[1].kind, EventKind::KeyUp);
    }
}

TEST_F(Input, MouseButtonsAreHeldKeysToo) {
    Simulate::MouseDown(window, {10, 10}, Key::RightButton);
    const KeyState down = PollKey(Key::RightButton);
    EXPECT_TRUE(down.held);
    EXPECT_TRUE(down.pressedSinceLastPoll);
    Simulate::MouseUp(window, {10, 10}, Key::RightButton);
    // Both flags are false because the poll before the release already consumed the press, unlike
    // the Escape tap above, which nobody had polled.
    const KeyState up = PollKey(Key::RightButton);
    EXPECT_FALSE(up.held);
    EXPECT_FALSE(up.pressedSinceLastPoll);
}

TEST_F(Input, TheWindowSeesTheKeysOfItsTextBoxFirst) {
    const int box = window.AddTextBox({0, 0, 100, 50}, TextBoxStyle{.readOnly = false});
    window.SetControlText(box, u"一行目\r\n二行目");
    EXPECT_EQ(window.ControlText(box), u"一行目\r\n二行目");
    // The click at (10, 10) falls inside the box and gives it the keyboard. Its own mouse events
    // are then cleared, leaving the key press first in the record.
    Simulate::Click(window, {10, 10});
    DoEvents();
    recorder.events.clear();
    Simulate::PressKey(window, Key::Return);
    DoEvents();
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events[0].kind, EventKind::KeyDown);
    // Return would mean a new line to this editable box, yet the listener gets the KeyDown, with
    // control naming the box it was meant for.
    EXPECT_EQ(recorder.events[0].control, box);
}

TEST_F(Input, TheCloseBoxHidesOrOnlyReports) {
    // By default the close box sends one CloseRequest and hides the window as well.
    Simulate::Close(window);
    DoEvents();
    EXPECT_EQ(recorder.Kinds(), (std::vector<EventKind>{EventKind::CloseRequest}));
    EXPECT_FALSE(window.IsVisible());

    window.SetCloseBox(CloseBox::OnlyReports);
    // The first close hid the window, so it has to be shown again before the second can prove that
    // it stays visible.
    window.Show();
    Simulate::Close(window);
    DoEvents();
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(Input, ThePointerCanBePlacedAndFollowsTheHand) {
    SetPointerPosition({123, 45});
    EXPECT_EQ(PointerPosition(), (Point{123, 45}));
    Simulate::MouseMove(window, {7, 8});
    const Point origin = window.ClientOrigin();
    // MouseMove takes a position inside the window while PointerPosition answers in screen
    // coordinates, so the client origin is added. The pointer moves at once, without DoEvents.
    EXPECT_EQ(PointerPosition(), (Point{origin.x + 7, origin.y + 8}));
}

TEST_F(Input, ShowingWithoutActivatingKeepsTheActiveWindow) {
    EXPECT_EQ(ActiveWindow(), &window);
    Window message{WindowStyle::Borderless, u"メッセージ", {50, 50}};
    message.Show(Activation::KeepFocus);
    DoEvents();
    EXPECT_EQ(ActiveWindow(), &window);
    // The window is already visible here, so showing it again must still activate it.
    message.Show(Activation::Activate);
    DoEvents();
    EXPECT_EQ(ActiveWindow(), &message);
}

}  // namespace
}  // namespace qel
