/*
 * Checks the timed conditions and special powers a Unit carries, and what their presence or expiry
 * does to its actions, mode, master and place on the map. Conditions are added with a lifetime in
 * turns and age in UpdateCondition, whose expiry can trigger further effects. Powers are kept by
 * name with their user and removed by timing. That removal also depends on Qel::Phase and on the
 * rosters, so tests set these up first.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"
#include "units_fixture.h"

namespace qel::units_tests {
namespace {

using ConditionsTest = UnitsTest;

TEST_F(ConditionsTest, RenewingKeepsTheLongerOrPermanentLifetime) {
    struct Case {
        int held;
        int added;
        int kept;
    };
    // The longer lifetime wins, and -1, meaning permanent, beats every number from either side: 5
    // then -1 and -1 then 3 both keep -1.
    const Case cases[] = {{5, 3, 5}, {3, 5, 5}, {5, -1, -1}, {-1, 3, -1}, {0, 2, 2}};
    for (const Case& c : cases) {
        Unit unit;
        unit.AddCondition(u"毒", c.held, 1, u"古い");
        unit.AddCondition(u"毒", c.added, 2, u"新しい");
        EXPECT_EQ(unit.ConditionLifetime(u"毒"), c.kept) << c.held << " then " << c.added;
        // Level and data come from the later call even when the earlier lifetime is the one kept.
        EXPECT_EQ(unit.ConditionLevel(u"毒"), 2);
        EXPECT_EQ(unit.ConditionData(u"毒"), u"新しい");
        EXPECT_EQ(unit.CountCondition(), 1);
    }
}

TEST_F(ConditionsTest, AbsentConditionsAnswerNeutralValues) {
    Unit unit;
    unit.AddCondition(u"麻痺", -1);
    // An absent condition answers -1, the same as a permanent one, so a caller must use
    // IsConditionSatisfied to tell them apart.
    EXPECT_EQ(unit.ConditionLifetime(u"睡眠"), -1);
    EXPECT_EQ(unit.ConditionLifetime(u"麻痺"), -1);
    EXPECT_FALSE(unit.IsConditionSatisfied(u"睡眠"));
    EXPECT_TRUE(unit.IsConditionSatisfied(u"麻痺"));
    EXPECT_EQ(unit.ConditionLevel(u"睡眠"), 0);
    EXPECT_EQ(unit.ConditionData(u"睡眠"), u"");
    // Setting the level of an absent condition is ignored and doesn't create it.
    unit.SetConditionLevel(u"睡眠", 3);
    EXPECT_FALSE(unit.IsConditionSatisfied(u"睡眠"));
    // Positions count from 1, so with one condition held, 2 is already out of range.
    EXPECT_THROW(unit.Condition(2), RangeError);
    EXPECT_THROW(unit.DeleteCondition0(u"睡眠"), RangeError);
    EXPECT_EQ(unit.Condition(1), u"麻痺");
}

TEST_F(ConditionsTest, NamesAreFoundWhateverTheirLetterCase) {
    Unit unit;
    unit.AddCondition(u"Ｓ防御", 2);
    // Letter case is folded for full-width letters too.
    EXPECT_TRUE(unit.IsConditionSatisfied(Text{u"ｓ防御"}));
}

TEST_F(ConditionsTest, LifetimesRunOutAtTheUpkeepOfTheirPhase) {
    Unit unit;
    unit.AddCondition(u"一瞬", 0);
    unit.AddCondition(u"一回", 1);
    unit.AddCondition(u"二回", 2);
    unit.AddCondition(u"永続", -1);
    // With false, only conditions already at 0 are dropped and nothing ages. With true, each
    // finite lifetime loses one turn, so the condition added with 2 goes to 1 and then disappears.
    unit.UpdateCondition(false);
    EXPECT_FALSE(unit.IsConditionSatisfied(u"一瞬"));
    EXPECT_TRUE(unit.IsConditionSatisfied(u"一回"));
    unit.UpdateCondition(true);
    EXPECT_FALSE(unit.IsConditionSatisfied(u"一回"));
    EXPECT_EQ(unit.ConditionLifetime(u"二回"), 1);
    unit.UpdateCondition(true);
    EXPECT_FALSE(unit.IsConditionSatisfied(u"二回"));
    EXPECT_TRUE(unit.IsConditionSatisfied(u"永続"));
}

TEST_F(ConditionsTest, AFinishedChargeLeavesChargeCompleteForOneTurn) {
    Unit unit;
    unit.AddCondition(u"チャージ", 1);
    unit.UpdateCondition(true);
    EXPECT_FALSE(unit.IsConditionSatisfied(u"チャージ"));
    EXPECT_EQ(unit.ConditionLifetime(u"チャージ完了"), 1);
}

TEST_F(ConditionsTest, TheEndOfATimeLimitForcesTheUnitOffTheMap) {
    Unit& unit = *Units::Add(u"ジム", 0, Side::Enemy);
    unit.X = 2;
    unit.Y = 3;
    unit.Status = UnitStatus::Deployed;
    // The unit's coordinates and the grid each record the position, so both are set here, and the
    // retreat has to clear the grid as well as the status.
    Map::SetUnitAtPoint(2, 3, &unit);
    unit.AddCondition(u"活動限界", 1);
    unit.UpdateCondition(true);
    EXPECT_NE(unit.Status, UnitStatus::Deployed);
    EXPECT_EQ(Map::UnitAtPoint(2, 3), nullptr);
    EXPECT_EQ(view.said, (std::vector<Text>{u"ジムは強制的に退却させられた。"}));
}

TEST_F(ConditionsTest, TheEndOfACharmFreesTheSlave) {
    Unit master;
    Unit slave;
    master.AddSlave(slave);
    // The bond is stored on both sides and AddSlave is given only one of them here. The end of the
    // charm has to undo both, and it also puts the mode back to normal.
    slave.Master = &master;
    slave.SetMode(u"待機");
    slave.AddCondition(u"魅了", 1);
    slave.UpdateCondition(true);
    EXPECT_EQ(slave.Master, nullptr);
    EXPECT_EQ(master.CountSlave(), 0);
    EXPECT_EQ(slave.StoredMode(), u"通常");
}

TEST_F(ConditionsTest, ActionsAreCountedUpToTheLimit) {
    Unit unit;
    unit.SetENRaw(10);
    EXPECT_EQ(unit.MaxAction(), 0) << "nobody aboard";
    unit.UseAction();
    unit.UseAction();
    EXPECT_EQ(unit.UsedAction, 1);
}

TEST_F(ConditionsTest, HelplessConditionsAndAnEmptyTankStopActions) {
    Unit unit;
    unit.AddCondition(u"石化", 1);
    EXPECT_EQ(unit.MaxAction(true), 0);
    EXPECT_EQ(unit.Action(), 0);
}

TEST_F(ConditionsTest, SpecialPowersInEffectAreKeptOncePerName) {
    Unit unit;
    unit.MakeSpecialPowerInEffect(u"集中", u"ケイ");
    unit.MakeSpecialPowerInEffect(u"集中", u"リン");
    unit.MakeSpecialPowerInEffect(u"鉄壁", u"リン");
    EXPECT_EQ(unit.CountSpecialPower(), 2);
    // The first user stays recorded when the same power is used again.
    EXPECT_EQ(unit.SpecialPowerData(u"集中"), u"ケイ");
    // This asks for an effect, not a power: the answer comes from a power in force that has this
    // effect, here at level 3.
    EXPECT_TRUE(unit.IsUnderSpecialPowerEffect(u"ダメージ低下"));
    EXPECT_EQ(unit.SpecialPowerEffectLevel(u"ダメージ低下"), 3);
    EXPECT_EQ(unit.SpecialPowerEffectLevel(u"命中率増加"), 0);
    EXPECT_EQ(unit.SpecialPowerInEffect(), u"集中鉄壁");

    Unit other;
    other.MakeSpecialPowerInEffect(u"鉄壁", u"ケイ");
    // The argument is the target. It gains the power it lacks, and keeps its own user for the one
    // both units have.
    unit.CopySpecialPowerInEffect(other);
    EXPECT_EQ(other.CountSpecialPower(), 2);
    EXPECT_EQ(other.SpecialPowerData(u"鉄壁"), u"ケイ");
}

TEST_F(ConditionsTest, PowersEndAtTheirTiming) {
    Unit unit;
    unit.MakeSpecialPowerInEffect(u"集中", u"");
    unit.MakeSpecialPowerInEffect(u"鉄壁", u"");
    unit.RemoveSpecialPowerInEffect(u"ターン");
    EXPECT_FALSE(unit.IsSpecialPowerInEffect(u"集中"));
    // Nobody of the roster used it, so it ends when the enemy's phase begins.
    Qel::Phase = u"敵";
    unit.RemoveSpecialPowerInEffect(u"敵ターン");
    EXPECT_EQ(unit.CountSpecialPower(), 0);
}

// A power that ends with the enemy's phase outlasts it while its user rides for another side; a
// user out of play no longer holds it, even one still aboard.
TEST_F(ConditionsTest, AnEnemyPhasePowerLastsOnlyForALivingUserOfAnotherSide) {
    Unit& mount = *Units::Add(u"ジム", 0, Side::Ally);
    Pilot& kei = *Pilots::Add(u"ケイ", 1, Side::Ally);
    // The power stores only the user's name, so the pilot must be in the roster under it. Pilot
    // and mount are linked in both directions.
    kei.Unit = &mount;
    mount.AddPilot(kei);
    Qel::Phase = u"敵";
    for (const bool alive : {true, false}) {
        SCOPED_TRACE(alive ? "alive" : "dead");
        kei.Alive = alive;
        // A fresh unit for each round, because the removal may already have taken the power away.
        Unit unit;
        unit.MakeSpecialPowerInEffect(u"鉄壁", u"ケイ");
        unit.RemoveSpecialPowerInEffect(u"敵ターン");
        EXPECT_EQ(unit.IsSpecialPowerInEffect(u"鉄壁"), alive);
    }
}

TEST_F(ConditionsTest, ATauntMakesTheUnitChaseTheTaunter) {
    Unit unit;
    unit.SetMode(u"待機");
    EXPECT_EQ(unit.Mode(), u"待機");
    // Fear overrides the mode that was set, and a taunt in turn overrides fear by giving the
    // taunter's name as the mode.
    unit.AddCondition(u"恐怖", 1);
    EXPECT_EQ(unit.Mode(), u"逃亡");
    unit.MakeSpecialPowerInEffect(u"挑発", u"ケイ");
    EXPECT_EQ(unit.Mode(), u"ケイ");
}

}  // namespace
}  // namespace qel::units_tests
