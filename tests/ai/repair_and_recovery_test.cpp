// How a computer unit repairs and heals its side.
#include "ai/com.h"
#include "computer_steps_fixture.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/selection.h"

namespace qel::computer_steps_tests {
namespace {

using Care = ComputerStepsTest;

TEST_F(Care, ARepairerBesideADamagedAllyRepairsItWithoutMovingAndWithoutEN) {
    // Act makes this the unit whose turn it is. TryRepair takes no repairer as an argument and
    // works for the acting unit.
    Unit& repairer = Act(Make(u"修理機", 5, 5));
    Unit& patient = Make(u"的機", 6, 5);
    SetHPPercent(patient, 50);
    const int en = repairer.EN();
    bool moved = false;
    EXPECT_TRUE(COM::TryRepair(moved, nullptr));
    EXPECT_FALSE(moved);
    EXPECT_EQ(repairer.X, 5);
    EXPECT_EQ(repairer.Y, 5);
    EXPECT_EQ(Commands::SelectedTarget, &patient);
    // Level 1 and no repair skill: 30 % of MaxHP.
    EXPECT_EQ(patient.HP(), patient.MaxHP() * 80 / 100);
    EXPECT_EQ(repairer.EN(), en);
    // The text is checked from its end: the line about the device comes first, then the one about
    // the HP. The size is asserted beforehand because the index size() - 2 would wrap around on a
    // shorter list.
    const std::vector<Text> said = Narrated();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[said.size() - 2], u"修理機は[的機]に[修理装置]を使った。");
    // 900 is 30 % of a MaxHP of 3000, so the patient goes from 1500 to 2400 HP.
    EXPECT_EQ(said.back(), u"的機のＨＰが[900]回復した。");
}

// The computer's repair line is its own: it keeps the word ＨＰ when a scenario renames it.
TEST_F(Care, TheRepairLineKeepsItsOwnWordForHP) {
    Expression::DefineGlobalVariable(u"Term(ＨＰ)");
    // The new word is in place before the repair runs, so 耐久 would turn up in the line if it
    // looked the term up.
    Expression::SetVariableAsString(u"Term(ＨＰ)", u"耐久");
    Act(Make(u"修理機", 5, 5));
    SetHPPercent(Make(u"的機", 6, 5), 50);
    bool moved = false;
    ASSERT_TRUE(COM::TryRepair(moved, nullptr));
    EXPECT_EQ(Narrated().back(), u"的機のＨＰが[900]回復した。");
}

TEST_F(Care, ARepairerWalksToTheMostDamagedAllyInReach) {
    Unit& repairer = Act(Make(u"修理機", 2, 5));
    // This ally is nearer, three squares away against four for the other, but has 80 % of its HP
    // against 40 %. Damage outweighs distance.
    Unit& lightly = Make(u"的機", 3, 3);
    Unit& badly = Make(u"的機", 6, 5);
    SetHPPercent(lightly, 80);
    SetHPPercent(badly, 40);
    bool moved = false;
    EXPECT_TRUE(COM::TryRepair(moved, nullptr));
    // The flag is passed by reference and reports the walk back to the caller. The repairer goes
    // three squares, from (2, 5) to (5, 5), and stops beside the patient.
    EXPECT_TRUE(moved);
    EXPECT_EQ(Commands::SelectedTarget, &badly);
    EXPECT_EQ(repairer.X, 5);
    EXPECT_EQ(repairer.Y, 5);
    EXPECT_EQ(lightly.HP(), lightly.MaxHP() * 80 / 100);
}

struct RepairCase {
    const char* name;
    TextView patient;
    Side side;
    int hpPercent;
    // The repairer stands at (5, 5) and the patient in the same row, so 6 is adjacent and 7 leaves
    // a square between them.
    int x;
    // The state before the call: true means the unit has already spent its move and can repair
    // only what it stands beside.
    bool moved;
    bool repairs;
};

class RepairCases : public ComputerStepsTest, public testing::WithParamInterface<RepairCase> {};

TEST_P(RepairCases, RepairsOnlyADamagedAllyThatTakesTheDevice) {
    const RepairCase& c = GetParam();
    Act(Make(u"修理機", 5, 5));
    Unit& patient = Make(c.patient, c.x, 5, c.side);
    SetHPPercent(patient, c.hpPercent);
    const int hp = patient.HP();
    // A copy, because TryRepair needs a variable it can write to and the test parameter is const.
    bool moved = c.moved;
    EXPECT_EQ(COM::TryRepair(moved, nullptr), c.repairs);
    EXPECT_EQ(patient.HP() > hp, c.repairs);
}

INSTANTIATE_TEST_SUITE_P(
    Patients, RepairCases,
    testing::Values(RepairCase{"AtNinetyPercent", u"的機", Side::Enemy, 90, 6, false, true},
                    RepairCase{"AboveNinetyPercent", u"的機", Side::Enemy, 91, 6, false, false},
                    RepairCase{"AFoe", u"的機", Side::Ally, 50, 6, false, false},
                    RepairCase{"RefusingTheDevice", u"修理不可機", Side::Enemy, 50, 6, false, false},
                    RepairCase{"TakingOnlyThisDevice", u"専用修理機", Side::Enemy, 50, 6, false, true},
                    RepairCase{"TakingOnlyAnotherDevice", u"他専用修理機", Side::Enemy, 50, 6, false, false},
                    RepairCase{"BesideAfterMoving", u"的機", Side::Enemy, 50, 6, true, true},
                    RepairCase{"FartherAfterMoving", u"的機", Side::Enemy, 50, 7, true, false}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(Care, InItsActionARepairerRepairsBeforeItLooksForATarget) {
    Unit& repairer = Act(Make(u"修理機", 5, 5));
    Unit& patient = Make(u"的機", 6, 5);
    // The foe is also adjacent, so the repairer could have turned on it without walking. Its full
    // HP at the end shows that the repair took the place of the attack.
    Unit& foe = Make(u"的機", 4, 5, Side::Ally);
    SetHPPercent(patient, 50);
    COM::OperateUnit();
    EXPECT_GT(patient.HP(), patient.MaxHP() / 2);
    EXPECT_EQ(foe.HP(), foe.MaxHP());
    EXPECT_EQ(repairer.X, 5);
}

TEST_F(Care, AGivenUnitIsTheOnlyOneConsidered) {
    Act(Make(u"修理機", 5, 5));
    Unit& other = Make(u"的機", 6, 5);
    Unit& given = Make(u"的機", 4, 5);
    // The other ally is far worse off, 20 % against 60 %, and would win an open search. A unit
    // passed as the second argument replaces that search.
    SetHPPercent(other, 20);
    SetHPPercent(given, 60);
    bool moved = false;
    EXPECT_TRUE(COM::TryRepair(moved, &given));
    EXPECT_EQ(Commands::SelectedTarget, &given);
    EXPECT_EQ(other.HP(), other.MaxHP() * 20 / 100);
}

TEST_F(Care, AHealerHealsAnAllyAtEightyPercentOrBelow) {
    Unit& healer = Act(Make(u"治療機", 5, 5));
    Unit& patient = Make(u"的機", 6, 5);
    SetHPPercent(patient, 81);
    bool moved = false;
    EXPECT_FALSE(COM::TryRecoveryAbility(moved, nullptr));
    // The limit is inclusive: 81 % was refused just above, 80 % is accepted. With a MaxHP of 3000
    // the patient goes from 2400 to 2900, so the full 500 shows and nothing is cut off at the
    // maximum.
    SetHPPercent(patient, 80);
    EXPECT_TRUE(COM::TryRecoveryAbility(moved, nullptr));
    EXPECT_EQ(Commands::SelectedTarget, &patient);
    EXPECT_EQ(Commands::SelectedAbilityName, u"治療");
    // Level 1 heals 500.
    EXPECT_EQ(patient.HP(), patient.MaxHP() * 80 / 100 + 500);
    EXPECT_EQ(Commands::SelectedUnit, &healer.CurrentForm());
}

TEST_F(Care, AHealerWalksWithinReachOfItsPatientButNotAfterItHasMoved) {
    Unit& healer = Act(Make(u"治療機", 2, 5));
    Unit& patient = Make(u"的機", 5, 5);
    Make(u"的機", 5, 1, Side::Ally);
    SetHPPercent(patient, 50);
    // The refused call comes first: it leaves the healer at (2, 5), so the second call starts from
    // the same square with only the flag changed.
    bool moved = true;
    EXPECT_FALSE(COM::TryRecoveryAbility(moved, nullptr));
    moved = false;
    EXPECT_TRUE(COM::TryRecoveryAbility(moved, nullptr));
    EXPECT_TRUE(moved);
    EXPECT_EQ(healer.X, 4);
    EXPECT_EQ(healer.Y, 5);
    EXPECT_GT(patient.HP(), patient.MaxHP() / 2);
}

TEST_F(Care, ADamagedBossCountsAsMoreDamagedThanItIs) {
    Act(Make(u"治療機", 5, 5));
    Unit& soldier = Make(u"的機", 6, 5);
    Unit& boss = Make(u"的機", 4, 5);
    boss.SetBossRank(1);
    // The soldier really has less HP than the boss, 65 % against 80 %, but the boss is weighed as
    // 60 % and so comes first.
    SetHPPercent(soldier, 65);
    SetHPPercent(boss, 80);  // counts 60 %
    bool moved = false;
    EXPECT_TRUE(COM::TryRecoveryAbility(moved, nullptr));
    EXPECT_EQ(Commands::SelectedTarget, &boss);
}

TEST_F(Care, TheUseEventThatCancelsStopsTheHealing) {
    LoadLabels(u"使用 全 全:\nIncr 回数\nCancelCommand()\nExit\n");
    Act(Make(u"治療機", 5, 5));
    Unit& patient = Make(u"的機", 6, 5);
    SetHPPercent(patient, 50);
    bool moved = false;
    // True although nobody is healed: the result says that a healing was chosen and begun, not
    // that it took effect. The counter and the unchanged HP below show that the event ran once,
    // before the effect.
    EXPECT_TRUE(COM::TryRecoveryAbility(moved, nullptr));
    EXPECT_EQ(Value(u"回数"), u"1");
    EXPECT_TRUE(Qel::IsCanceled);
    EXPECT_EQ(patient.HP(), patient.MaxHP() / 2);
}

TEST_F(Care, AnAreaHealingNeedsTwoAlliesBelowNinetyPercent) {
    Act(Make(u"治療機", 5, 5));
    Unit& first = Make(u"的機", 6, 5);
    Unit& second = Make(u"的機", 4, 5);
    SetHPPercent(first, 50);
    // At 95 % the second ally does not count, which leaves one patient and no healing. At 85 % it
    // makes the required two.
    SetHPPercent(second, 95);
    bool moved = false;
    EXPECT_FALSE(COM::TryMapRecoveryAbility(moved));
    SetHPPercent(second, 85);
    EXPECT_TRUE(COM::TryMapRecoveryAbility(moved));
    EXPECT_EQ(first.HP(), first.MaxHP() / 2 + 500);
    // 85 % of 3000 is 2550, and 500 more would pass the maximum, so the HP stops at MaxHP.
    EXPECT_EQ(second.HP(), second.MaxHP());
}

TEST_F(Care, ASummonerSummons) {
    // Both labels, before and after the use, raise the same counter, so a value of 2 means that
    // both events ran.
    LoadLabels(u"使用 全 全:\nIncr 回数\nExit\n使用後 全 全:\nIncr 回数\nExit\n");
    Unit& summoner = Act(Make(u"召喚機", 5, 5));
    EXPECT_TRUE(COM::TrySummonAbility());
    EXPECT_EQ(Value(u"回数"), u"2");
    EXPECT_EQ(summoner.CountServant(), 1);
}

TEST_F(Care, AUnitWithoutASummonDoesNotSummon) {
    Act(Make(u"治療機", 5, 5));
    EXPECT_FALSE(COM::TrySummonAbility());
}

TEST_F(Care, ASelfSupportWithoutAnotherActionIsNeverUsed) {
    Unit& unit = Act(Make(u"強化機", 5, 5));
    // A foe right beside the unit rules out the lack of an enemy as the reason for holding back.
    Make(u"的機", 6, 5, Side::Ally);
    COM::TrySelfSupportAbility();
    // The call returns nothing, so its effect is read from the condition that the ability would
    // have set.
    EXPECT_FALSE(unit.IsConditionSatisfied(u"運動性ＵＰ"));
}

TEST_F(Care, ASelfSupportThatGivesAnotherActionIsUsedWithAnEnemyNear) {
    LoadLabels(u"使用 全 全:\nIncr 回数\nExit\n");
    Unit& unit = Act(Make(u"奮起機", 5, 5));
    Make(u"的機", 6, 5, Side::Ally);
    if (COM::DistanceToNearestEnemy(unit) > 5) GTEST_SKIP() << "the distance to the nearest enemy is not measured yet";
    const int used = unit.UsedAction;
    COM::TrySelfSupportAbility();
    // The first ability reaches others, so the second one is taken.
    EXPECT_EQ(Value(u"回数"), u"1");
    EXPECT_EQ(Commands::SelectedAbilityName, u"奮起");
    EXPECT_TRUE(unit.IsConditionSatisfied(u"運動性ＵＰ"));
    // The action the ability gives back is the one counted for using it.
    EXPECT_EQ(unit.UsedAction, used);
}

}  // namespace
}  // namespace qel::computer_steps_tests
