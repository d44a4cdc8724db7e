// The phase cycle: who rests and acts in each phase, and the phases that run without the player.
#include <gtest/gtest.h>

#include <limits>

#include "base/errors.h"
#include "harness/answers.h"
#include "harness/script_run.h"
#include "harness/small_world.h"
#include "map/map_grid.h"
#include "platform/clock.h"
#include "player/turn_and_saves.h"
#include "script/ports.h"
#include "shell/main_window.h"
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

using PhaseCycleTest = SmallWorld;

// Each event records when it ran; 接触 with ナツ may end the stage.
// Without a map the turn stays 0; a stalemate ends when the script forces the allied phase.
constexpr TextView kStalemate =
    u"プロローグ:\nGlobal 敵回数\nSet 敵回数 0\nExit\n"
    u"ターン 0 味方:\nIncr 味方回数\nIf 味方回数 >= 200 Then\nOption 味方フェイズ強制発動\nEndIf\nExit\n"
    u"ターン 0 敵:\nIncr 敵回数\nExit\n"
    u"ターン 0 ＮＰＣ:\nIncr ＮＰＣ回数\nExit\n";

// The script forces the allied phase on its 200th allied event. Between the first and the last of
// these lie 199 full rounds, so the enemy and neutral events count 199 each, and at 50
// milliseconds a round the wait is at least 9950.
TEST_F(PhaseCycleTest, PhasesCycleWhileNoAllyCanActAndAnEnemyIsOnTheMap) {
    ScriptRun run{kStalemate};
    ASSERT_TRUE(run.Run());
    Place(u"ハル", Side::Enemy, 3, 3);
    const Millis start = Now();
    Qel::StartTurn(u"味方");
    EXPECT_GE(Now() - start, 199 * 50) << "every round waits on the window instead of spinning";
    EXPECT_EQ(run.Value(u"味方回数"), u"200");
    EXPECT_EQ(run.Value(u"敵回数"), u"199");
    EXPECT_EQ(run.Value(u"ＮＰＣ回数"), u"199");
    EXPECT_EQ(Qel::Phase, u"味方");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(PhaseCycleTest, TheWindowCanBeClosedWhilePhasesGoRoundWithoutThePlayer) {
    ScriptRun run{kStalemate};
    ASSERT_TRUE(run.Run());
    GUI::CreateMainForm();
    Place(u"ハル", Side::Enemy, 3, 3);
    // Two answers are used in order: the close box of the main window, then Ok in the question
    // that follows. The exception leaves StartTurn halfway, so the test unloads the form itself.
    ScriptedAnswers answers{scripted::CloseWindow(), scripted::AnswerBox(MessageAnswer::Ok)};
    EXPECT_THROW(Qel::StartTurn(u"味方"), ProgramExit);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(run.Value(u"味方回数"), u"1") << "the close box is handled before the next round";
    GUI::UnloadMainForm();
}

TEST_F(PhaseCycleTest, TheAlliesGetTheirPhaseWhenOneCanActOrNobodyElseIsOnTheMap) {
    ScriptRun run{kStalemate};
    ASSERT_TRUE(run.Run());
    Unit& aki = Place(u"アキ", Side::Ally, 5, 5);
    // The action is spent beforehand to show that the start of the phase gives it back. アキ can
    // then act, so the phase stays with the allies and no enemy event runs.
    aki.UsedAction = 1;
    Qel::StartTurn(u"味方");
    EXPECT_EQ(aki.UsedAction, 0);
    EXPECT_EQ(run.Value(u"味方回数"), u"1");
    EXPECT_EQ(run.Value(u"敵回数"), u"0");
}

TEST_F(PhaseCycleTest, TurnCountsAtTheTopOfTheirRangeStayThere) {
    ScriptRun run{kStalemate};
    ASSERT_TRUE(run.Run());
    Place(u"アキ", Side::Ally, 5, 5);
    // One more turn would overflow an int here, so the counts must stop at the maximum.
    Qel::Turn = Qel::TotalTurn = std::numeric_limits<int>::max();
    Qel::StartTurn(u"味方");
    EXPECT_EQ(Qel::Turn, std::numeric_limits<int>::max());
    EXPECT_EQ(Qel::TotalTurn, std::numeric_limits<int>::max());
    // The counters are global, so they are put back for the tests that follow.
    Qel::Turn = Qel::TotalTurn = 0;
}

// Actions left are worked out by taking away the used ones. Taking away the lowest int overflows
// even from 0, so the result is held at the maximum; a huge used count would go below zero and is
// held at 0.
TEST_F(PhaseCycleTest, ActionsLeftStayWithinBoundsWhateverCountOfUsedOnesASaveHeld) {
    Unit& unit = Place(u"アキ", Side::Ally, 2, 2);
    unit.UsedAction = std::numeric_limits<int>::min();
    EXPECT_EQ(unit.Action(), std::numeric_limits<int>::max());
    unit.UsedAction = std::numeric_limits<int>::max();
    EXPECT_EQ(unit.Action(), 0);
}

// The handlers share the counter 順番, and each stores its value after raising it, so 接触, 入 and 終了
// hold the place at which each event ran.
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
    // Spent beforehand, so ハル can act only if the enemy phase restores its action first. It
    // already stands next to アキ on the square the 進入 label names, so all three events can run.
    haru.UsedAction = 1;
    Qel::StartTurn(u"敵");
    EXPECT_EQ(haru.Action(), 0);
    EXPECT_EQ(run.Value(u"接触"), u"1");
    EXPECT_EQ(run.Value(u"入"), u"2");
    EXPECT_EQ(run.Value(u"終了"), u"3");
    EXPECT_EQ(Qel::Phase, u"敵");
}

// Ending the turn raises 行動終了 for each ally that could still act; a game lost in one of them
// leaves the enemies, the neutrals and the next allied phase unplayed.
TEST_F(PhaseCycleTest, AGameLostAtTheEndOfAnAllysTurnPlaysNoOtherPhase) {
    ScriptRun run{u"プロローグ:\nExit\n行動終了 アキ:\nGameOver\nExit\n"};
    run.AddFile(u"Data\\System\\GameOver.eve", u"プロローグ:\nGlobal 終幕\nSet 終幕 1\nExit\n");
    ASSERT_TRUE(run.Run());
    Qel::Phase = u"味方";
    Place(u"アキ", Side::Ally, 5, 5);
    Unit& haru = Place(u"ハル", Side::Enemy, 9, 9);
    // Serves as a marker: the start of an enemy phase would set it back to 0, so a 1 at the end
    // means that phase never began.
    haru.UsedAction = 1;
    const int turn = Qel::Turn;
    // Ending the turn while アキ can still act opens one box, which is answered with Ok.
    ScriptedAnswers answers{scripted::AnswerBox(MessageAnswer::Ok)};
    Commands::EndTurnCommand();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(run.Value(u"終幕"), u"1");
    EXPECT_EQ(haru.UsedAction, 1) << "the enemy phase did not begin";
    EXPECT_EQ(Qel::Turn, turn) << "no allied phase began";
    EXPECT_FALSE(Qel::IsScenarioFinished);
}

}  // namespace
}  // namespace qel
