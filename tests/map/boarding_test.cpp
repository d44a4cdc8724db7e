// The occupied squares where an allied unit may still end its move: a carrier to land in, or the
// partner it combines with.
#include <gtest/gtest.h>

#include "map/map_grid.h"
#include "map/move_areas.h"
#include "map/movement_range.h"
#include "script/variables.h"
#include "unit_world.h"
#include "units/unit.h"

namespace qel {
namespace {

using namespace map_tests;

using Boarding = UnitWorld;

// Works out the mover's walking area afresh on each call, so a change to a unit made just before
// is taken into account. The mask left by an earlier call is lost.
bool MayWalkOnto(Unit& mover, Square square) {
    Map::AreaInSpeed(mover, false);
    return Map::MaskData(square.x, square.y) == Map::kInArea;
}

TEST_F(Boarding, AnAlliedUnitLandsInAnAlliedCarrierWithinItsReach) {
    Unit& soldier = Deploy(u"歩兵", 5, 5);
    Unit& carrier = Deploy(u"輸送艦", 7, 5);
    Unit& far = Deploy(u"輸送艦", 9, 9);
    EXPECT_TRUE(MayWalkOnto(soldier, {7, 5}));
    EXPECT_FALSE(MayWalkOnto(soldier, {9, 9})) << "beyond the budget";
    (void)far;

    carrier.Area = Area::Underground;
    EXPECT_FALSE(MayWalkOnto(soldier, {7, 5})) << "a carrier underground takes nobody in";
    // Back on the ground, the carrier could take a unit in again, so the refusal below comes from
    // the ship being a carrier itself.
    carrier.Area = Area::Ground;

    // Also two columns and two rows away from the carrier, with open squares between them.
    Unit& ship = Deploy(u"輸送艦", 5, 3);
    EXPECT_FALSE(MayWalkOnto(ship, {7, 5})) << "a carrier never lands in another";
}

TEST_F(Boarding, OnlyTheAllySideBoards) {
    struct Case {
        Side mover;
        Side carrier;
        bool boards;
    };
    const Case cases[] = {
        {Side::Ally, Side::Ally, true},
        {Side::Ally, Side::Npc, false},  // an ＮＰＣ carrier is a partner test, which it fails
        {Side::Npc, Side::Npc, false},
        {Side::Enemy, Side::Enemy, false},
    };
    for (const Case& c : cases) {
        // Each case uses the same two squares, so the units of the case before must go first.
        ClearUnits();
        Unit& mover = Deploy(u"歩兵", 5, 5, c.mover);
        Deploy(u"輸送艦", 6, 5, c.carrier);
        EXPECT_EQ(MayWalkOnto(mover, {6, 5}), c.boards)
            << ToUtf8(ToWord(c.mover)) << " onto " << ToUtf8(ToWord(c.carrier));
    }
}

TEST_F(Boarding, ATeleportSkipsACarrierThatTheScriptHasClosed) {
    Unit& jumper = Deploy(u"転移機", 5, 5);
    Deploy(u"輸送艦", 7, 5);
    Map::AreaInTeleport(jumper, 0);
    EXPECT_EQ(Map::MaskData(7, 5), Map::kInArea);

    // Defining the variable is enough; no value is given to it. Its name joins the carrier's name
    // and the ability that is closed.
    Expression::DefineGlobalVariable(u"Disable(輸送艦,母艦)");
    Map::AreaInTeleport(jumper, 0);
    EXPECT_EQ(Map::MaskData(7, 5), Map::kOutOfArea);
    // The same mover and carrier again, by the other route: the walking area does not heed the
    // variable, so (7,5) returns to the mask.
    Map::AreaInSpeed(jumper, false);
    EXPECT_EQ(Map::MaskData(7, 5), Map::kInArea) << "walking in is still allowed";
}

TEST_F(Boarding, APartMayMoveOntoItsPartnerWhileTheCombinedUnitCanComeIntoPlay) {
    Unit& back = Deploy(u"後パーツ", 5, 5);
    Unit& front = Deploy(u"前パーツ", 6, 5);
    EXPECT_FALSE(MayWalkOnto(back, {6, 5})) << "no combined unit in the roster yet";

    // The combined unit is made without a square. It only has to exist for the rear part to be let
    // onto the front part.
    Unit& whole = Make(u"合体後");
    EXPECT_TRUE(MayWalkOnto(back, {6, 5}));

    // A combined unit that cannot act blocks the move, and lifting the condition is needed before
    // the next state is tried on its own.
    whole.AddCondition(u"行動不能", 1);
    EXPECT_FALSE(MayWalkOnto(back, {6, 5}));
    whole.DeleteCondition(u"行動不能");

    whole.Status = UnitStatus::Discarded;
    EXPECT_FALSE(MayWalkOnto(back, {6, 5}));
    // Waiting again, the combined unit no longer stands in the way, so the refusal of (5,6) below
    // is due to the soldier not being a partner.
    whole.Status = UnitStatus::Waiting;

    // Not another unit of the same side that is no partner.
    Deploy(u"歩兵", 5, 6);
    EXPECT_FALSE(MayWalkOnto(back, {5, 6}));
    (void)front;
}

}  // namespace
}  // namespace qel
