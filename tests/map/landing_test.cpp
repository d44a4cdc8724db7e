/*
 * Checks how a mask grows, when a wall cuts a line, and where a unit can be set down by a map
 * attack or a teleport. A lander carries all that is needed about the unit, so no real unit is
 * deployed. Marking writes the shared mask anew, which the tests then read as squares or a
 * picture. Map attacks respect walls and closed terrain, teleports do not, and a terrain
 * restriction binds both.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "map_fixture.h"

namespace qel {
namespace {

using namespace map_tests;
using testing::ElementsAre;

class Landing : public testing::Test {
protected:
    void SetUp() override { LoadTestTerrain(); }

    // A lander that may stand on land, with the rest left at its defaults; tests then change only
    // the trait they are about.
    static Map::Lander OnGround(Square at) {
        Map::Lander lander;
        lander.position = at;
        lander.area = Area::Ground;
        lander.flags.land = true;
        return lander;
    }
};

TEST_F(Landing, GrowingTheMaskAddsOneSquareEachWayPerRound) {
    OpenMap(7, 5);
    // A line from a square to itself marks just that square, which makes it a seed of one for
    // growing.
    Map::AreaInPointToPoint(1, 1, 1, 1);
    Map::GrowMask(0);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{1, 1}));
    // Two rounds reach every square within two steps, counted along rows and columns, so (3,1) and
    // (2,2) are in but (3,2) is not.
    Map::GrowMask(2);
    EXPECT_THAT(MaskPicture(), ElementsAre(u"ooo....", u"oo.....", u"o......", u".......", u"......."));
}

TEST_F(Landing, WallsStopGroundUnitsAndBarriersOnlyThem) {
    DrawMap({u"..#..", u".....", u"..+..", u"....."});
    EXPECT_TRUE(Map::IsBlockedByWall(1, 1, 5, 1, true));
    EXPECT_TRUE(Map::IsBlockedByWall(1, 3, 5, 3, false));
    // The last argument lets the line pass over barriers. The wall in the first row stops it all
    // the same.
    EXPECT_FALSE(Map::IsBlockedByWall(1, 3, 5, 3, true));
    EXPECT_FALSE(Map::IsBlockedByWall(3, 1, 3, 2, false));  // the first square is not tested
    EXPECT_TRUE(Map::IsBlockedByWall(3, 2, 3, 1, false));   // the last one is
    EXPECT_TRUE(Map::IsBlockedByWall(1, 2, 4, 1, true));    // the corner of a step counts
    EXPECT_FALSE(Map::IsBlockedByWall(2, 2, 2, 2, false));  // a line to the same square
}

TEST_F(Landing, AMapAttackSetsAUnitDownWhereItCanStandInFrontOfWalls) {
    DrawMap({u".....", u"..#..", u"~.+.x", u"....."});
    Map::Lander walker = OnGround({3, 4});
    Map::MarkLandingSquares(walker, 2, Map::LandingBy::MapAttack);
    // Beside the barrier too: the line's corner square touches it.
    EXPECT_THAT(MaskPicture(), ElementsAre(u".....", u".....", u".....", u"ooooo"));

    Map::Lander flyer = OnGround({3, 4});
    flyer.area = Area::Air;
    Map::MarkLandingSquares(flyer, 3, Map::LandingBy::MapAttack);
    // Over the barrier, beside the wall, not behind it, and never on closed terrain.
    EXPECT_THAT(MaskPicture(), ElementsAre(u".....", u".o.o.", u"oooo.", u"ooooo"));

    // Adaption by terrain name opens the closed square (5,3). Phasing opens the wall square (3,2)
    // and the square behind it, (3,1).
    flyer.adaption = {u"聖域"};
    flyer.phasing = true;
    Map::MarkLandingSquares(flyer, 3, Map::LandingBy::MapAttack);
    EXPECT_THAT(MaskPicture(), ElementsAre(u"..o..", u".ooo.", u"ooooo", u"ooooo"));
}

TEST_F(Landing, ATerrainRestrictionNarrowsLandingAndTeleportAlike) {
    DrawMap({u"..f..", u".fff.", u"....."});
    for (const Map::LandingBy by : {Map::LandingBy::MapAttack, Map::LandingBy::Teleport}) {
        // The starting square is plain, so it is left out as well; only forest within two steps
        // remains.
        Map::Lander lander = OnGround({3, 3});
        lander.limits.restricted = true;
        lander.limits.allowed = {u"森林"};
        Map::MarkLandingSquares(lander, 2, by);
        EXPECT_THAT(MaskedSquares(), ElementsAre(Square{2, 2}, Square{3, 1}, Square{3, 2}, Square{4, 2}));
    }
}

TEST_F(Landing, TeleportIgnoresWallsAndClosedTerrain) {
    DrawMap({u"..#x."});
    Map::Lander lander = OnGround({1, 1});
    // The wall at column 3 and the closed square at column 4 are marked like the plain ones, as
    // only distance counts.
    Map::MarkLandingSquares(lander, 4, Map::LandingBy::Teleport);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{1, 1}, Square{2, 1}, Square{3, 1}, Square{4, 1}, Square{5, 1}));
    Map::MarkLandingSquares(lander, 0, Map::LandingBy::Teleport);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{1, 1}));
}

}  // namespace
}  // namespace qel
