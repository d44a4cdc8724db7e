// The main window's clicks and keys: while locked they answer a wait; otherwise they drive the
// command machine, scroll and drag the view.
#include <gtest/gtest.h>

#include "harness/small_world.h"
#include "map/map_grid.h"
#include "platform/window.h"
#include "script/ports.h"
#include "shell/main_window.h"
#include "shell/main_window_input.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "units/selection.h"

namespace qel {
namespace {

struct RecordingPort final : GUI::MainWindowPort {
    std::vector<std::string> calls;
    void ProceedCommand(bool right) override { calls.push_back(right ? "proceed right" : "proceed"); }
    void CancelCommand() override { calls.push_back("cancel"); }
    void InstantUnitStatusDisplay(int x, int y) override {
        calls.push_back("status " + std::to_string(x) + "," + std::to_string(y));
    }
    void ClearUnitStatus() override { calls.push_back("clear status"); }
    Unit* DisplayedUnit() override { return nullptr; }
    int DisplayedPilotIndex() override { return 1; }
    void DisplayUnitStatus(Unit&, int) override {}
    int CrewCount(Unit&) override { return 1; }
};

class MainWindowInput : public SmallWorld {
protected:
    MainWindowInput() {
        GUI::SetMainWindowPort(&port);
        Map::SetMapSize(30, 30);
        Map::MapFileName = u"test.map";
        GUI::MapX = 10;
        GUI::MapY = 10;
        Commands::CommandState = u"ユニット選択";
    }
    ~MainWindowInput() override {
        GUI::SetMainWindowPort(nullptr);
        Script::Screen().UnlockGUI();
        Map::MapFileName.clear();
        Commands::SelectedCommand.clear();
        UseWideView(false);
    }

    static void UseWideView(bool wide) {
        GUI::NewGUIMode = wide;
        GUI::MainWidth = wide ? 20 : 15;
        GUI::MainPixelWidth = GUI::MainWidth * 32;
    }
    /// A point inside the square, in pixels of the view.
    static Point On(int x, int y) { return {GUI::MapToPixelX(x) + 8, GUI::MapToPixelY(y) + 8}; }

    RecordingPort port;
    GUI::MainWindowInput input;
};

TEST_F(MainWindowInput, WhileLockedAClickOrKeyOnlyAnswersAWait) {
    Script::Screen().LockGUI();
    Commands::IsWaitingClick = true;
    GUI::IsFormClicked = false;
    input.PressOnView(1, 40, 40);
    EXPECT_TRUE(GUI::IsFormClicked);
    GUI::IsFormClicked = false;
    input.KeyDown(Key::Escape, kNoShift);
    EXPECT_TRUE(GUI::IsFormClicked);
    EXPECT_TRUE(port.calls.empty());
    Commands::IsWaitingClick = false;
}

TEST_F(MainWindowInput, APressOnAnEmptySquareDragsTheViewBySquaresAgainstThePointer) {
    input.PressOnView(1, 100, 100);
    EXPECT_TRUE(input.isDragging());
    input.MoveOnView(1, 140, 100);
    EXPECT_EQ(GUI::MapX, 9);
    input.MoveOnView(1, 100, 40);
    EXPECT_EQ(GUI::MapX, 10);
    EXPECT_EQ(GUI::MapY, 11);
    input.ReleaseOnView();
    EXPECT_FALSE(input.isDragging());
}

// The travel is taken to the nearest pixel, halves to even, before it is counted in squares.
TEST_F(MainWindowInput, ADragRoundsThePointersTravelBeforeCountingSquares) {
    const std::pair<double, int> cases[] = {{31.4, 10}, {31.5, 9}, {32.5, 9}, {-31.5, 11}, {63.5, 8}, {-0.5, 10}};
    for (const auto& [travel, mapX] : cases) {
        GUI::MapX = 10;
        input.PressOnView(1, 100, 100);
        input.MoveOnView(1, 100 + travel, 100);
        EXPECT_EQ(GUI::MapX, mapX) << travel;
        input.ReleaseOnView();
    }
}

// A press while the unit's menu is open closes the menu and does no more: it neither picks the unit
// under it nor starts a drag.
TEST_F(MainWindowInput, APressWhileAMenuIsOpenOnlyStepsBack) {
    Place(u"アキ", Side::Ally, 5, 5);
    for (TextView state : {u"コマンド選択", u"移動後コマンド選択"}) {
        for (const Point at : {On(5, 5), On(7, 7)}) {
            port.calls.clear();
            Commands::CommandState = Text{state};
            input.PressOnView(1, at.x, at.y);
            EXPECT_EQ(port.calls, std::vector<std::string>{"cancel"}) << ToUtf8(state) << " " << at.x;
            EXPECT_FALSE(input.isDragging());
            input.ReleaseOnView();
        }
    }
}

// The status panel follows the pointer: in the classic layout it shows the unit pointed at and
// otherwise stays; the wide panel, which floats over the map, makes way except while a target
// other than a place to go is chosen.
TEST_F(MainWindowInput, ThePointerBringsTheStatusOfItsUnitWhereThePanelMayShowIt) {
    Place(u"アキ", Side::Ally, 9, 9);
    struct Case {
        bool wide;
        TextView state;
        TextView command;
        int x;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> none;
    const Case cases[] = {
        {false, u"ユニット選択", u"", 9, {"status 9,9"}},
        {false, u"ユニット選択", u"", 10, none},
        {false, u"コマンド選択", u"", 10, none},
        {false, u"ターゲット選択", u"移動", 9, {"status 9,9"}},
        {true, u"ユニット選択", u"", 9, {"clear status"}},
        {true, u"ターゲット選択", u"攻撃", 9, {"status 9,9"}},
        {true, u"移動後ターゲット選択", u"攻撃", 10, none},
        {true, u"ターゲット選択", u"移動", 9, {"clear status"}},
        {true, u"ターゲット選択", u"ジャンプ", 10, {"clear status"}},
    };
    for (const Case& c : cases) {
        UseWideView(c.wide);
        Commands::CommandState = Text{c.state};
        Commands::SelectedCommand = Text{c.command};
        GUI::MouseX = GUI::MouseY = 0;
        port.calls.clear();
        const Point at = On(c.x, 9);
        input.MoveOnView(0, at.x, at.y);
        EXPECT_EQ(port.calls, c.calls) << c.wide << " " << ToUtf8(c.state) << " " << ToUtf8(c.command) << " " << c.x;
    }
}

// The platform turns the second press of a pair into a double click; while the screen is locked
// it answers a wait and leaves the button and the place of the first press alone.
TEST_F(MainWindowInput, ADoubleClickWhileLockedOnlyAnswersAWait) {
    Window window{WindowStyle::FixedDialog, u"", {100, 100}};
    Script::Screen().LockGUI();
    Commands::IsWaitingClick = true;
    GUI::IsFormClicked = false;
    GUI::MouseButton = 1;
    GUI::MouseX = GUI::MouseY = 7;
    WindowEvent pair;
    pair.kind = EventKind::DoubleClick;
    pair.button = Key::RightButton;
    pair.position = {200, 200};
    input.OnEvent(window, pair);
    EXPECT_TRUE(GUI::IsFormClicked);
    EXPECT_EQ(GUI::MouseButton, 1);
    EXPECT_EQ(GUI::MouseX, 7);
    EXPECT_EQ(GUI::MouseY, 7);
    EXPECT_TRUE(port.calls.empty());
    Commands::IsWaitingClick = false;
}

TEST_F(MainWindowInput, KeysScrollWithinTheMapAndCancelKeysRightClick) {
    GUI::MapX = 1;
    input.KeyDown(Key::Left, kNoShift);
    EXPECT_EQ(GUI::MapX, 1);
    input.KeyDown(Key::Right, kNoShift);
    EXPECT_EQ(GUI::MapX, 2);
    input.KeyDown(Key::Right, kShiftKey);
    EXPECT_EQ(GUI::MapX, 2);

    Commands::CommandState = u"コマンド選択";
    input.KeyDown(Key::Escape, kNoShift);
    EXPECT_EQ(port.calls, std::vector<std::string>{"cancel"});
    Commands::CommandState = u"ユニット選択";
    input.KeyDown(Key::Escape, kNoShift);
    EXPECT_EQ(port.calls.back(), "proceed right");
}

TEST_F(MainWindowInput, ListScreensKeepTheViewOnColumnEight) {
    Map::MapFileName.clear();
    input.PressOnView(1, 100, 100);
    input.MoveOnView(1, 400, 400);
    EXPECT_EQ(GUI::MapX, 8);
    input.HorizontalScroll(3);
    EXPECT_EQ(GUI::MapX, 8);
    input.VerticalScroll(2);
    EXPECT_EQ(GUI::MapY, 8);
}

}  // namespace
}  // namespace qel
