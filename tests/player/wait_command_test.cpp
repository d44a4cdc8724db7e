// The end of an action: the events that follow it, in their order, and the state it leaves.
#include <gtest/gtest.h>

#include "harness/script_run.h"
#include "player/commands.h"
#include "player_fixture.h"
#include "script/ports.h"
#include "support/game_state.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"
namespace qel {
namespace {

using WaitCommandTest = PlayerWorld;

// Each event records when it ran; 接触 with ナツ may end the stage.
constexpr TextView kRecorder =
    u"プロローグ:\nExit\n"
    u"接触 アキ ハル:\nIncr 順番\nSet 左 順番\nExit\n"
    u"接触 アキ ナツ:\nIncr 順番\nSet 下 順番\nIf 終わる = 1 Then\nGameOver\nEndIf\nExit\n"
    u"進入 アキ 5 5:\nIncr 順番\nSet 入 順番\nExit\n"
    u"行動終了 アキ:\nIncr 順番\nSet 終了 順番\nExit\n";

TEST_F(WaitCommandTest, ContactGoesLeftRightUpDownThenEntryAndTheEnd) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
    Place(u"ナツ", Side::Ally, 5, 6);
    Place(u"ハル", Side::Ally, 4, 5);
    Commands::SelectedUnit = &aki;
    Commands::CommandState = u"移動後コマンド選択";

    Commands::WaitCommand(false);

    EXPECT_EQ(run.Value(u"左"), u"1");
    EXPECT_EQ(run.Value(u"下"), u"2");
    EXPECT_EQ(run.Value(u"入"), u"3");
    EXPECT_EQ(run.Value(u"終了"), u"4");
    EXPECT_EQ(aki.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_EQ(Commands::SelectedTarget, nullptr);
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(WaitCommandTest, WithoutActionCountsNothingAndAUnitWithoutCrewOnlyUnlocks) {
    ScriptRun run{kRecorder};
    ASSERT_TRUE(run.Run());
    Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
    Commands::SelectedUnit = &aki;
    Commands::WaitCommand(true);
    EXPECT_EQ(aki.UsedAction, 0);
    EXPECT_EQ(run.Value(u"入"), u"1");

    Unit& empty = *Units::Add(u"試作機", 0, Side::Ally);
    empty.Status = UnitStatus::Deployed;
    Commands::SelectedUnit = &empty;
    Commands::CommandState = u"コマンド選択";
    Commands::WaitCommand(false);
    EXPECT_EQ(empty.UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// A contact that takes the waiting unit off the map ends the action there, with the screen usable.
TEST_F(WaitCommandTest, AContactThatTakesTheUnitAwayStopsTheSequence) {
    ScriptRun run{
        u"プロローグ:\nSet 右 0\nSet 入 0\nSet 終了 0\nExit\n"
        u"接触 アキ ハル:\nEscape アキ\nExit\n"
        u"接触 アキ ナツ:\nSet 右 1\nExit\n"
        u"進入 アキ 5 5:\nSet 入 1\nExit\n"
        u"行動終了 アキ:\nSet 終了 1\nExit\n"};
    ASSERT_TRUE(run.Run());
    Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
    Place(u"ハル", Side::Ally, 4, 5);
    Place(u"ナツ", Side::Ally, 6, 5);
    Commands::SelectedUnit = &aki;

    Commands::WaitCommand(false);

    EXPECT_NE(aki.Status, UnitStatus::Deployed);
    for (const char16_t* skipped : {u"右", u"入", u"終了"}) EXPECT_EQ(run.Value(skipped), u"0");
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// A power that lasts until the unit moves ends when the action ends in an after-move state. A
// second move runs in the target state, which does not say so, whatever movement it spent.
TEST_F(WaitCommandTest, PowersLastingUntilAMoveEndOnlyWhenTheUnitMoved) {
    LoadPowerLastingUntilAMove();
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    struct Case {
        const char16_t* state;
        const char16_t* command;
        int moveCost;
        bool kept;
    };
    const Case cases[] = {
        {u"コマンド選択", u"", 0, true},
        {u"移動後コマンド選択", u"移動", 4, false},
        {u"ターゲット選択", u"攻撃", 0, true},
        {u"ターゲット選択", u"再移動", 0, true},  // the second move given up, no move before
        {u"ターゲット選択", u"再移動", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.state) + " " + ToUtf8(c.command) + " " + std::to_string(c.moveCost));
        Reset();
        Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
        aki.MakeSpecialPowerInEffect(u"疾風");
        Commands::SelectedUnit = &aki;
        Commands::CommandState = c.state;
        Commands::SelectedCommand = c.command;
        Commands::SelectedUnitMoveCost = c.moveCost;
        Commands::WaitCommand(false);
        EXPECT_EQ(aki.IsSpecialPowerInEffect(u"疾風"), c.kept);
    }
}

}  // namespace
}  // namespace qel
