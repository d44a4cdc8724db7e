// How a computer unit's mode steers its action: a square to reach, a flight, holding back, an
// escort, an ordered target.
#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "harness/script_run.h"
#include "spot.h"
#include "stage/stage_flow.h"
#include "units/selection.h"

namespace qel::ai_tests {
namespace {

using Orders = AiWorld;

TEST_F(Orders, APointOrderIsWalkedTowardAndThenTheUnitWaits) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    Unit& runner = Deploy(u"歩兵機", Side::Enemy, 1, 1);
    runner.SetMode(u"7 1");
    Qel::StartTurn(u"敵");
    EXPECT_EQ(Where(runner), (Spot{4, 1}));
    EXPECT_EQ(runner.StoredMode(), u"7 1");
    Qel::StartTurn(u"敵");
    EXPECT_EQ(Where(runner), (Spot{7, 1}));
    EXPECT_EQ(runner.StoredMode(), u"待機");
}

TEST_F(Orders, AFleeingUnitRunsFromItsEnemiesAndNeverAttacks) {
    Unit& coward = Deploy(u"歩兵機", Side::Enemy, 5, 5);
    coward.SetMode(u"逃亡");
    Unit& hunter = Deploy(u"脆弱機", Side::Npc, 5, 6);
    Act(coward);
    EXPECT_GT(std::abs(coward.X - hunter.X) + std::abs(coward.Y - hunter.Y), 1);
    EXPECT_EQ(Commands::SelectedTarget, nullptr);
    EXPECT_EQ(hunter.HP(), hunter.MaxHP());
}

TEST_F(Orders, HoldingBackKeepsTheUnitFromChasingOrFromWalkingToFire) {
    struct Case {
        TextView mode;
        Spot enemyAt;
        Spot expected;
    };
    // 待機 walks to fire but chases nobody; 固定 fires only from where it stands.
    const Case cases[] = {
        {u"通常", {9, 9}, {2, 3}}, {u"待機", {9, 9}, {1, 1}}, {u"待機", {4, 1}, {3, 1}},
        {u"固定", {4, 1}, {1, 1}}, {u"固定", {2, 1}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "enemy at " << c.enemyAt);
        Unit& unit = Deploy(u"歩兵機", Side::Enemy, 1, 1);
        unit.SetMode(c.mode);
        Deploy(u"歩兵機", Side::Npc, c.enemyAt.x, c.enemyAt.y);
        Act(unit);
        EXPECT_EQ(Where(unit), c.expected);
        ClearUnits();
    }
}

TEST_F(Orders, AnOrderedTargetOutOfReachIsApproached) {
    Unit& hunter = Deploy(u"歩兵機", Side::Enemy, 1, 1);
    Deploy(u"歩兵機", Side::Npc, 2, 3);
    Deploy(u"歩兵機", Side::Npc, 9, 1, u"姫");
    hunter.SetMode(u"姫");
    Act(hunter);
    EXPECT_EQ(Where(hunter), (Spot{4, 1}));
}

TEST_F(Orders, AnEscortThatGuardsStaysBesideItsChargeEvenToAttack) {
    Deploy(u"歩兵機", Side::Enemy, 5, 5, u"隊長");
    Unit& guard = Deploy(u"歩兵機", Side::Enemy, 5, 6, u"護衛");
    guard.SetMode(u"隊長");
    Deploy(u"脆弱機", Side::Npc, 8, 6);
    Act(guard);
    EXPECT_EQ(std::abs(guard.X - 5) + std::abs(guard.Y - 5), 1);
    ASSERT_NE(Commands::SelectedTarget, nullptr);
    EXPECT_EQ(Commands::SelectedTarget->Name(), u"脆弱機");
}

TEST_F(Orders, AnEscortFarFromItsChargeHeadsForIt) {
    Deploy(u"歩兵機", Side::Enemy, 9, 1, u"隊長");
    Unit& guard = Deploy(u"歩兵機", Side::Enemy, 1, 1, u"護衛");
    guard.SetMode(u"隊長");
    Act(guard);
    EXPECT_EQ(Where(guard), (Spot{4, 1}));
}

// A repairer that finds nobody to mend leaves the escort's move range as it was: the look for a
// firing square must not take squares just past it.
TEST_F(Orders, AnEscortThatFindsNobodyToRepairKeepsToItsMoveRange) {
    Unit& charge = Deploy(u"歩兵機", Side::Enemy, 5, 5, u"隊長");
    charge.SetHP(charge.MaxHP() / 2);  // damaged, but out of the repairer's reach
    Unit& escort = Deploy(u"修理機", Side::Enemy, 1, 1);
    escort.SetMode(u"隊長");
    Deploy(u"脆弱機", Side::Npc, 6, 1);
    Act(escort);
    EXPECT_LE(std::abs(escort.X - 1) + std::abs(escort.Y - 1), 3);
}

TEST_F(Orders, AUnitThatCannotActOrDancesDoesNothing) {
    for (const bool dancing : {false, true}) {
        Unit& unit = Deploy(u"歩兵機", Side::Enemy, 1, 1);
        Deploy(u"脆弱機", Side::Npc, 3, 1);
        if (dancing)
            unit.AddCondition(u"踊り", 1);
        else
            unit.AddCondition(u"麻痺", 1);
        Act(unit);
        EXPECT_EQ(Where(unit), (Spot{1, 1}));
        EXPECT_EQ(Commands::SelectedTarget, nullptr);
        ClearUnits();
    }
}

}  // namespace
}  // namespace qel::ai_tests
