// The areas that follow from real units: which occupied squares an area keeps for its party word,
// the widened movement area, the teleport and landing areas, and the grid of units.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "harness/printers.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "map/map_save.h"
#include "map/move_areas.h"
#include "unit_world.h"
#include "units/unit.h"

namespace qel {
namespace {

using namespace map_tests;
using testing::ElementsAre;

using UnitAreas = UnitWorld;

bool InArea(const Unit& unit) { return Map::MaskData(unit.X, unit.Y) == Map::kInArea; }

TEST_F(UnitAreas, EachPartyWordKeepsTheUnitsItIsMeantFor) {
    Unit& ally = Deploy(u"歩兵", 4, 5);
    Unit& enemy = Deploy(u"歩兵", 6, 5, Side::Enemy);
    Unit& neutral = Deploy(u"歩兵", 5, 4, Side::Neutral);
    Unit& npc = Deploy(u"歩兵", 3, 5, Side::Npc);
    Unit& sleeper = Deploy(u"歩兵", 5, 6);
    sleeper.AddCondition(u"睡眠", 2);
    struct Case {
        TextView word;
        bool ally, enemy, neutral, npc, sleeper;
    };
    // Each row says who stays in the area for its word. 敵 keeps only the enemy side, while 味方の敵
    // also takes neutral units; 空間 keeps no unit at all.
    const Case cases[] = {
        {u"味方", true, false, false, true, true},     {u"ＮＰＣ", true, false, false, true, true},
        {u"味方の敵", false, true, true, false, true},  // a helpless ally may still be hit
        {u"敵", false, true, false, false, false},     {u"敵の敵", true, false, true, true, true},
        {u"中立", false, false, true, false, false},   {u"中立の敵", true, true, false, true, true},
        {u"空間", false, false, false, false, false},  {u"全", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        Map::AreaInRange(5, 5, 2, 1, c.word);
        const auto word = ToUtf8(c.word);
        EXPECT_EQ(InArea(ally), c.ally) << word;
        EXPECT_EQ(InArea(enemy), c.enemy) << word;
        EXPECT_EQ(InArea(neutral), c.neutral) << word;
        EXPECT_EQ(InArea(npc), c.npc) << word;
        EXPECT_EQ(InArea(sleeper), c.sleeper) << word;
        EXPECT_EQ(Map::MaskData(5, 4 + 3), Map::kInArea) << "empty squares stay: " << word;
        EXPECT_EQ(Map::MaskData(5, 5), Map::kInArea) << "so does the centre: " << word;
    }

    // Unlike AreaInRange, this starts from the units alone: neither empty squares nor a centre are
    // in the result.
    Map::AreaWithUnit(u"味方");
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{3, 5}, Square{4, 5}, Square{5, 6}));
    Map::AreaWithUnit(u"敵の敵");
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{3, 5}, Square{4, 5}, Square{5, 4}, Square{5, 6}));
}

TEST_F(UnitAreas, AnAttackAfterMovingReachesAroundTheAreaButSparesAnAsleepAlly) {
    Unit& mover = Deploy(u"歩兵", 5, 5);
    Unit& sleeper = Deploy(u"歩兵", 5, 3);
    sleeper.AddCondition(u"睡眠", 2);
    Unit& berserk = Deploy(u"歩兵", 3, 5);
    berserk.AddCondition(u"暴走", 2);

    // Speed 3 on open ground covers 25 squares. The sleeper's square goes, and the berserk unit
    // blocks like a foe, which costs (3, 5) and (2, 5) behind it: 22.
    Map::AreaInMoveAction(mover, 0, u"");
    EXPECT_EQ(MaskedSquares().size(), 22u)
        << "the movement area itself: no end on the sleeper, none on or past the berserk";

    // The farthest square to end on downwards is (5, 8), three steps away, and a reach of one
    // carries to (5, 9). (6, 9) would be five squares away.
    Map::AreaInMoveAction(mover, 1, u"味方の敵");
    EXPECT_EQ(Map::MaskData(5, 9), Map::kInArea) << "four squares off: three steps and a reach of one";
    EXPECT_EQ(Map::MaskData(6, 9), Map::kOutOfArea);
    EXPECT_FALSE(InArea(sleeper)) << "unlike a weapon's plain range";
    EXPECT_TRUE(InArea(berserk));
    EXPECT_TRUE(InArea(mover));
    Map::AreaInRange(5, 5, 2, 1, u"味方の敵");
    EXPECT_TRUE(InArea(sleeper));
}

TEST_F(UnitAreas, TheTeleportRangeIsTheSpeedAndTheFeaturesLevel) {
    Unit& jumper = Deploy(u"転移機", 5, 5);  // speed 2, teleport level 1
    struct Case {
        int range;
        std::size_t squares;
    };
    // A range of 0 or -1 stands for speed plus level, here 2 + 1 = 3; a positive range replaces
    // it. A diamond of radius r holds 2r(r + 1) + 1 squares: 25 for 3, 13 for 2, 41 for 4.
    for (const Case c : {Case{0, 25}, Case{2, 13}, Case{-1, 25}, Case{4, 41}}) {
        Map::AreaInTeleport(jumper, c.range);
        EXPECT_EQ(MaskedSquares().size(), c.squares) << c.range;
    }
    Deploy(u"歩兵", 5, 4, Side::Enemy);
    Map::AreaInTeleport(jumper, 0);
    EXPECT_EQ(Map::MaskData(5, 4), Map::kOutOfArea) << "nobody teleports onto a stranger";
    EXPECT_EQ(Map::MaskData(5, 3), Map::kInArea) << "but over one";

    jumper.AddCondition(u"移動不能", 1);
    // The condition overrides even a range given by the caller.
    Map::AreaInTeleport(jumper, 3);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{5, 5}));
}

TEST_F(UnitAreas, ATerrainRestrictionHoldsOnTheGroundAndNotInTheAir) {
    DrawMap({u".f.", u"f.f", u".f."});
    Unit& walker = Deploy(u"平地限定機", 2, 2);
    ASSERT_EQ(walker.Area, Area::Air) << "a unit that flies stands in the air";
    // Set by hand because deploying put the unit in the air, where its terrain list has no effect.
    walker.Area = Area::Ground;
    Map::AreaInReachablePoint(walker, 1);
    EXPECT_THAT(MaskedSquares(), ElementsAre(Square{2, 2}));
    // The corners are plain and two squares away, so the teleport passes over the forest that
    // stopped the walk but still cannot end in it.
    Map::AreaInTeleport(walker, 2);
    EXPECT_THAT(MaskPicture(), ElementsAre(u"o.o", u".o.", u"o.o"));

    walker.Area = Area::Air;
    Map::AreaInReachablePoint(walker, 1);
    EXPECT_THAT(MaskPicture(), ElementsAre(u".o.", u"ooo", u".o."));
}

TEST_F(UnitAreas, AClosedTerrainAdmitsOnlyAUnitAdaptedToItAfterAMapAttack) {
    DrawMap({u"...", u".fx", u"..."});
    Unit& walker = Deploy(u"歩兵", 2, 2);
    Map::AreaInReachablePoint(walker, 1);
    EXPECT_EQ(Map::MaskData(3, 2), Map::kOutOfArea);
    EXPECT_EQ(Map::MaskData(2, 1), Map::kInArea);
    // No unit is passed here, so the answer concerns the terrain alone and cannot take a unit's
    // adaption into account.
    EXPECT_TRUE(Map::IsTerrainForbidden(3, 2));
    EXPECT_FALSE(Map::IsTerrainForbidden(2, 2));
}

TEST_F(UnitAreas, TheGridIsRebuiltFromTheDeployedUnits) {
    Unit& deployed = Deploy(u"歩兵", 2, 3);
    Unit& stored = Deploy(u"歩兵", 4, 4);
    stored.Status = UnitStatus::Stored;
    Unit& waiting = Make(u"歩兵");
    // Coordinates alone do not put a unit on the grid: this one was never deployed and must be
    // left out.
    waiting.X = 6;
    waiting.Y = 6;
    Map::UnitGrid.Fill(nullptr);
    // Planted after the grid is emptied, so the test fails if a rebuild only adds units without
    // clearing the old entries.
    Map::UnitGrid(7, 7) = &waiting;  // stale

    Map::RebuildUnitGrid();
    EXPECT_EQ(Map::UnitGrid(2, 3), &deployed);
    EXPECT_EQ(Map::UnitGrid(4, 4), nullptr);
    EXPECT_EQ(Map::UnitGrid(6, 6), nullptr);
    EXPECT_EQ(Map::UnitGrid(7, 7), nullptr);

    deployed.X = 12;  // off the map, as a damaged save might have it
    EXPECT_THROW(Map::RebuildUnitGrid(), RecordError);
}

}  // namespace
}  // namespace qel
