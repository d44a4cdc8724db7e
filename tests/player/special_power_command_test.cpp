// The unit command スペシャルパワー and the map command スペシャルパワー検索 as the player gives
// them: the pilot and power lists, a power on oneself and on a clicked unit, powers borrowed from
// allies, and every way back.
#include <gtest/gtest.h>

#include "base/general_lib.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "powers_fixture.h"
#include "script/expression.h"
#include "script/ports.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"

namespace qel {
namespace {

using namespace power_steps;
using SpecialPowerCommandTest = PowersWorld;

constexpr TextView kEvents =
    u"プロローグ:\nGlobal 使用 使用後 止める\nSet 使用 0\nSet 使用後 0\nSet 止める 0\nExit\n"
    u"使用 ミオ 気迫:\n使用 ミオ 治療:\nIncr 使用\nIf 止める = 1 Then\nCancel\nEndIf\nExit\n"
    u"使用後 ミオ 気迫:\n使用後 ミオ 治療:\nIncr 使用後\nExit\n";

Text PowerMenuCaption() { return Expression::Term(u"スペシャルパワー"); }

TEST_F(SpecialPowerCommandTest, APowerOnOneselfIsUsedAtOnceAndLeavesTheUnitFreeToAct) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Unit& unit = PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
    Pilot& mio = *unit.MainPilot();
    const int morale = mio.Morale();
    const int sp = mio.SP();
    ScriptedAnswers answers{Menu(PowerMenuCaption()), Row(u"気迫", "special_power_list")};
    ClickSquare(5, 5);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(mio.SP(), sp - 10);
    EXPECT_GT(mio.Morale(), morale);
    EXPECT_EQ(run.Value(u"使用"), u"1");
    EXPECT_EQ(run.Value(u"使用後"), u"1");
    EXPECT_EQ(unit.UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_TRUE(Commands::SelectedSpecialPower.empty());
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// A power for one ally waits for the click on it; only the units it would help can be chosen.
TEST_F(SpecialPowerCommandTest, APowerOnAClickedAllyHealsItAndSpendsNoAction) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Unit& unit = PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
    Unit& hurt = Place(u"ハル", Side::Ally, 8, 2);
    Unit& whole = Place(u"ナツ", Side::Ally, 2, 8);
    Unit& enemy = Place(u"アキ", Side::Enemy, 2, 2);
    hurt.SetHP(100);
    enemy.SetHP(100);
    Pilot& mio = *unit.MainPilot();
    const int sp = mio.SP();
    ScriptedAnswers answers{Menu(PowerMenuCaption()), Row(u"治療")};
    ClickSquare(5, 5);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    EXPECT_EQ(Commands::SelectedCommand, u"スペシャルパワー");
    EXPECT_EQ(Map::MaskData(8, 2), Map::kInArea);
    EXPECT_EQ(Map::MaskData(2, 8), Map::kOutOfArea);
    EXPECT_EQ(Map::MaskData(2, 2), Map::kOutOfArea);
    EXPECT_EQ(Map::MaskData(5, 5), Map::kOutOfArea);
    EXPECT_FALSE(Script::Screen().IsGUILocked());

    ClickSquare(8, 2);
    EXPECT_GT(hurt.HP(), 100);
    EXPECT_EQ(whole.HP(), whole.MaxHP());
    EXPECT_EQ(enemy.HP(), 100);
    EXPECT_EQ(mio.SP(), sp - 10);
    EXPECT_EQ(run.Value(u"使用"), u"1");
    EXPECT_EQ(run.Value(u"使用後"), u"1");
    EXPECT_EQ(unit.UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// Each way back leaves SP, morale and the action as they were; a cancel in 使用 leaves the state
// as the event left it.
TEST_F(SpecialPowerCommandTest, CancellingTheListOrTheUseChangesNothing) {
    struct Case {
        const char* what;
        bool cancelList;
        bool cancelUse;
        const char16_t* used;
        const char16_t* state;
    };
    const Case cases[] = {
        {"power list cancelled", true, false, u"0", u"ユニット選択"},
        {"使用 cancels", false, true, u"1", u"コマンド選択"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptRun run{kEvents};
        ASSERT_TRUE(run.Run());
        Reset();
        Expression::SetVariableAsLong(u"止める", c.cancelUse ? 1 : 0);
        Unit& unit = PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
        Pilot& mio = *unit.MainPilot();
        const int sp = mio.SP();
        const int morale = mio.Morale();
        ScriptedAnswers answers{Menu(PowerMenuCaption())};
        answers.Then(c.cancelList ? CancelList() : Row(u"気迫"));
        ClickSquare(5, 5);
        EXPECT_TRUE(answers.finished());
        EXPECT_EQ(mio.SP(), sp);
        EXPECT_EQ(mio.Morale(), morale);
        EXPECT_EQ(run.Value(u"使用"), c.used);
        EXPECT_EQ(run.Value(u"使用後"), u"0");
        EXPECT_EQ(unit.UsedAction, 0);
        EXPECT_EQ(Commands::CommandState, c.state);
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

// With a support aboard the player first picks the pilot; each row lists only the powers its SP
// covers.
TEST_F(SpecialPowerCommandTest, ASecondPilotAboardIsChosenFromThePilotList) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Unit& unit = PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
    Pilot& yui = *Pilots::Add(u"ユイ", 1, Side::Ally);
    yui.Ride(unit, true);
    const int sp = yui.SP();
    std::vector<Text> rows;
    ScriptedAnswers answers{Menu(PowerMenuCaption()),
                            [&rows](const Question& question) {
                                ASSERT_TRUE(IsListQuestion(question));
                                ASSERT_EQ(question.window->Title(), u"パイロット選択");
                                SavePowersPicture(*question.window, "special_power_pilots");
                                rows = GUI::ListBoxRows();
                                ChooseListRow(*question.window, 2);
                            },
                            Row(u"気迫")};
    ClickSquare(5, 5);
    EXPECT_TRUE(answers.finished());
    ASSERT_EQ(rows.size(), 2u);
    // 奇跡 costs more than ミオ has.
    EXPECT_EQ(rows[0], Concat(RightPaddedString(u"ミオ", 17), RightPaddedString(u"42/42", 8), u"治迫応"));
    EXPECT_TRUE(rows[1].starts_with(u"ユイ")) << ToUtf8(rows[1]);
    EXPECT_EQ(yui.SP(), sp - 10);
    EXPECT_EQ(unit.MainPilot()->SP(), 42);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
}

// A power that calls an ally's: the powers known on the map, at twice their cost.
TEST_F(SpecialPowerCommandTest, ABorrowedPowerCostsTwiceAsMuch) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Unit& unit = PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
    Pilot& mio = *unit.MainPilot();
    const int sp = mio.SP();
    const int morale = mio.Morale();
    std::vector<bool> unavailable;
    // By reading: 奇跡, 気迫, 再起, 治療; the caller itself is not offered.
    ScriptedAnswers answers{Menu(PowerMenuCaption()), Row(u"応援"), [&unavailable](const Question& question) {
                                unavailable = GUI::ListItemFlag;
                                Column(2, 4, "special_power_borrowed")(question);
                            }};
    ClickSquare(5, 5);
    EXPECT_TRUE(answers.finished());
    // 奇跡 at 100 is beyond 42 SP; nobody on the map knows 再起; nobody is hurt for 治療.
    EXPECT_EQ(unavailable, (std::vector<bool>{false, true, false, true, true}));
    EXPECT_EQ(mio.SP(), sp - 20);
    EXPECT_GT(mio.Morale(), morale);
    EXPECT_TRUE(Commands::SelectedSpecialPower.empty());
    EXPECT_EQ(unit.UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
}

// The map command finds who knows a power; cancelling the pilots goes back to the powers.
TEST_F(SpecialPowerCommandTest, TheSearchShowsTheUnitOfThePilotChosen) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
    Unit& other = Place(u"リク", Side::Ally, 8, 8);
    const int sp = other.MainPilot()->SP();
    std::vector<Text> rows;
    const Text search = Concat(PowerMenuCaption(), u"検索");
    // By reading: 応援, 奇跡, 気迫, 再起, 治療.
    ScriptedAnswers answers{Menu(search), Column(3, 5, "special_power_search"), CancelList(&rows), Column(3, 4),
                            Row(u"リク", "special_power_knowers")};
    ClickSquare(3, 8);
    EXPECT_TRUE(answers.finished());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].starts_with(u"ミオ")) << ToUtf8(rows[0]);
    EXPECT_TRUE(rows[1].starts_with(Concat(RightPaddedString(u"リク", 19), RightPaddedString(u"42/42", 10), u"迫")))
        << ToUtf8(rows[1]);
    EXPECT_EQ(other.MainPilot()->SP(), sp);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// A revival lists the destroyed allies that could come back; cancelling it spends nothing.
TEST_F(SpecialPowerCommandTest, ARevivalListsTheDestroyedAlliesAndCancellingItSpendsNothing) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Unit& unit = PlaceAs(u"治療機", u"ソウ", Side::Ally, 5, 5);
    Unit& wreck = Place(u"ハル", Side::Ally, 7, 7);
    Map::UnitGrid(7, 7) = nullptr;
    wreck.Status = UnitStatus::Destroyed;
    Unit& enemyWreck = Place(u"アキ", Side::Enemy, 8, 8);
    Map::UnitGrid(8, 8) = nullptr;
    enemyWreck.Status = UnitStatus::Destroyed;
    Pilot& sou = *unit.MainPilot();
    const int sp = sou.SP();
    std::vector<Text> rows;
    ScriptedAnswers answers{Menu(PowerMenuCaption()), Row(u"再起"), CancelList(&rows)};
    ClickSquare(5, 5);
    EXPECT_TRUE(answers.finished());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], Concat(RightPaddedString(wreck.Nickname(), 28), RightPaddedString(u"ハル", 18), u"  1"));
    EXPECT_EQ(wreck.Status, UnitStatus::Destroyed);
    EXPECT_EQ(sou.SP(), sp);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(SpecialPowerCommandTest, ARevivalChosenBringsTheAllyBack) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Unit& unit = PlaceAs(u"治療機", u"ソウ", Side::Ally, 5, 5);
    Unit& wreck = Place(u"ハル", Side::Ally, 7, 7);
    Map::UnitGrid(7, 7) = nullptr;
    wreck.Status = UnitStatus::Destroyed;
    Pilot& sou = *unit.MainPilot();
    const int sp = sou.SP();
    ScriptedAnswers answers{Menu(PowerMenuCaption()), Row(u"再起"), Row(wreck.Nickname())};
    ClickSquare(5, 5);
    EXPECT_TRUE(answers.finished());
    EXPECT_NE(wreck.CurrentForm().Status, UnitStatus::Destroyed);
    EXPECT_EQ(sou.SP(), sp - 10);
    EXPECT_EQ(unit.UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

}  // namespace
}  // namespace qel
