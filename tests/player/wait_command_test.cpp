// The end of an action: the events that follow it, in their order, and the state it leaves.
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "player/commands.h"
#include "script/events.h"
#include "script/ports.h"
#include "shell/message_window.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

constexpr TextView kUnits =
    u"試作機\n試作機, しさくき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, proto.bmp\n";
constexpr TextView kPilots =
    u"アキ\nアキ, あき, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\naki.bmp, "
    u"-\n\n"
    u"ハル\nハル, はる, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nharu.bmp, "
    u"-\n\n"
    u"ナツ\nナツ, なつ, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nnatsu.bmp, "
    u"-\n";

class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

class WaitCommandTest : public OffscreenTest {
protected:
    WaitCommandTest() {
        static const bool loaded = [] {
            IgnoreWarnings warnings;
            Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, warnings);
            Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, warnings);
            return true;
        }();
        (void)loaded;
        Reset();
        GUI::MessageWait = 0;
    }
    ~WaitCommandTest() override { Reset(); }

    static void Reset() {
        Units::Clear();
        Units::ReleaseRetired();
        Pilots::Clear();
        Pilots::ReleaseRetired();
        Map::SetMapSize(10, 10);
        Commands::SelectedUnit = Commands::SelectedTarget = nullptr;
        Qel::IsScenarioFinished = Qel::IsCanceled = false;
    }

    static Unit& Place(TextView pilot, Side side, int x, int y) {
        Unit& unit = *Units::Add(u"試作機", 0, side);
        Pilots::Add(pilot, 1, side)->Ride(unit);
        unit.X = x;
        unit.Y = y;
        unit.Area = Area::Ground;
        unit.Status = UnitStatus::Deployed;
        Map::UnitGrid(x, y) = &unit;
        return unit;
    }
};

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

}  // namespace
}  // namespace qel
