// The unit commands アビリティ and アイテム as the player gives them: the list, the range, the
// click on the target, the events around the use, and how the action ends.
#include <gtest/gtest.h>

#include "harness/script_run.h"
#include "map/map_grid.h"
#include "powers_fixture.h"
#include "script/ports.h"
#include "script/variables.h"
#include "units/pilot.h"

namespace qel {
namespace {

using namespace power_steps;
using AbilityCommandTest = PowersWorld;

// 使用 and 使用後 are counted; 止める makes 使用 cancel the command.
constexpr TextView kEvents =
    u"プロローグ:\nGlobal 使用 使用後 止める\nSet 使用 0\nSet 使用後 0\nSet 止める 0\nExit\n"
    u"使用 ミオ 修理装置:\n使用 ミオ 気合:\nIncr 使用\nIf 止める = 1 Then\nCancel\nEndIf\nExit\n"
    u"使用後 ミオ 修理装置:\n使用後 ミオ 気合:\nIncr 使用後\nExit\n";

TEST_F(AbilityCommandTest, AHealingAbilityOnAClickedAllyEndsTheAction) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Unit& healer = PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
    Unit& hurt = Place(u"ハル", Side::Ally, 6, 5);
    Unit& whole = Place(u"ナツ", Side::Ally, 5, 6);
    hurt.SetHP(500);
    ScriptedAnswers answers{Menu(u"アビリティ"), Row(u"修理装置", "ability_list")};
    ClickSquare(5, 5);
    ASSERT_TRUE(answers.finished());
    EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    EXPECT_EQ(Commands::SelectedCommand, u"アビリティ");
    // Only the hurt ally can be chosen; a unit at full strength gains nothing.
    EXPECT_EQ(Map::MaskData(6, 5), Map::kInArea);
    EXPECT_EQ(Map::MaskData(5, 6), Map::kOutOfArea);
    EXPECT_EQ(Map::MaskData(7, 5), Map::kOutOfArea);
    EXPECT_FALSE(Script::Screen().IsGUILocked());

    ClickSquare(6, 5);
    EXPECT_GT(hurt.HP(), 500);
    EXPECT_EQ(whole.HP(), whole.MaxHP());
    EXPECT_EQ(run.Value(u"使用"), u"1");
    EXPECT_EQ(run.Value(u"使用後"), u"1");
    EXPECT_EQ(healer.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// 使用 may cancel a use on a clicked ally: nothing is healed, but the action is spent.
TEST_F(AbilityCommandTest, ACancelInTheUseEventStillSpendsTheAction) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Expression::SetVariableAsLong(u"止める", 1);
    Unit& healer = PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
    Unit& hurt = Place(u"ハル", Side::Ally, 6, 5);
    hurt.SetHP(500);
    ScriptedAnswers answers{Menu(u"アビリティ"), Row(u"修理装置")};
    ClickSquare(5, 5);
    ClickSquare(6, 5);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(hurt.HP(), 500);
    EXPECT_EQ(run.Value(u"使用"), u"1");
    EXPECT_EQ(run.Value(u"使用後"), u"0");
    EXPECT_EQ(healer.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// An ability on the user acts at once; a cancel in 使用 still spends the action, a cancel of the
// list does not.
TEST_F(AbilityCommandTest, ASelfAbilityActsAtOnceAndEachWayBackEndsAsItShould) {
    struct Case {
        const char* what;
        bool cancelList;
        int stop;
        bool raised;
        int usedActions;
        const char16_t* used;
        const char16_t* afterUse;
    };
    const Case cases[] = {
        {"used", false, 0, true, 1, u"1", u"1"},
        {"list cancelled", true, 0, false, 0, u"0", u"0"},
        {"使用 cancels", false, 1, false, 1, u"1", u"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptRun run{kEvents};
        ASSERT_TRUE(run.Run());
        Reset();
        Expression::SetVariableAsLong(u"止める", c.stop);
        Unit& unit = PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
        Pilot& mio = *unit.MainPilot();
        const int morale = mio.Morale();
        ScriptedAnswers answers{Menu(u"アビリティ"), c.cancelList ? CancelList() : Row(u"気合")};
        ClickSquare(5, 5);
        EXPECT_TRUE(answers.finished());
        EXPECT_EQ(mio.Morale() > morale, c.raised);
        EXPECT_EQ(unit.UsedAction, c.usedActions);
        EXPECT_EQ(run.Value(u"使用"), c.used);
        EXPECT_EQ(run.Value(u"使用後"), c.afterUse);
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

// Only units that the ability would change can be chosen, and one marked 援 never helps its user.
TEST_F(AbilityCommandTest, TheRangeLeavesOnlyUsefulTargetsAndTheUserAsTheAbilityAllows) {
    struct Case {
        const char16_t* ability;
        int ownSquare;
    };
    const Case cases[] = {
        {u"修理装置", Map::kInArea},
        {u"援護修理", Map::kOutOfArea},
    };
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.ability));
        Reset();
        Unit& unit = PlaceAs(u"治療機", u"ミオ", Side::Ally, 5, 5);
        Unit& hurt = Place(u"ハル", Side::Ally, 5, 4);
        Place(u"ナツ", Side::Ally, 4, 5);
        unit.SetHP(500);
        hurt.SetHP(500);
        ScriptedAnswers answers{Menu(u"アビリティ"), Row(c.ability)};
        ClickSquare(5, 5);
        EXPECT_TRUE(answers.finished());
        EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
        EXPECT_EQ(Map::MaskData(5, 5), c.ownSquare);
        EXPECT_EQ(Map::MaskData(5, 4), Map::kInArea);
        EXPECT_EQ(Map::MaskData(4, 5), Map::kOutOfArea);
        // Empty squares within reach stay open.
        EXPECT_EQ(Map::MaskData(6, 5), Map::kInArea);
        EXPECT_EQ(Map::MaskData(7, 5), Map::kOutOfArea);
    }
}

// A pilot with 遊撃 who has moved may move on after an ability usable after moving.
TEST_F(AbilityCommandTest, ASkirmisherMovesOnAfterAnAbilityUsableAfterMoving) {
    ScriptRun run{
        u"プロローグ:\nGlobal 進入\nSet 進入 0\nExit\n"
        u"進入 ソウ 5 5:\nIncr 進入\nExit\n"};
    ASSERT_TRUE(run.Run());
    Unit& unit = PlaceAs(u"治療機", u"ソウ", Side::Ally, 5, 5);
    Unit& hurt = Place(u"ハル", Side::Ally, 6, 5);
    hurt.SetHP(500);
    Commands::SelectedUnit = &unit;
    Commands::SelectedUnitMoveCost = 1;
    Commands::PrevUnitX = 4;
    Commands::PrevUnitY = 5;
    Commands::CommandState = u"移動後コマンド選択";
    ScriptedAnswers answers{Menu(u"アビリティ"), Row(u"修理装置")};
    PointAt(5, 5);
    try {
        Commands::ProceedCommand(false);
    } catch (const UnansweredQuestion& question) {
        ADD_FAILURE() << question.description;
    }
    EXPECT_EQ(Commands::CommandState, u"移動後ターゲット選択");
    ClickSquare(6, 5);
    EXPECT_GT(hurt.HP(), 500);
    EXPECT_EQ(run.Value(u"進入"), u"1");
    EXPECT_EQ(Commands::SelectedCommand, u"再移動");
    EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    EXPECT_EQ(unit.UsedAction, 0);
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

}  // namespace
}  // namespace qel
