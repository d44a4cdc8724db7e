// Whom a computer unit attacks and from where: destruction first, then the damage it can do,
// with the shrewd pilot's preferences, the square with the best ground, and the chase.
#include <gtest/gtest.h>

#include "ai/com.h"
#include "ai_fixture.h"
#include "map/map_grid.h"
#include "spot.h"
#include "units/pilot.h"
#include "units/selection.h"

namespace qel::ai_tests {
namespace {

using TargetSearch = AiWorld;

Text TargetName() { return Commands::SelectedTarget ? Commands::SelectedTarget->MainPilot()->Name() : Text{u"-"}; }

TEST_F(TargetSearch, AUnitItCanDestroyWinsOverOneItCanOnlyDamage) {
    Unit& actor = Deploy(u"歩兵機", Side::Enemy, 5, 5);
    Deploy(u"歩兵機", Side::Npc, 5, 3, u"隊長");
    Deploy(u"脆弱機", Side::Npc, 5, 8, u"姫");
    Act(actor);
    EXPECT_EQ(TargetName(), u"姫");
    EXPECT_EQ(Where(actor), (Spot{5, 7}));
}

TEST_F(TargetSearch, AShrewdPilotGoesForTheCommanderFirst) {
    struct Case {
        TextView pilot;
        TextView expected;
    };
    // Two equally sturdy targets: the last one found wins unless the pilot reads the battle.
    const Case cases[] = {{u"兵(ザコ)", u"隊長"}, {u"策士(ザコ)", u"指揮官"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "actor " << Text{c.pilot}.size());
        Unit& actor = Deploy(u"歩兵機", Side::Enemy, 5, 5, c.pilot);
        Deploy(u"歩兵機", Side::Npc, 5, 3, u"指揮官(ザコ)");
        Deploy(u"歩兵機", Side::Npc, 5, 7, u"隊長");
        Act(actor);
        const Text name = TargetName();
        EXPECT_EQ(name.substr(0, c.expected.size()), c.expected);
        ClearUnits();
    }
}

TEST_F(TargetSearch, AShrewdPilotCountsAGuardedTargetAsOneItCannotDestroy) {
    struct Case {
        TextView pilot;
        TextView expected;
    };
    // Of two targets equally easy to destroy the first stays, unless an ally guards it.
    const Case cases[] = {{u"兵(ザコ)", u"隊長"}, {u"策士(ザコ)", u"姫"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "actor " << Text{c.pilot}.size());
        Unit& actor = Deploy(u"歩兵機", Side::Enemy, 5, 5, c.pilot);
        Deploy(u"脆弱機", Side::Npc, 5, 3, u"隊長");
        Deploy(u"歩兵機", Side::Npc, 5, 2, u"護衛");
        Deploy(u"脆弱機", Side::Npc, 5, 7, u"姫");
        Act(actor);
        EXPECT_EQ(TargetName(), c.expected);
        ClearUnits();
    }
}

TEST_F(TargetSearch, AStealthyUnitFourSquaresAwayIsNeitherAttackedNorChased) {
    Unit& actor = Deploy(u"歩兵機", Side::Enemy, 1, 1);
    Deploy(u"隠密機", Side::Npc, 3, 3);
    Act(actor);
    EXPECT_EQ(Where(actor), (Spot{1, 1}));
    EXPECT_EQ(Commands::SelectedTarget, nullptr);
    EXPECT_EQ(COM::DistanceToNearestEnemy(actor), 1000);
}

// The level is a distance in squares, not rounded: at level 1.5 the unit is seen one square away,
// not two.
TEST_F(TargetSearch, AStealthLevelIsTheFarthestDistanceAtWhichTheUnitIsSeen) {
    struct Case {
        int y;
        int distance;
    };
    for (const Case c : {Case{2, 1}, Case{3, 1000}}) {
        Unit& actor = Deploy(u"歩兵機", Side::Enemy, 1, 1);
        Deploy(u"薄隠密機", Side::Npc, 1, c.y);
        EXPECT_EQ(COM::DistanceToNearestEnemy(actor), c.distance) << c.y;
        ClearUnits();
    }
}

TEST_F(TargetSearch, TheFiringSquareHasTheBestGroundAndAvoidsWaterItCannotEnter) {
    struct Case {
        TextView unit;
        Spot expected;
    };
    // Around the target at (3, 3): forest on the left, sea on the right. A flyer cares for
    // neither and stays where it can already strike.
    const Case cases[] = {{u"歩兵機", {2, 3}}, {u"水陸機", {4, 3}}, {u"飛行機", {3, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.expected);
        DrawMap({u"......", u"......", u".f.~..", u"......", u"......"});
        Unit& actor = Deploy(c.unit, Side::Enemy, 3, 2);
        if (c.unit == u"飛行機") actor.Area = Area::Air;
        Deploy(u"脆弱機", Side::Npc, 3, 3);
        Act(actor);
        EXPECT_EQ(Where(actor), c.expected);
        ClearUnits();
    }
}

TEST_F(TargetSearch, WithNoTargetInReachTheNearestEnemyIsChasedOnce) {
    Unit& actor = Deploy(u"歩兵機", Side::Enemy, 1, 1);
    Deploy(u"歩兵機", Side::Npc, 10, 1);
    Deploy(u"歩兵機", Side::Npc, 10, 10);
    EXPECT_EQ(COM::DistanceToNearestEnemy(actor), 9);
    Act(actor);
    EXPECT_EQ(Where(actor), (Spot{4, 1}));
}

}  // namespace
}  // namespace qel::ai_tests
