// Which special powers a computer pilot spends SP on.
#include "ai/com.h"
#include "base/dice.h"
#include "computer_steps_fixture.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"

namespace qel::computer_steps_tests {
namespace {

using SpecialPowerChoice = ComputerStepsTest;

/// Tactics are the pilot's technique less its level, until the pilot is next brought up to date.
void SetTactics(Pilot& pilot, int tactics) { pilot.TechniqueBase = tactics + pilot.Level(); }

struct PowerCase {
    const char* name;
    TextView pilot;
    int tactics;
    // The limit is exclusive: 69 % leads to a recovery, 70 % does not.
    int hpPercent;
    bool uses;
};

class RecoveryPowerCases : public ComputerStepsTest, public testing::WithParamInterface<PowerCase> {};

TEST_P(RecoveryPowerCases, ARecoveryForItselfIsUsedBelowSeventyPercentByAPilotWithTactics) {
    const PowerCase& c = GetParam();
    Unit& unit = Act(Make(u"的機", 5, 5, Side::Enemy, c.pilot));
    Pilot& pilot = *unit.MainPilot();
    // Must come after Make, which creates the pilot, and before the power is tried. It writes the
    // technique base directly and counts on no update of the pilot in between.
    SetTactics(pilot, c.tactics);
    SetHPPercent(unit, c.hpPercent);
    const int hp = unit.HP();
    const int sp = pilot.SP();
    COM::TryUseSpecialPower(pilot);
    EXPECT_EQ(unit.HP() > hp, c.uses);
    // HP and SP are checked against the same flag, so a power that is paid for without healing
    // fails, and so does one that heals for nothing.
    EXPECT_EQ(pilot.SP() < sp, c.uses);
    EXPECT_EQ(Commands::SelectedPilot, &pilot);
    EXPECT_EQ(Commands::SelectedSpecialPower, u"");
}

// The dice here always roll 1 of 100: tactics above 100 pass.
INSTANTIATE_TEST_SUITE_P(Pilots, RecoveryPowerCases,
                         testing::Values(PowerCase{"Used", u"隊長", 150, 69, true},
                                         PowerCase{"NotAtSeventyPercent", u"隊長", 150, 70, false},
                                         PowerCase{"NotWithTacticsOfAHundred", u"隊長", 100, 50, false},
                                         PowerCase{"NeverByAGenericPilot", u"兵士(ザコ)", 150, 50, false}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(SpecialPowerChoice, TheRollDecidesAgainstTheTactics) {
    Unit& unit = Act(Make(u"的機", 5, 5, Side::Enemy, u"隊長"));
    Pilot& pilot = *unit.MainPilot();
    SetTactics(pilot, 150);
    SetHPPercent(unit, 50);
    const int hp = unit.HP();
    // Only the hundred-sided roll is steered; other dice show their highest face. Tactics of 150
    // leave a margin of 50 over 100: a roll of 51 misses it and a roll of 50 meets it.
    LoadDice([](int sides) { return sides == 100 ? 51 : sides; });
    COM::TryUseSpecialPower(pilot);
    EXPECT_EQ(unit.HP(), hp);
    LoadDice([](int sides) { return sides == 100 ? 50 : sides; });
    // The failed roll left the HP as it was, so this second try starts from the same damage and
    // only the roll differs.
    COM::TryUseSpecialPower(pilot);
    EXPECT_GT(unit.HP(), hp);
}

TEST_F(SpecialPowerChoice, APowerForAllAlliesNeedsThreeOfThem) {
    LoadLabels(u"使用 全 全:\nIncr 回数\nExit\n使用後 全 全:\nIncr 回数\nExit\n");
    Unit& unit = Act(Make(u"的機", 5, 5, Side::Enemy, u"隊長"));
    Pilot& pilot = *unit.MainPilot();
    SetTactics(pilot, 150);
    pilot.SetMoraleRaw(100);
    // The user counts as one of the three: with this unit there are two and the power is withheld,
    // and the one at (7, 5) completes the number.
    Unit& second = Make(u"的機", 6, 5);
    COM::TryUseSpecialPower(pilot);
    EXPECT_EQ(Value(u"回数"), u"0");
    Make(u"的機", 7, 5);
    COM::TryUseSpecialPower(pilot);
    // One for the event before the use and one for the event after it, so the power was used
    // exactly once.
    EXPECT_EQ(Value(u"回数"), u"2");
    // Read from another unit's pilot, to show that the effect reaches beyond the user.
    EXPECT_GT(second.MainPilot()->Morale(), 100);
}

TEST_F(SpecialPowerChoice, APowerAlreadyInEffectIsNotUsedAgain) {
    Unit& unit = Act(Make(u"的機", 5, 5, Side::Enemy, u"走者"));
    Pilot& pilot = *unit.MainPilot();
    SetTactics(pilot, 150);
    // With no enemy near, a faster move is worth it.
    COM::TryUseSpecialPower(pilot);
    // An assertion that stops the test, because unchanged SP in the second try would prove nothing
    // if the first had not put the power into effect.
    ASSERT_TRUE(unit.IsSpecialPowerInEffect(u"加速"));
    // Taken after the first use, so that its cost is left out of the comparison.
    const int sp = pilot.SP();
    COM::TryUseSpecialPower(pilot);
    EXPECT_EQ(pilot.SP(), sp);
}

TEST_F(SpecialPowerChoice, TheUseEventThatEndsTheStageStopsThePower) {
    LoadLabels(u"使用 全 全:\nEndStage()\nExit\n");
    Unit& unit = Act(Make(u"的機", 5, 5, Side::Enemy, u"隊長"));
    Pilot& pilot = *unit.MainPilot();
    SetTactics(pilot, 150);
    // At 50 % HP, with tactics of 150, the pilot does choose the recovery, so the event gets to
    // run. The unchanged HP at the end shows that it runs before the healing is applied.
    SetHPPercent(unit, 50);
    const int hp = unit.HP();
    COM::TryUseSpecialPower(pilot);
    EXPECT_TRUE(Qel::IsScenarioFinished);
    EXPECT_EQ(unit.HP(), hp);
}

}  // namespace
}  // namespace qel::computer_steps_tests
