// What the searches read of a unit: its movement types and lists, and for the retreat, every
// hostile unit of the roster.
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "map/map_grid.h"
#include "map/movement_range.h"
#include "map/movement_rules.h"
#include "map/routes.h"
#include "unit_world.h"
#include "units/unit.h"

namespace qel {
namespace {

using namespace map_tests;

using UnitSearches = UnitWorld;

TEST_F(UnitSearches, MovementTypesComeFromTheDefinitionAndTheFeatures) {
    struct Case {
        TextView unit;
        bool land, water, air, airOrSpace, underwater, space, surface;
    };
    const Case cases[] = {
        {u"歩兵", true, false, false, false, true, true, false},
        {u"飛行機", true, false, true, true, true, true, false},
        {u"潜水艇", true, false, false, false, true, false, false},  // adaption AAA-: not in space
    };
    for (const Case& c : cases) {
        const Map::MovementFlags flags = Map::ReadMovementFlags(Make(c.unit));
        const auto name = ToUtf8(c.unit);
        EXPECT_EQ(flags.land, c.land) << name;
        EXPECT_EQ(flags.water, c.water) << name;
        EXPECT_EQ(flags.air, c.air) << name;
        EXPECT_EQ(flags.airOrSpace, c.airOrSpace) << name;
        EXPECT_EQ(flags.underwater, c.underwater) << name;
        EXPECT_EQ(flags.space, c.space) << name;
        EXPECT_EQ(flags.surface, c.surface) << name;
    }
}

TEST_F(UnitSearches, TerrainListsAreReadOnlyWhereTheyHold) {
    Unit& walker = Make(u"平地限定機");
    walker.Area = Area::Ground;
    const Map::TerrainLimits onGround = Map::ReadTerrainLimits(walker);
    EXPECT_TRUE(onGround.restricted);
    EXPECT_THAT(onGround.allowed, testing::ElementsAre(u"平地"));
    for (const Area area : {Area::Air, Area::Underground}) {
        walker.Area = area;
        EXPECT_FALSE(Map::ReadTerrainLimits(walker).restricted) << ToUtf8(ToWord(area));
    }
    EXPECT_THAT(Map::TerrainAdaptionList(Make(u"二重適応機")), testing::ElementsAre(u"砂漠", u"森林"));
}

TEST_F(UnitSearches, TheNearestSquareToTheGoalGoesRoundDeepWaterOnlyForAUnitThatCannotCrossIt) {
    // The unit may reach the first two columns; the goal lies beyond a strip of deep sea.
    DrawMap({u"..=..", u"..=..", u"....."});
    const auto nearest = [](Unit& unit) {
        Map::MaskData.Fill(Map::kOutOfArea);
        for (int x = 1; x <= 2; ++x) {
            for (int y = 1; y <= 3; ++y) Map::MaskData(x, y) = Map::kInArea;
        }
        return Map::SearchNearestPoint(unit, 5, 1);
    };
    Unit& walker = Deploy(u"歩兵", 1, 1);
    EXPECT_EQ(nearest(walker), (Square{2, 3})) << "the way round along the bottom row";

    Map::ClearUnitAtPoint(1, 1, walker);
    Unit& flyer = Deploy(u"飛行機", 1, 1);
    ASSERT_EQ(flyer.Area, Area::Air);
    EXPECT_EQ(nearest(flyer), (Square{2, 1})) << "straight over the sea";

    // A goal off the map is taken at its edge.
    EXPECT_EQ(Map::SearchNearestPoint(flyer, 40, -3), (Square{2, 1}));
}

TEST_F(UnitSearches, TheSafestSquareIsFarFromEveryHostileUnitOfTheRosterOnTheMapOrNot) {
    Unit& mover = Deploy(u"歩兵", 5, 5);
    Deploy(u"歩兵", 1, 1, Side::Enemy);
    Deploy(u"歩兵", 9, 1);  // a friend counts for nothing
    Map::AreaInSpeed(mover, false);
    EXPECT_EQ(Map::SearchSafetyPoint(mover, {5, 5}), (Square{6, 7}));

    Unit& away = Make(u"歩兵", Side::Enemy);  // waiting off the map, where it was last
    away.X = 9;
    away.Y = 9;
    EXPECT_EQ(Map::SearchSafetyPoint(mover, {5, 5}), (Square{4, 6}));
}

}  // namespace
}  // namespace qel
