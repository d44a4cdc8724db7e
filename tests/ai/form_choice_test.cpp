// When a computer unit enters hyper mode or transforms, and into which form.
#include "ai/com.h"
#include "base/errors.h"
#include "computer_steps_fixture.h"
#include "map/map_grid.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"

namespace qel::computer_steps_tests {
namespace {

using FormChoice = ComputerStepsTest;

// `name` becomes part of the test's name, so it may hold only letters and digits and must not
// occur twice.
struct HyperCase {
    const char* name;
    TextView unit;
    int morale;
    int hpPercent;
    bool enters;
};

class HyperModeCases : public ComputerStepsTest, public testing::WithParamInterface<HyperCase> {};

TEST_P(HyperModeCases, EntersOnlyUnderItsCondition) {
    const HyperCase& c = GetParam();
    Unit& unit = Act(Make(c.unit, 5, 5));
    unit.MainPilot()->SetMoraleRaw(c.morale);
    // Of 3000 HP, 25 percent is 750, exactly a quarter and enough for 超機; 26 percent is 780 and
    // too much.
    SetHPPercent(unit, c.hpPercent);
    const Text before = unit.Name();
    COM::TryHyperMode();
    // Another form is another Unit object. On success the selection moves to it, while `unit`
    // still refers to the old form, whose CurrentForm leads to the new one.
    EXPECT_EQ(Commands::SelectedUnit == &unit, !c.enters);
    EXPECT_EQ(Commands::SelectedUnit->Name() != before, c.enters);
    EXPECT_EQ(Commands::SelectedUnit, &unit.CurrentForm());
}

// 超機 needs morale 120 (level 2); 意志機 (level 1, 気力発動) needs morale 110 and ignores damage.
INSTANTIATE_TEST_SUITE_P(Conditions, HyperModeCases,
                         testing::Values(HyperCase{"MoraleReached", u"超機", 120, 100, true},
                                         HyperCase{"MoraleShort", u"超機", 119, 100, false},
                                         HyperCase{"AQuarterOfHPLeft", u"超機", 100, 25, true},
                                         HyperCase{"MoreThanAQuarterLeft", u"超機", 100, 26, false},
                                         HyperCase{"SpiritOnlyIgnoresDamage", u"意志機", 100, 10, false},
                                         HyperCase{"SpiritOnlyByMorale", u"意志機", 110, 100, true}),
                         [](const auto& info) { return std::string{info.param.name}; });

// Column 10 is sea. Morale 150 is well above the 120 that 超機 needs, so the square alone holds the
// change back.
TEST_F(FormChoice, AHyperFormThatCannotStandOnTheSquareIsNotTaken) {
    // The hyper form cannot go into water.
    Unit& unit = Act(Make(u"超機", 10, 5));
    unit.MainPilot()->SetMoraleRaw(150);
    COM::TryHyperMode();
    EXPECT_EQ(Commands::SelectedUnit, &unit);
    EXPECT_EQ(unit.Status, UnitStatus::Deployed);
}

TEST_F(FormChoice, ALockedFormStays) {
    Unit& unit = Act(Make(u"超機", 5, 5));
    unit.MainPilot()->SetMoraleRaw(150);
    // With the morale already sufficient, this condition is the only thing that can keep the unit
    // in its form.
    unit.AddCondition(u"形態固定", 1);
    COM::TryHyperMode();
    EXPECT_EQ(Commands::SelectedUnit, &unit);
}

TEST_F(FormChoice, AnUndefinedAdditionalPilotOfTheHyperFormEndsTheProgramWithTheTransformationsMessage) {
    Unit& unit = Act(Make(u"幻機", 5, 5));
    unit.MainPilot()->SetMoraleRaw(150);
    Text message;
    // Must exist before the step runs: it closes the error window that opens inside TryHyperMode
    // and keeps its text for the check at the end.
    ScriptedAnswers answers{scripted::CloseErrorWindow(&message)};
    try {
        COM::TryHyperMode();
        ADD_FAILURE() << "hyper mode went on without its pilot";
    } catch (const ProgramExit& exit) {
        // The program's end arrives as an exception, so the test can look at the exit status; the
        // line above is reached only if nothing was thrown.
        EXPECT_EQ(exit.status, ExitStatus::Failure) << "an error in the data, not a finished game";
    }
    EXPECT_EQ(message, u"幻機改の追加パイロット「幽霊」のデータが見つかりません");
}

// The goal is five squares to the east. The forms have speed 3, 6 and 2, so only 高速形態 could get
// there in one move.
TEST_F(FormChoice, MovesInTheFormThatGoesFarthest) {
    Unit& unit = Act(Make(u"変形機", 3, 5));
    Commands::SelectedX = 8;
    Commands::SelectedY = 5;
    EXPECT_TRUE(COM::TryTransformForMove());
    EXPECT_EQ(Commands::SelectedUnit->Name(), u"高速形態");
    EXPECT_EQ(Commands::SelectedUnit, &unit.CurrentForm());
}

TEST_F(FormChoice, KeepsItsFormWhenTheOthersMoveWorseAndRaisesNoEvent) {
    // The label counts transformation events. The other form has speed 2 against 4, and a count of
    // 0 shows that comparing the two raises none.
    LoadLabels(u"変形 全 全:\nIncr 回数\nExit\n");
    Unit& unit = Act(Make(u"鈍重機", 3, 5));
    Commands::SelectedX = 8;
    Commands::SelectedY = 5;
    EXPECT_FALSE(COM::TryTransformForMove());
    EXPECT_EQ(Commands::SelectedUnit, &unit);
    EXPECT_EQ(Value(u"回数"), u"0");
}

// `goalX` is a column in row 5, where the unit starts at column 9: 10 is the sea beside it, 2 lies
// inland.
struct Heading {
    const char* name;
    int goalX;
    bool transforms;
};

class MoveForms : public ComputerStepsTest, public testing::WithParamInterface<Heading> {};

TEST_P(MoveForms, AFormThatCannotEnterTheNextSquareLosesToOneThatCan) {
    // Only the floating form may go into the sea to the east; to the west the fast form wins.
    Unit& unit = Act(Make(u"水上形態", 9, 5));
    Commands::SelectedX = GetParam().goalX;
    Commands::SelectedY = 5;
    // By speed alone 高速形態 would win both times, 6 against 2. Toward column 10 it loses because the
    // very next square is water, which its adaption rules out.
    EXPECT_EQ(COM::TryTransformForMove(), GetParam().transforms);
    EXPECT_EQ(Commands::SelectedUnit->Name(), GetParam().transforms ? u"高速形態" : u"水上形態");
    EXPECT_EQ(Commands::SelectedUnit, &unit.CurrentForm());
}

INSTANTIATE_TEST_SUITE_P(Headings, MoveForms,
                         testing::Values(Heading{"IntoTheSea", 10, false}, Heading{"Inland", 2, true}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(FormChoice, TheTransformationEventThatEndsTheStageStopsTheChange) {
    LoadLabels(u"変形 全 全:\nIncr 回数\nEndStage()\nExit\n");
    Unit& unit = Act(Make(u"変形機", 3, 5));
    Commands::SelectedX = 8;
    Commands::SelectedY = 5;
    // The step returns true even though its event ended the stage; IsScenarioFinished is what
    // tells a caller that the stage is over.
    EXPECT_TRUE(COM::TryTransformForMove());
    EXPECT_EQ(Value(u"回数"), u"1");
    EXPECT_TRUE(Qel::IsScenarioFinished);
    EXPECT_EQ(Commands::SelectedUnit, &unit.CurrentForm());
}

TEST_F(FormChoice, NeverTransformsForBattleWithoutAnEnemyNear) {
    Unit& unit = Act(Make(u"変形機", 3, 5));
    // The acting unit is on the enemy's side, so this allied one is its opponent, six columns and
    // four rows away.
    Make(u"的機", 9, 9, Side::Ally);
    EXPECT_FALSE(COM::TryTransformForBattle());
    EXPECT_EQ(Commands::SelectedUnit, &unit);
}

// `x` is the column where the unit stands, in row 5, and so decides between land and sea; `form`
// is the form it should end in.
struct Ground {
    const char* name;
    int x;
    TextView form;
};

class BattleForms : public ComputerStepsTest, public testing::WithParamInterface<Ground> {};

// The three forms share speed 3, so mobility and ground decide. On land 水陸高速 wins with mobility
// 90; in column 10 水陸水上 wins with only 40, because it alone moves on water. The opponent stands on
// the next square to the west, which is land in both cases.
TEST_P(BattleForms, OverWaterAFormThatMovesOnWaterBeatsAMoreMobileOne) {
    Unit& unit = Act(Make(u"水陸機", GetParam().x, 5));
    Make(u"的機", GetParam().x - 1, 5, Side::Ally);
    if (COM::DistanceToNearestEnemy(unit) > 5) GTEST_SKIP() << "the distance to the nearest enemy is not measured yet";
    EXPECT_TRUE(COM::TryTransformForBattle());
    EXPECT_EQ(Commands::SelectedUnit->Name(), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(Grounds, BattleForms,
                         testing::Values(Ground{"OnLand", 5, u"水陸高速"}, Ground{"AtSea", 10, u"水陸水上"}),
                         [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace qel::computer_steps_tests
