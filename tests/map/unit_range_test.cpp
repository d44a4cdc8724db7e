// The movement range as the units themselves describe it: their sides, their zone features and
// the conditions and commands that change the budget.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "map/movement_range.h"
#include "unit_world.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

using namespace map_tests;
using testing::ElementsAre;

using UnitRange = UnitWorld;

// Runs a fresh search and counts the squares to end on, the unit's own included. The tables stay
// filled, so costs and zones read afterwards belong to this unit.
int AreaOf(Unit& unit, bool byJump = false) {
    Map::AreaInSpeed(unit, byJump);
    return static_cast<int>(MaskedSquares().size());
}

TEST_F(UnitRange, AnEnemyAndTheOptionOfZonesCutTheReachOfAGroundUnit) {
    Unit& soldier = Deploy(u"歩兵", 5, 5);
    EXPECT_EQ(AreaOf(soldier), 25);
    Deploy(u"歩兵", 6, 5, Side::Enemy);
    EXPECT_EQ(AreaOf(soldier), 22);
    DefineOption(u"ＺＯＣ");
    // The option is set after both units are deployed and still counts, because the search looks
    // it up when it runs.
    EXPECT_EQ(AreaOf(soldier), 20);
    EXPECT_EQ(Map::PointInZOC(6, 4), 1) << "the option gives every hostile unit a zone of strength 1";
}

TEST_F(UnitRange, OnlyUnitsOfAnotherSideBlockTheWay) {
    struct Case {
        Side mover;
        Side other;
        bool blocks;
    };
    const Case cases[] = {
        {Side::Ally, Side::Npc, false},    {Side::Npc, Side::Ally, false},     {Side::Ally, Side::Enemy, true},
        {Side::Ally, Side::Neutral, true}, {Side::Enemy, Side::Neutral, true}, {Side::Enemy, Side::Enemy, false},
    };
    for (const Case& c : cases) {
        ClearUnits();
        Unit& mover = Deploy(u"歩兵", 5, 5, c.mover);
        Deploy(u"歩兵", 6, 5, c.other);
        Map::AreaInSpeed(mover, false);
        const auto message = testing::Message() << ToUtf8(ToWord(c.mover)) << " past " << ToUtf8(ToWord(c.other));
        // Straight through (6, 5) is two steps, 4. With that square blocked the way goes over (5,
        // 4), (6, 4) and (7, 4): four steps, 8.
        EXPECT_EQ(Map::TotalMoveCost(7, 5), c.blocks ? 8 : 4) << message;
        EXPECT_EQ(Map::TotalMoveCost(6, 5) >= Map::kUnreachable, c.blocks) << message;
        EXPECT_EQ(Map::MaskData(6, 5), Map::kOutOfArea) << "nobody ends on a stranger: " << message;
    }
}

TEST_F(UnitRange, AZoneFollowsItsLevelAndWhatTheMoverCancels) {
    // A cancellation carried by the mover itself is all or nothing in these cases: the zone is
    // left whole or is gone, not reduced by a difference.
    struct Case {
        TextView owner;
        TextView mover;
        int zone;  // on the square above the owner
    };
    const Case cases[] = {
        {u"弱陣機", u"歩兵", 3},
        {u"弱陣機", u"半突破機", 3},  // a weaker cancellation leaves it
        {u"弱陣機", u"突破機", 0},
        {u"重戦車", u"突破機", 10'000},  // a zone without a level is of the greatest strength
        {u"歩兵", u"歩兵", 0},           // no feature, no option: no zone
    };
    for (const Case& c : cases) {
        ClearUnits();
        Unit& mover = Deploy(c.mover, 2, 5);
        Deploy(c.owner, 6, 5, Side::Enemy);
        Map::AreaInSpeed(mover, false);
        EXPECT_EQ(Map::PointInZOC(6, 4), c.zone) << ToUtf8(c.owner) << " against " << ToUtf8(c.mover);
    }
}

TEST_F(UnitRange, ANeighbourCancelsAZoneUnlessAFriendOfTheOwnerHidesIt) {
    Unit& mover = Deploy(u"歩兵", 2, 5);
    Deploy(u"弱陣機", 6, 5, Side::Enemy);
    Unit& guard = Deploy(u"護衛機", 6, 6);
    // The guard stands right below the owner and is on the mover's side, so even (6, 4), on the
    // owner's far side, is free of the zone.
    Map::AreaInSpeed(mover, false);
    EXPECT_EQ(Map::PointInZOC(6, 4), 0);

    // The owner's friend above it ends the look down the column before the guard is reached.
    Deploy(u"歩兵", 6, 4, Side::Enemy);
    Map::AreaInSpeed(mover, false);
    EXPECT_EQ(Map::PointInZOC(5, 5), 3);

    // From the right, the guard is seen again.
    Map::ClearUnitAtPoint(6, 6, guard);
    guard.StandBy(7, 5);
    // The last check means something only if the guard really stands at (7, 5), so the test stops
    // here if StandBy put it elsewhere.
    ASSERT_EQ(guard.X, 7);
    Map::AreaInSpeed(mover, false);
    EXPECT_EQ(Map::PointInZOC(5, 5), 0);
}

TEST_F(UnitRange, TheDataOfTheFeaturesShapesZonesAndCancellations) {
    Unit& mover = Deploy(u"歩兵", 3, 7);
    Deploy(u"横陣機", 5, 3, Side::Enemy);  // a horizontal line of reach 2, strength 3
    Map::AreaInSpeed(mover, false);
    std::vector<Square> zone;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (Map::PointInZOC(x, y) > 0) zone.push_back({x, y});
        }
    }
    EXPECT_THAT(zone, ElementsAre(Square{3, 3}, Square{4, 3}, Square{5, 3}, Square{6, 3}, Square{7, 3}));

    // A friend's wide cancellation of level 3 and radius 2 lifts it around the friend.
    Deploy(u"解除機", 7, 4);
    Map::AreaInSpeed(mover, false);
    // (7, 3) is one square from the friend at (7, 4) and (6, 3) is two, so both lose 3 of 3. (4,
    // 3) is four away and keeps its value, and (7, 6), with no zone to lift, goes to -3.
    EXPECT_EQ(Map::PointInZOC(7, 3), 0);
    EXPECT_EQ(Map::PointInZOC(6, 3), 0);
    EXPECT_EQ(Map::PointInZOC(4, 3), 3) << "beyond the radius";
    EXPECT_EQ(Map::PointInZOC(7, 6), -3);
}

TEST_F(UnitRange, ConditionsAndASecondMoveSetTheBudget) {
    Unit& soldier = Deploy(u"歩兵", 5, 5);
    Commands::SelectedCommand = u"再移動";
    // Speed 3 gives a budget of 6; less the 4 already spent that leaves 2, one plain step and so
    // five squares with the start.
    Commands::SelectedUnitMoveCost = 4;
    EXPECT_EQ(AreaOf(soldier), 5) << "what the first move left: one step";
    Commands::SelectedCommand = u"移動";
    EXPECT_EQ(AreaOf(soldier), 25) << "only a second move is charged";

    soldier.AddCondition(u"移動不能", 1);
    EXPECT_EQ(AreaOf(soldier), 1);
    EXPECT_EQ(Map::MaskData(5, 5), Map::kInArea);
}

TEST_F(UnitRange, AJumpAddsItsLevelAndPassesZonesButNotEnemies) {
    Unit& jumper = Deploy(u"跳躍機", 5, 5);  // speed 2, jump level 1
    // Speed 2 covers 13 squares; the jump level raises it to 3 and the area to 25.
    EXPECT_EQ(AreaOf(jumper), 13);
    EXPECT_EQ(AreaOf(jumper, true), 25);

    Deploy(u"重戦車", 5, 4, Side::Enemy);
    Map::AreaInSpeed(jumper, true);
    EXPECT_EQ(Map::PointInZOC(4, 4), 0) << "a jump ignores zones";
    EXPECT_GE(Map::TotalMoveCost(5, 4), Map::kUnreachable) << "but never lands on an enemy";
    // The way over (4, 5), (4, 4) and (4, 3) takes four steps. The 8 exceeds the budget of 6 but
    // is kept in the table.
    EXPECT_EQ(Map::TotalMoveCost(5, 3), 8) << "around it";
}

TEST_F(UnitRange, AUnitThatSlipsThroughIgnoresEveryUnit) {
    Unit& ghost = Deploy(u"幽体機", 5, 5);
    Deploy(u"重戦車", 6, 5, Side::Enemy);
    Map::AreaInSpeed(ghost, false);
    EXPECT_EQ(Map::TotalMoveCost(6, 5), 2);
    EXPECT_EQ(Map::TotalMoveCost(7, 5), 4);
    EXPECT_EQ(Map::PointInZOC(6, 4), 0);
    EXPECT_EQ(Map::MaskData(6, 5), Map::kOutOfArea) << "it still cannot end on the enemy";
}

TEST_F(UnitRange, EveryTerrainAdaptionCapsTheCostAndOneWithoutTerrainEndsTheProgram) {
    DrawMap({u".....", u".fff.", u".ddd.", u"....."});
    Unit& walker = Deploy(u"二重適応機", 1, 1);
    Map::AreaInSpeed(walker, false);
    // One plain step and one forest step at 2 each; the ordinary soldier below pays 4 for the
    // forest, which makes 6.
    EXPECT_EQ(Map::TotalMoveCost(2, 2), 4);  // forest at the price of plain
    EXPECT_EQ(Map::TotalMoveCost(2, 3), 6);  // and desert too
    Unit& plain = Deploy(u"歩兵", 5, 1);
    Map::AreaInSpeed(plain, false);
    EXPECT_EQ(Map::TotalMoveCost(4, 2), 6);

    Unit& broken = Deploy(u"欠陥適応機", 1, 4);
    StartOffscreen();
    Text shown;
    // The error window opens inside AreaInSpeed, so its answer has to be in place before the call;
    // the window's text is kept for the check after it.
    ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
    EXPECT_THROW(Map::AreaInSpeed(broken, false), ProgramExit);
    EXPECT_EQ(shown, u"ユニット「欠陥適応機」の地形適応能力に対応地形が指定されていません");
}

}  // namespace
}  // namespace qel
