#include <gtest/gtest.h>

#include <vector>

#include "harness/printers.h"
#include "map/map_grid.h"
#include "map/movement_search.h"
#include "map/routes.h"
#include "map_fixture.h"

namespace qel {
namespace {

using namespace map_tests;
using testing::ElementsAre;

class Routes : public testing::Test {
protected:
    void SetUp() override {
        LoadTestTerrain();
        OpenMap(7, 7);
    }

    Unit* Marker() { return reinterpret_cast<Unit*>(&markers_[placed_++ % 8]); }

    void SearchFrom(Square at, int speed, std::vector<Map::Bystander> others = {}) {
        Map::Mover mover;
        mover.position = at;
        mover.area = Area::Ground;
        mover.budget = speed * 2;
        mover.flags.land = true;
        Map::UnitGrid(at.x, at.y) = Marker();
        for (const Map::Bystander& other : others) Map::UnitGrid(other.position.x, other.position.y) = Marker();
        Map::SearchMoveArea(mover, others);
    }

    static Map::Seeker Walker(Square at) {
        Map::Seeker seeker;
        seeker.position = at;
        seeker.area = Area::Ground;
        seeker.flags.land = true;
        return seeker;
    }

    long markers_[8] = {};
    int placed_ = 0;
};

TEST_F(Routes, ARouteRunsStraightAsLongAsItCan) {
    SearchFrom({2, 2}, 4);
    EXPECT_THAT(Map::SearchMoveRoute(4, 4),
                ElementsAre(Square{4, 4}, Square{4, 3}, Square{4, 2}, Square{3, 2}, Square{2, 2}));
    EXPECT_THAT(Map::SearchMoveRoute(2, 2), ElementsAre(Square{2, 2}));
    EXPECT_THAT(Map::SearchMoveRoute(0, 2), ElementsAre(Square{0, 2}));  // off the map: nowhere to go
}

TEST_F(Routes, ARouteLeavesAZoneOfControlOnlyFromItsEnds) {
    Map::Bystander enemy{{4, 3}, true, Map::Zone{1, 1}};
    SearchFrom({4, 5}, 4, {enemy});
    EXPECT_EQ(Map::PointInZOC(4, 4), 1);
    // (3, 3) is cheaper to pass, but it lies in the zone: the route goes round it.
    EXPECT_LT(Map::TotalMoveCost(3, 3), Map::TotalMoveCost(2, 2));
    EXPECT_THAT(Map::SearchMoveRoute(4, 2), ElementsAre(Square{4, 2}, Square{3, 2}, Square{2, 2}, Square{2, 3},
                                                        Square{2, 4}, Square{2, 5}, Square{3, 5}, Square{4, 5}));
}

TEST_F(Routes, TheNearestPointMinimisesTheCostToTheGoal) {
    DrawMap({u".......", u".......", u"===....", u".......", u".......", u".......", u"......."});
    SearchFrom({1, 5}, 2);
    // Deep water stops the walker: of the squares as near round it, the one nearer the goal wins.
    EXPECT_EQ(Map::NearestPoint(Walker({1, 5}), {1, 1}), (Square{2, 4}));

    Map::Seeker swimmer = Walker({1, 5});
    swimmer.flags.water = true;
    EXPECT_EQ(Map::NearestPoint(swimmer, {1, 1}), (Square{1, 4}));
    EXPECT_EQ(Map::NearestPoint(swimmer, {-5, -5}), (Square{1, 4}));  // the goal is held to the map
}

TEST_F(Routes, WithNoFreeSquareTheUnitStaysWhereItIs) {
    Map::ClearMask();
    EXPECT_EQ(Map::NearestPoint(Walker({4, 4}), {1, 1}), (Square{4, 4}));
    EXPECT_EQ(Map::SafestPoint({}, {4, 4}, {9, 9}), (Square{9, 9}));
}

TEST_F(Routes, TheSafestPointIsFarthestFromEveryHostileUnit) {
    SearchFrom({4, 4}, 2);
    const std::vector<Square> hostiles = {{7, 4}, {0, 0}};  // the second is off the map
    // (2, 4), (3, 3) and (3, 5) are five steps away; (3, 3) is the first of those nearest the unit.
    EXPECT_EQ(Map::SafestPoint(hostiles, {4, 4}, {4, 4}), (Square{3, 3}));
    // Without hostile units every square is as safe: the nearest free one wins.
    EXPECT_EQ(Map::SafestPoint({}, {4, 4}, {4, 4}), (Square{3, 4}));
}

}  // namespace
}  // namespace qel
