/*
 * Checks Map::SearchMoveArea on small drawn maps by reading back the tables it fills: the cost to
 * reach a square, the zone values, the price of entering and the mask of squares to end on. The
 * fixture opens a 9 by 9 map, and its helpers build a Mover, list hostile or friendly Bystanders
 * and run the search over that list. The tables are shared state of Map, so a check speaks only of
 * the latest search. The last test recomputes the costs on random maps with slow, simple passes
 * and demands equal totals.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "harness/printers.h"
#include "map/map_grid.h"
#include "map/movement_search.h"
#include "map_fixture.h"

namespace qel {
namespace {

using namespace map_tests;
using testing::ElementsAre;

/// The search never asks the units in the grid anything: markers stand for them.
class Movement : public testing::Test {
protected:
    void SetUp() override {
        LoadTestTerrain();
        OpenMap(9, 9);
    }

    // The budget is twice the speed, and a step onto plain costs 2: speed 3 gives 6, enough for
    // three plain squares.
    static Map::Mover GroundUnit(Square at, int speed) {
        Map::Mover mover;
        mover.position = at;
        mover.area = Area::Ground;
        mover.budget = speed * 2;
        mover.flags.land = true;
        return mover;
    }

    /// Deploys a unit of the other side on the square.
    Map::Bystander& Enemy(Square at) {
        Map::UnitGrid(at.x, at.y) = Marker();
        // The reference points into the vector, so adding another bystander may move the storage
        // and leave it dangling. Set the fields before calling Enemy or Friend again.
        Map::Bystander& enemy = bystanders_.emplace_back();
        enemy.position = at;
        enemy.hostile = true;
        return enemy;
    }
    Map::Bystander& Friend(Square at) {
        Map::Bystander& other = Enemy(at);
        other.hostile = false;
        return other;
    }

    int Search(const Map::Mover& mover) {
        // The mover occupies its own square, and the search must still count it. Markers are not
        // taken off again, and clearing bystanders_ does not free their squares in UnitGrid
        // either.
        Map::UnitGrid(mover.position.x, mover.position.y) = Marker();
        Map::SearchMoveArea(mover, bystanders_);
        return static_cast<int>(MaskedSquares().size());
    }

    Unit* Marker() { return reinterpret_cast<Unit*>(&markers_[placed_++ % 8]); }

    long markers_[8] = {};
    int placed_ = 0;
    std::vector<Map::Bystander> bystanders_;
};

Map::Zone PlainZone(int range = 1) { return Map::Zone{1, range}; }

TEST_F(Movement, AnEnemyAndItsZoneOfControlCutTheReachOfAGroundUnit) {
    EXPECT_EQ(Search(GroundUnit({5, 5}, 3)), 25);
    EXPECT_EQ(Map::TotalMoveCost(5, 2), 6);
    EXPECT_EQ(Map::TotalMoveCost(5, 1), 8);  // counted beyond the budget, but out of the area
    EXPECT_EQ(Map::MaskData(5, 1), Map::kOutOfArea);

    Map::Bystander& enemy = Enemy({6, 5});
    // Three squares go: the enemy's own, and (7, 5) and (8, 5) behind it. The way round to (7, 5)
    // takes four steps, 8 against a budget of 6.
    EXPECT_EQ(Search(GroundUnit({5, 5}, 3)), 22);

    enemy.zone = PlainZone();  // what the option ＺＯＣ gives every hostile unit
    // The zone covers (6, 4) and (6, 6), which may be entered but not left, so (7, 4) and (7, 6)
    // drop out as well.
    EXPECT_EQ(Search(GroundUnit({5, 5}, 3)), 20);
    EXPECT_THAT(MaskPicture(), ElementsAre(u".........", u"....o....", u"...ooo...", u"..oooo...", u".oooo....",
                                           u"..oooo...", u"...ooo...", u"....o....", u"........."));
}

TEST_F(Movement, AZoneIsEnteredButNotLeftAfterTheFirstStep) {
    Enemy({5, 3}).zone = PlainZone();
    Search(GroundUnit({5, 5}, 4));
    EXPECT_EQ(Map::PointInZOC(5, 4), 1);
    EXPECT_EQ(Map::TotalMoveCost(5, 4), 2);  // inside the zone
    EXPECT_EQ(Map::TotalMoveCost(4, 4), 4);
    EXPECT_EQ(Map::TotalMoveCost(4, 3), 6);   // entered from (4, 4), outside the zone
    // The detour runs (4, 5), (4, 4), (3, 4), (3, 3), (3, 2), (4, 2): six steps at 2. That is over
    // the budget of 8 but still recorded.
    EXPECT_EQ(Map::TotalMoveCost(4, 2), 12);  // not through (4, 3) but around the zone

    // Standing in a zone does not hold the unit on its first step.
    bystanders_.clear();
    Enemy({6, 5}).zone = PlainZone();
    Search(GroundUnit({5, 5}, 2));
    EXPECT_EQ(Map::TotalMoveCost(4, 5), 2);
    EXPECT_EQ(Map::TotalMoveCost(3, 5), 4);
}

TEST_F(Movement, CancellationsAndZonesTakeEffectInRosterOrder) {
    // A friend's cancellation of level 3 weakens zones of strength 10,000 but never lifts them.
    Enemy({3, 3}).zone = Map::Zone{10'000, 1};
    Map::Bystander& helper = Friend({5, 3});
    helper.cancelStrength = 3;
    helper.cancelRadius = 2;
    Enemy({7, 3}).zone = Map::Zone{10'000, 1};
    Search(GroundUnit({5, 6}, 4));
    EXPECT_EQ(Map::PointInZOC(4, 3), 10'000 - 3);
    EXPECT_EQ(Map::PointInZOC(6, 3), 10'000);  // laid after the cancellation: the larger value wins
    EXPECT_EQ(Map::PointInZOC(5, 4), -3);
    EXPECT_EQ(Map::PointInZOC(5, 1), -3);

    // A cancellation laid first keeps out weaker zones, but not stronger ones.
    bystanders_.clear();
    Map::Bystander& first = Friend({5, 3});
    first.cancelStrength = 3;
    first.cancelRadius = 1;
    Enemy({4, 2}).zone = Map::Zone{3, 1};
    Enemy({6, 2}).zone = Map::Zone{4, 1};
    Search(GroundUnit({5, 6}, 4));
    // A zone of strength 3 only equals the cancellation and does not replace it; strength 4
    // exceeds it and is stored whole, not reduced to 1.
    EXPECT_EQ(Map::PointInZOC(4, 3), -3);
    EXPECT_EQ(Map::PointInZOC(6, 3), 4);
}

TEST_F(Movement, ZonesTakeTheirShapeAndReach) {
    // Strength 5, reach 2 and both line flags: a cross of nine squares instead of a filled
    // diamond, so (4, 4) stays free.
    Map::Zone lines{5, 2, true, true};
    Enemy({5, 5}).zone = lines;
    Search(GroundUnit({1, 1}, 8));
    std::vector<Square> zone;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (Map::PointInZOC(x, y) > 0) zone.push_back({x, y});
        }
    }
    EXPECT_THAT(zone, ElementsAre(Square{3, 5}, Square{4, 5}, Square{5, 3}, Square{5, 4}, Square{5, 5}, Square{5, 6},
                                  Square{5, 7}, Square{6, 5}, Square{7, 5}));
    // A zone too far away for the budget is not laid.
    bystanders_.clear();
    Enemy({9, 9}).zone = PlainZone();
    Search(GroundUnit({1, 1}, 3));
    EXPECT_EQ(Map::PointInZOC(9, 8), 0);
}

TEST_F(Movement, StoppingTerrainEndsAMoveUnlessJumping) {
    DrawMap({u".........", u".........", u".........", u".........", u"....s....", u".........", u".........",
             u".........", u"........."});
    Search(GroundUnit({5, 7}, 4));
    // Stopping terrain shows up in the same table as the zones and works like one: the square can
    // be entered but not crossed.
    EXPECT_EQ(Map::PointInZOC(5, 5), Map::kMoveStop);
    EXPECT_EQ(Map::TotalMoveCost(5, 5), 4);
    EXPECT_EQ(Map::TotalMoveCost(5, 4), 10);  // around, not through

    Map::Mover jumper = GroundUnit({5, 7}, 4);
    jumper.byJump = true;
    Search(jumper);
    EXPECT_EQ(Map::PointInZOC(5, 5), 0);
    EXPECT_EQ(Map::TotalMoveCost(5, 4), 6);
}

TEST_F(Movement, TerrainCostsFollowTheAreaAndTheMovementTypes) {
    DrawMap({u"f~=^*#d"});
    struct Case {
        const char* what;
        Area area;
        Map::MovementFlags flags;
        bool hover;
        int forest, sea, deep, sky, space, wall, desert;
    };
    constexpr int X = Map::kUnreachable;
    Map::MovementFlags land;
    land.land = true;
    // The further sets of flags build on land. Here water opens both sea and deep water, while
    // swim opens only the deep.
    Map::MovementFlags amphibious = land;
    amphibious.water = true;
    Map::MovementFlags swimmer = land;
    swimmer.swim = true;
    Map::MovementFlags flyer = land;
    flyer.air = true;
    flyer.airOrSpace = true;
    const Case cases[] = {
        {"walker", Area::Ground, land, false, 4, X, X, X, X, 1000, 6},
        {"amphibian", Area::Ground, amphibious, false, 4, 2, 2, X, X, 1000, 6},
        {"swimmer", Area::Ground, swimmer, false, 4, X, 2, X, X, 1000, 6},
        {"hover", Area::Ground, land, true, 4, X, X, X, X, 1000, 2},
        {"flyer", Area::Air, flyer, false, 2, 2, 2, 2, X, 2, 2},
        {"underground", Area::Underground, land, false, 2, X, X, X, X, 2, 2},
    };
    for (const Case& c : cases) {
        Map::Mover mover;
        mover.position = {1, 1};
        mover.area = c.area;
        mover.budget = 20;
        mover.flags = c.flags;
        mover.hover = c.hover;
        Map::SearchMoveArea(mover, {});
        const Map::Table<int>& cost = Map::LastEnterCost();
        EXPECT_THAT(
            (std::vector<int>{cost(1, 1), cost(2, 1), cost(3, 1), cost(4, 1), cost(5, 1), cost(6, 1), cost(7, 1)}),
            ElementsAre(c.forest, c.sea, c.deep, c.sky, c.space, c.wall, c.desert))
            << c.what;
    }
}

TEST_F(Movement, TerrainListsAndRailsNarrowTheWay) {
    DrawMap({u".rrr.", u"..f..", u"....."});
    Map::Mover rails = GroundUnit({2, 1}, 5);
    rails.rails = true;
    Search(rails);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{2, 1}, Square{3, 1}, Square{4, 1}));

    Map::Mover restricted = GroundUnit({1, 3}, 2);
    restricted.limits.restricted = true;
    // Plain stands in both lists: the first shuts out every other terrain and the second shuts out
    // plain, which leaves the start alone.
    restricted.limits.allowed = {u"平地"};
    restricted.limits.forbids = true;
    restricted.limits.forbidden = {u"平地"};
    Map::UnitGrid(2, 1) = nullptr;
    Search(restricted);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{1, 3}));

    Map::Mover adapted = GroundUnit({2, 3}, 1);
    adapted.adaption = {u"森林"};
    Search(adapted);
    // One plain step and one forest step at 2 each. Without the adaption the forest would cost 4
    // and the total would be 6.
    EXPECT_EQ(Map::TotalMoveCost(3, 2), 4);  // the forest costs one step, like the plain
}

TEST_F(Movement, AJumpOrAPhasingMoveEndsOnlyWhereTheUnitCanStand) {
    DrawMap({u"..~~~..", u"..#=#..", u"..~~~.."});
    Map::Mover jumper = GroundUnit({1, 2}, 2);
    jumper.byJump = true;
    Enemy({2, 2});
    Search(jumper);
    EXPECT_EQ(Map::TotalMoveCost(2, 2), Map::kUnreachable);  // a hostile unit is never passed
    EXPECT_EQ(Map::MaskData(3, 1), Map::kOutOfArea);         // water: no place to land
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{1, 1}, Square{1, 2}, Square{1, 3}, Square{2, 1}, Square{2, 3}));

    bystanders_.clear();
    Map::UnitGrid(2, 2) = nullptr;
    Map::Mover ghost = GroundUnit({1, 2}, 6);
    ghost.phasing = true;
    ghost.limits.forbidden = {u"壁"};
    Search(ghost);
    // (2, 2), the wall at (3, 2) and the deep water at (4, 2) cost 2 each. Going on to (6, 2)
    // makes 10 of the 12.
    EXPECT_EQ(Map::TotalMoveCost(4, 2), 6);  // through the wall
    EXPECT_EQ(Map::MaskData(3, 2), Map::kOutOfArea);
    EXPECT_EQ(Map::MaskData(4, 2), Map::kOutOfArea);
    EXPECT_EQ(Map::MaskData(6, 2), Map::kInArea);
}

TEST_F(Movement, NoBudgetLeavesTheUnitOnItsSquare) {
    Map::Mover stuck = GroundUnit({5, 5}, 0);
    EXPECT_EQ(Search(stuck), 1);
    stuck.budget = -3;  // a second move after spending more than the speed
    EXPECT_EQ(Search(stuck), 1);

    Map::Mover offTheMap = GroundUnit({0, 12}, 3);  // a stale square
    // Called directly, because Search would first write a marker into UnitGrid at (0, 12), a
    // square that a 9 by 9 map does not have.
    Map::SearchMoveArea(offTheMap, bystanders_);
    EXPECT_TRUE(MaskedSquares().empty());
    EXPECT_EQ(Map::TotalMoveCost(0, 0), Map::kUnreachable);
}

// The passes as written: whole tables copied and every square visited in every pass.
void PlainPasses(Square start, int budget, Map::Table<int>& total) {
    const Map::Table<int>& cost = Map::LastEnterCost();
    // The border of one square on each side stays unreachable, so the neighbours of edge squares
    // can be read without a check.
    total.Reset(0, Map::MapWidth + 1, 0, Map::MapHeight + 1, Map::kUnreachable);
    total(start.x, start.y) = 0;
    for (int j = 1; j <= budget; ++j) {
        // A pass must read the totals of the pass before. Reading total itself would let a way
        // grow by several steps at once, depending on the order of the loops.
        const Map::Table<int> previous = total;
        for (int x = 1; x <= Map::MapWidth; ++x) {
            for (int y = 1; y <= Map::MapHeight; ++y) {
                if (std::abs(x - start.x) > j || std::abs(y - start.y) > j) continue;
                int least = previous(x, y);
                for (const Square step : kNeighbourSteps) {
                    const Square n{x + step.x, y + step.y};
                    // The charge falls on leaving a zone, hence the look at the neighbour n and
                    // not at (x, y). In the first pass the only square to come from is the start,
                    // which is left freely.
                    const int penalty = j >= 2 && Map::PointInZOC(n.x, n.y) > 0 ? 10'000 : 0;
                    least = std::min(least, previous(n.x, n.y) + penalty);
                }
                total(x, y) = std::min(least + cost(x, y), previous(x, y));
            }
        }
    }
}

TEST_F(Movement, TheFastSearchAgreesWithThePlainPassesOnRandomMaps) {
    std::mt19937 random{20260};
    for (int round = 0; round < 30; ++round) {
        const int width = 10 + static_cast<int>(random() % 41);
        const int height = 10 + static_cast<int>(random() % 41);
        Map::SetMapSize(width, height);
        for (int x = 1; x <= width; ++x) {
            for (int y = 1; y <= height; ++y) Map::MapData(x, y).terrain = static_cast<int>(random() % 12);
        }
        bystanders_.clear();
        // Seven bystanders and the mover use exactly the eight markers, so no address is handed
        // out twice in a round.
        placed_ = 0;
        for (int i = 0; i < 7; ++i) {
            Map::Bystander& other =
                Enemy({1 + static_cast<int>(random() % width), 1 + static_cast<int>(random() % height)});
            other.hostile = random() % 3 != 0;
            if (other.hostile && random() % 2 == 0)
                other.zone = Map::Zone{1 + static_cast<int>(random() % 3), 1 + static_cast<int>(random() % 2)};
            if (!other.hostile) {
                other.cancelStrength = static_cast<int>(random() % 3);
                other.cancelRadius = 1;
            }
        }
        Map::Mover mover = GroundUnit({1 + static_cast<int>(random() % width), 1 + static_cast<int>(random() % height)},
                                      1 + static_cast<int>(random() % 10));
        mover.flags.water = random() % 2 == 0;
        mover.byJump = random() % 5 == 0;
        Search(mover);

        Map::Table<int> plain;
        PlainPasses(mover.position, mover.budget, plain);
        for (int x = 0; x <= width + 1; ++x) {
            for (int y = 0; y <= height + 1; ++y) {
                ASSERT_EQ(Map::TotalMoveCost(x, y), plain(x, y)) << "round " << round << " at " << x << ", " << y;
            }
        }
        // A jumper also needs a square it can land on, which the totals do not tell, so only its
        // costs are compared.
        if (mover.byJump) continue;
        for (int x = 1; x <= width; ++x) {
            for (int y = 1; y <= height; ++y) {
                const bool own = Square{x, y} == mover.position;
                const bool reached = plain(x, y) <= mover.budget && Map::UnitGrid(x, y) == nullptr;
                ASSERT_EQ(Map::MaskData(x, y) == Map::kInArea, own || reached) << "round " << round;
            }
        }
    }
}

}  // namespace
}  // namespace qel
