// A computer unit on the move: teleports and jumps and what they cost, a confused unit's wander,
// the second move that ends the action, and the edge of the map.
#include <gtest/gtest.h>

#include <vector>

#include "ai/action_steps.h"
#include "ai_fixture.h"
#include "base/dice.h"
#include "spot.h"
#include "units/selection.h"

namespace qel::ai_tests {
namespace {

using Moving = AiWorld;

TEST_F(Moving, ATeleportIsPaidForWhileMoreThanHalfTheENIsLeftAndEvenWhenNotMade) {
    struct Case {
        int en;
        TextView mode;
        int enAfter;
        bool moves;
    };
    // The feature's cost is 30 EN of 100: at 60 EN the unit walks instead. A unit already on its
    // square teleports nowhere but has paid.
    const Case cases[] = {{100, u"9 9", 70, true}, {60, u"9 9", 60, true}, {100, u"1 1", 70, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "EN " << c.en << ", moves " << c.moves);
        Unit& unit = Deploy(u"瞬間機", Side::Enemy, 1, 1);
        unit.SetEN(c.en);
        unit.SetMode(c.mode);
        Act(unit);
        EXPECT_EQ(unit.EN(), c.enAfter);
        EXPECT_EQ(Where(unit) != (Spot{1, 1}), c.moves);
        if (c.moves) {
            EXPECT_EQ(Commands::SelectedUnitMoveCost == 1000, c.enAfter == 70);
        }
        ClearUnits();
    }
}

TEST_F(Moving, AFlyingUnitNeverJumps) {
    for (const bool flying : {false, true}) {
        SCOPED_TRACE(testing::Message() << "flying " << flying);
        Unit& unit = Deploy(u"跳空機", Side::Enemy, 1, 1);
        unit.Area = flying ? Area::Air : Area::Ground;
        unit.SetMode(u"9 1");
        Act(unit);
        EXPECT_EQ(Commands::SelectedUnitMoveCost == 1000, !flying);
        ClearUnits();
    }
}

TEST_F(Moving, NearAnEnemyTheUnitPrefersGoodGroundAroundTheNearestSquare) {
    // The enemy at (9, 2) is out of reach: of the squares around the nearest point (4, 2) that
    // bring the unit nearer, the base wins.
    DrawMap({u"..B.......", u"..........", u".........."});
    Unit& unit = Deploy(u"歩兵機", Side::Enemy, 1, 2);
    Deploy(u"歩兵機", Side::Npc, 9, 2, u"姫");
    unit.SetMode(u"姫");
    Act(unit);
    EXPECT_EQ(Where(unit), (Spot{3, 1}));
}

TEST_F(Moving, AConfusedUnitWandersWhereTheDiceSay) {
    // Each of the four dice of the wander has the unit's speed + 1 sides; every other roll (whether
    // a confused unit takes another for a friend) says foe.
    std::vector<int> wander{1, 4, 1, 1};
    LoadDice([&wander](int sides) {
        if (sides != 4 || wander.empty()) return sides;
        const int face = wander.front();
        wander.erase(wander.begin());
        return face;
    });
    Unit& unit = Deploy(u"歩兵機", Side::Enemy, 5, 5);
    Deploy(u"歩兵機", Side::Npc, 10, 10);
    unit.AddCondition(u"混乱", 1);
    Act(unit);
    EXPECT_TRUE(wander.empty());
    EXPECT_EQ(Where(unit), (Spot{2, 5}));
}

TEST_F(Moving, TheSecondMoveAfterAnAttackEndsTheActionBeforeAnOrderedAttack) {
    for (const bool reMove : {false, true}) {
        SCOPED_TRACE(testing::Message() << "re-move " << reMove);
        Unit& unit = Deploy(u"歩兵機", Side::Enemy, 1, 1, u"遊撃手");
        Unit& victim = Deploy(u"脆弱機", Side::Npc, 3, 1, u"姫");
        unit.SetMode(u"姫");
        Commands::SelectedUnit = &unit;
        Commands::SelectedTarget = &victim;
        COM::ActionState state;
        state.reMove = reMove;
        state.goalX = 1;
        state.goalY = 1;
        EXPECT_EQ(COM::MoveTowardGoal(state), reMove ? COM::Step::End : COM::Step::FiringCell);
        ClearUnits();
    }
}

TEST_F(Moving, SquaresOffTheMapAreNeverConsideredNorHoldAnyone) {
    // The squares around the nearest point and the wanderer's goal lie partly off the map.
    Unit& unit = Deploy(u"歩兵機", Side::Enemy, 4, 1);
    Deploy(u"歩兵機", Side::Npc, 1, 1, u"姫");
    unit.SetMode(u"姫");
    Unit& lost = Deploy(u"歩兵機", Side::Enemy, 10, 10);
    lost.AddCondition(u"混乱", 1);
    LoadDice([](int sides) { return sides; });
    EXPECT_NO_THROW(Act(unit));
    EXPECT_EQ(std::abs(unit.X - 1) + std::abs(unit.Y - 1), 1);
    EXPECT_NO_THROW(Act(lost));
    EXPECT_EQ(Where(lost), (Spot{10, 10}));
}

}  // namespace
}  // namespace qel::ai_tests
