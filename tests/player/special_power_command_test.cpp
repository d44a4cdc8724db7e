// The unit command スペシャルパワー and the map command スペシャルパワー検索 as the player gives
// them: the pilot and power lists, a power on oneself and on a clicked unit, powers borrowed from
// allies, and every way back.
#include <gtest/gtest.h>

#include "harness/script_run.h"
#include "map/map_grid.h"
#include "powers_fixture.h"
#include "script/expression.h"
#include "script/ports.h"
#include "units/pilot.h"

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

}  // namespace
}  // namespace qel
