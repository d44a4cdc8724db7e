// The phase cycle: who rests and acts in each phase, and the phases that run without the player.
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "script/ports.h"
#include "shell/message_window.h"
#include "stage/stage_flow.h"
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

class PhaseCycleTest : public OffscreenTest {
protected:
    PhaseCycleTest() {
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
    ~PhaseCycleTest() override { Reset(); }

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
// Without a map the turn stays 0; a stalemate ends when the script forces the allied phase.
constexpr TextView kStalemate =
    u"プロローグ:\nGlobal 敵回数\nSet 敵回数 0\nExit\n"
    u"ターン 0 味方:\nIncr 味方回数\nIf 味方回数 >= 200 Then\nOption 味方フェイズ強制発動\nEndIf\nExit\n"
    u"ターン 0 敵:\nIncr 敵回数\nExit\n"
    u"ターン 0 ＮＰＣ:\nIncr ＮＰＣ回数\nExit\n";

TEST_F(PhaseCycleTest, PhasesCycleWhileNoAllyCanActAndAnEnemyIsOnTheMap) {
    ScriptRun run{kStalemate};
    ASSERT_TRUE(run.Run());
    Place(u"ハル", Side::Enemy, 3, 3);
    Qel::StartTurn(u"味方");
    EXPECT_EQ(run.Value(u"味方回数"), u"200");
    EXPECT_EQ(run.Value(u"敵回数"), u"199");
    EXPECT_EQ(run.Value(u"ＮＰＣ回数"), u"199");
    EXPECT_EQ(Qel::Phase, u"味方");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(PhaseCycleTest, TheAlliesGetTheirPhaseWhenOneCanActOrNobodyElseIsOnTheMap) {
    ScriptRun run{kStalemate};
    ASSERT_TRUE(run.Run());
    Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
    aki.UsedAction = 1;
    Qel::StartTurn(u"味方");
    EXPECT_EQ(aki.UsedAction, 0);
    EXPECT_EQ(run.Value(u"味方回数"), u"1");
    EXPECT_EQ(run.Value(u"敵回数"), u"0");
}

constexpr TextView kEnemyActs =
    u"プロローグ:\nExit\n"
    u"接触 ハル アキ:\nIncr 順番\nSet 接触 順番\nExit\n"
    u"進入 ハル 4 5:\nIncr 順番\nSet 入 順番\nExit\n"
    u"行動終了 ハル:\nIncr 順番\nSet 終了 順番\nExit\n";

TEST_F(PhaseCycleTest, EachComputerUnitActsThenMeetsItsNeighboursAndEndsItsAction) {
    ScriptRun run{kEnemyActs};
    ASSERT_TRUE(run.Run());
    Place(u"アキ", Side::Ally, 5, 5);
    Unit& haru = Place(u"ハル", Side::Enemy, 4, 5);
    haru.UsedAction = 1;
    Qel::StartTurn(u"敵");
    EXPECT_EQ(haru.Action(), 0);
    EXPECT_EQ(run.Value(u"接触"), u"1");
    EXPECT_EQ(run.Value(u"入"), u"2");
    EXPECT_EQ(run.Value(u"終了"), u"3");
    EXPECT_EQ(Qel::Phase, u"敵");
}

}  // namespace
}  // namespace qel
