// The order of one computer unit's action: special powers only where the scenario allows them,
// and an event that ends the stage stops the action on the spot.
#include "ai/com.h"
#include "computer_steps_fixture.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"

namespace qel::computer_steps_tests {
namespace {

using Action = ComputerStepsTest;

class PowerOptions : public ComputerStepsTest, public testing::WithParamInterface<const char16_t*> {};

TEST_P(PowerOptions, ComputerPilotsUseSpecialPowersOnlyUnderEitherOption) {
    const TextView option = GetParam();
    if (!option.empty()) DefineOption(option);
    // The pilot's tactics are above 150: he would spend his SP on a faster move.
    Unit& unit = Act(Make(u"的機", 5, 5, Side::Enemy, u"俊足"));
    COM::OperateUnit();
    // With nobody to fight the unit stays, and a power that lasts until it moves stays too.
    EXPECT_EQ(unit.IsSpecialPowerInEffect(u"加速"), !option.empty());
}

INSTANTIATE_TEST_SUITE_P(Options, PowerOptions,
                         testing::Values(u"", u"敵ユニットスペシャルパワー使用", u"敵ユニット精神コマンド使用"));

TEST_F(Action, AStageEndedByASpecialPowerStopsTheAction) {
    LoadLabels(u"使用 全 全:\n回数 = EndStage()\nExit\n");
    DefineOption(u"敵ユニットスペシャルパワー使用");
    // Damaged, a pilot with tactics above 150 would heal himself first.
    Unit& unit = Act(Make(u"的機", 5, 5, Side::Enemy, u"軍師"));
    SetHPPercent(unit, 50);
    Unit& foe = Make(u"的機", 8, 5, Side::Npc);
    COM::OperateUnit();
    EXPECT_TRUE(Qel::IsScenarioFinished);
    EXPECT_EQ(unit.X, 5);
    EXPECT_EQ(foe.HP(), foe.MaxHP());
}

}  // namespace
}  // namespace qel::computer_steps_tests
