// The end of an action: the events that follow it, in their order, and the state it leaves.
#include <gtest/gtest.h>

#include "data/special_power.h"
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

// A power that lasts until the unit moves ends with an action that moved, not with one that did not.
TEST_F(WaitCommandTest, PowersLastingUntilAMoveEndOnlyWhenTheUnitMoved) {
    static const bool loaded = [] {
        IgnoreWarnings warnings;
        Qel::SpecialPowerDefList().LoadText(
            u"sp.txt", u"疾風, しっぷう\n疾, 10, 自分, 移動, -, -, -\n運動性UPLv1\n動くまで続く\n", warnings);
        return true;
    }();
    (void)loaded;
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
    aki.MakeSpecialPowerInEffect(u"疾風");

    Commands::SelectedUnit = &aki;
    Commands::CommandState = u"コマンド選択";
    Commands::WaitCommand(false);
    EXPECT_TRUE(aki.IsSpecialPowerInEffect(u"疾風"));

    Commands::SelectedUnit = &aki;
    Commands::CommandState = u"移動後コマンド選択";
    Commands::WaitCommand(false);
    EXPECT_FALSE(aki.IsSpecialPowerInEffect(u"疾風"));
}

}  // namespace
}  // namespace qel
