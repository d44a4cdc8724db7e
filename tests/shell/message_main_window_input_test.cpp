// The main window's clicks and keys: while locked they answer a wait; otherwise they drive the
// command machine, scroll and drag the view.
#include <gtest/gtest.h>

#include "harness/answers.h"
#include "map/map_grid.h"
#include "script/ports.h"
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
    void UnitCommand(int index) override { calls.push_back("unit " + std::to_string(index)); }
    void MapCommand(int index) override { calls.push_back("map " + std::to_string(index)); }
    void InstantUnitStatusDisplay(int x, int y) override {
        calls.push_back("status " + std::to_string(x) + "," + std::to_string(y));
    }
    void ClearUnitStatus() override { calls.push_back("clear status"); }
    void DisplayGlobalStatus() override { calls.push_back("global status"); }
    Unit* DisplayedUnit() override { return nullptr; }
    int DisplayedPilotIndex() override { return 1; }
    void DisplayUnitStatus(Unit&, int) override {}
    int CrewCount(Unit&) override { return 1; }
};

class MainWindowInput : public OffscreenTest {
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
    }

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
