// Pointer glides, the view's centre and the tool tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "harness/answers.h"
#include "map/map_grid.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"
#include "script/ports.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/tool_tip.h"
#include "shell/view_pictures.h"
#include "units/ports.h"

namespace qel {
namespace {

// A glide takes one step plus one more for each whole stride in the straight-line distance. From
// (0, 0) to (30, 40) is 50 pixels, so a stride of 25 gives 2 + 1 = 3. A glide of no length still
// takes one step.
TEST(PointerGlide, TakesAStepForEveryTwentyFivePixels) {
    struct Case {
        Point from;
        Point to;
        int stride;
        int steps;
    };
    const Case cases[] = {
        {{0, 0}, {100, 0}, 25, 5}, {{0, 0}, {24, 0}, 25, 1},  {{0, 0}, {0, 0}, 25, 1},
        {{0, 0}, {30, 40}, 25, 3}, {{0, 0}, {100, 0}, 50, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(GUI::GlideSteps(c.from, c.to, c.stride), c.steps) << c.to.x;
}

// The list window goes with each test, before the toolkit does.
class PointerTest : public OffscreenTest {
protected:
    ~PointerTest() override { GUI::UnloadListBoxes(); }
};

TEST_F(PointerTest, GlidesOntoTheListAndBackToTheFirstStartingPoint) {
    // Entry 0 is an empty filler, because the list numbers its rows from 1.
    std::vector<Text> items{Text{}, u"a", u"b"};
    GUI::ListBox(u"選択", items, u"どれ？", u"表示のみ");
    SetPointerPosition({5, 5});
    const Point start = PointerPosition();
    const Millis before = Now();
    GUI::MoveCursorPos(u"ダイアログ");
    const Point onList = PointerPosition();
    // Each step costs 10 milliseconds of the clock, so the time spent must match the step count
    // worked out from the two pointer readings. Both are taken before the second move, which would
    // add time of its own.
    EXPECT_EQ(Now() - before, 10 * GUI::GlideSteps(start, onList));
    // This glide begins on the list itself. It must not replace the remembered starting point, or
    // the restore would leave the pointer on the list.
    GUI::MoveCursorPos(u"ダイアログ");
    EXPECT_EQ(Point(GUI::PrevCursorX, GUI::PrevCursorY), start);
    GUI::RestoreCursorPos();
    EXPECT_EQ(PointerPosition(), start);
    // Point (0, 0) means that no starting point is held, and a restore resets the pair to it.
    EXPECT_EQ(Point(GUI::PrevCursorX, GUI::PrevCursorY), Point(0, 0));
}

// The moves of a glide reach the windows while the screen and the status window are still
// locked, so that nothing under the path takes them for the player's.
TEST_F(PointerTest, AGlidesMovesArriveWhileTheScreenIsStillLocked) {
    struct StatusLock final : UnitView {
        bool locked = false;
        // Returns the former state while setting the new one, so a caller can later put back what
        // it found.
        bool LockStatusWindow(bool lock) override { return std::exchange(locked, lock); }
    } status;
    // Declared after the status object, so it is destroyed first and the installed view never
    // outlives what it refers to.
    const ScopedUnitView installed{status};
    struct Recorder final : WindowListener {
        const StatusLock* status = nullptr;
        std::vector<bool> locked;
        void OnEvent(Window&, const WindowEvent& event) override {
            if (event.kind == EventKind::MouseMove) locked.push_back(Script::Screen().IsGUILocked() && status->locked);
        }
    } recorder;
    recorder.status = &status;
    GUI::OpenMessageForm();
    Window& message = GUI::MessageWindow();
    DoEvents();
    // Large enough to lie under the whole path, so the moves of the glide land on a window that
    // records them.
    Window under{WindowStyle::FixedDialog, u"下", {2000, 2000}};
    under.MoveTo({0, 0});
    under.SetListener(&recorder);
    under.Show();
    DoEvents();
    // The glide starts below the message window and so has to cross the window beneath on its way
    // in.
    SetPointerPosition({message.Position().x + 100, message.Position().y + message.ClientSize().height + 100});
    // Delivers the move caused by placing the pointer, which the clear then drops. Left in the
    // queue, it could be recorded with the glide's own moves.
    DoEvents();
    recorder.locked.clear();
    GUI::MoveCursorPos(u"メッセージウィンドウ");
    // With no moves recorded, the count of unlocked ones would be 0 and the next check would pass
    // without testing anything.
    ASSERT_FALSE(recorder.locked.empty());
    EXPECT_EQ(std::count(recorder.locked.begin(), recorder.locked.end(), false), 0);
    EXPECT_FALSE(Script::Screen().IsGUILocked());
    EXPECT_FALSE(status.locked);
    under.Hide();
    GUI::CloseMessageForm();
}

// The x is held between 5% and 95% of the client width, measured from the window's left edge, and
// the y may not lie above the text area. At a width of 500 the band runs from 25 to 475. A
// coordinate already within its limits is kept.
TEST_F(PointerTest, IntoTheMessageWindowKeepsAnXWithinItsBand) {
    GUI::OpenMessageForm();
    Window& window = GUI::MessageWindow();
    DoEvents();
    const Point origin = window.Position();
    const int textTop = window.ClientOrigin().y + GUI::MessageTextArea().top;
    struct Case {
        Point from;
        Point to;
    };
    const int width = window.ClientSize().width;
    const Case cases[] = {
        {{origin.x + 100, textTop - 50}, {origin.x + 100, textTop}},
        {{origin.x - 80, textTop + 5}, {origin.x + width * 5 / 100, textTop + 5}},
        {{origin.x + width, textTop + 5}, {origin.x + width * 95 / 100, textTop + 5}},
    };
    for (const Case& c : cases) {
        SetPointerPosition(c.from);
        GUI::MoveCursorPos(u"メッセージウィンドウ");
        EXPECT_EQ(PointerPosition(), c.to) << c.from.x << "," << c.from.y;
    }
    // The message window is no starting point to come back to.
    EXPECT_EQ(GUI::PrevCursorX, 0);
    GUI::CloseMessageForm();
}

TEST_F(PointerTest, ToTheWeaponListTheLastUsableWeaponLeavingOutTheSupportRow) {
    const std::vector<Text> items{Text{}, u"剣", u"銃", u"砲", u"弓", u"援護攻撃：使用する"};
    // True bars a weapon. Searching from the end passes over the support row, although its flag is
    // false, then the barred entries 4 and 3, and stops at entry 2.
    GUI::ListItemFlag = {false, false, false, true, true, false};
    GUI::TopItem = 1;
    GUI::ListBox(u"武器選択", items, u"名称", u"表示のみ");
    DoEvents();
    GUI::MoveCursorPos(u"武器選択");
    const Window& list = GUI::ListBoxWindow();
    const Point row = GUI::ListBoxRowPoint(2);
    // Row points are relative to the client area, so the window's origin is taken off the screen
    // position before comparing.
    EXPECT_EQ(PointerPosition().y - list.ClientOrigin().y, row.y);
}

TEST(ViewCentre, KeepsTheCentreOnTheMap) {
    Map::MapFileName = u"test.map";
    Map::MapWidth = 40;
    Map::MapHeight = 30;
    struct Case {
        int x, y, centreX, centreY;
    };
    // The last case has to leave MapX at 40, since the check after the loop relies on that value.
    for (const Case c : {Case{0, 99, 1, 30}, Case{5, 6, 5, 6}, Case{99, -3, 40, 1}}) {
        GUI::Center(c.x, c.y);
        EXPECT_EQ(GUI::MapX, c.centreX) << c.x;
        EXPECT_EQ(GUI::MapY, c.centreY) << c.y;
    }
    Map::MapFileName.clear();
    // Without a map file name the call leaves the centre alone, so x stays at 40 instead of
    // becoming 3.
    GUI::Center(3, 3);
    EXPECT_EQ(GUI::MapX, 40);
}

TEST_F(PointerTest, TheToolTipRedrawsOnlyForANewText) {
    EXPECT_TRUE(GUI::IsToolTipRedrawn(u"北の塔"));
    GUI::ShowToolTip(u"北の塔");
    EXPECT_FALSE(GUI::IsToolTipRedrawn(u"北の塔"));
    EXPECT_TRUE(GUI::IsToolTipRedrawn(u"南の門"));
    GUI::HideToolTip();
}

}  // namespace
}  // namespace qel
