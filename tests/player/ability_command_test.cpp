// The unit commands アビリティ and アイテム as the player gives them: the list, the range, the
// click on the target, the events around the use, and how the action ends.
#include <gtest/gtest.h>

#include "harness/script_run.h"
#include "map/map_grid.h"
#include "powers_fixture.h"
#include "script/ports.h"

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

}  // namespace
}  // namespace qel
