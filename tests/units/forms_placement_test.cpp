/*
 * Checks where units end up when they are deployed, moved, stowed in a carrier or taken off the
 * map. Most tests load the small map, put units on it, make one call, and then compare the unit's
 * own position, area and status with what the map grid holds, since the two must agree. The grid
 * and the rosters of units and pilots are shared state, so a test that repeats its setup in a loop
 * empties the rosters after each round.
 */
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

using PlacementTest = FormsTest;

// The second unit asks for (5, 5), which is held. Of the squares one step away, (4, 5) lies in the
// lowest column and is met before those of columns 5 and 6.
TEST_F(PlacementTest, AnOccupiedSquareSendsTheUnitToTheNearestFreeOne) {
    LoadMap();
    Deployed(u"ジム", u"新兵", 5, 5);
    Unit& second = Deployed(u"ジム", u"古兵", 5, 5);
    EXPECT_EQ(second.X, 4) << "the ring is scanned column by column";
    EXPECT_EQ(second.Y, 5);
    EXPECT_EQ(second.Area, Area::Ground);
    EXPECT_EQ(Map::UnitAtPoint(4, 5), &second);
}

// A word that names none of the six areas is none of them to every rule, and only its own word
// matches it.
TEST_F(PlacementTest, AnAreaOfAnotherWordIsNoneOfTheSix) {
    LoadMap();
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    const int speed = unit.Speed0();
    unit.Area = UnitArea::FromWord(u"雲の上");
    for (const TextView area : {u"地上", u"空中", u"水上", u"水中", u"地中", u"宇宙"}) {
        EXPECT_FALSE(unit.IsNecessarySkillSatisfied(area)) << ToUtf8(area);
    }
    // Two invented words stay distinct from each other; they do not fall together into one "other"
    // area.
    EXPECT_NE(unit.Area, UnitArea::FromWord(u"雲の下"));
    // The gain of 2 counts only while the unit's area is the word in the condition's data. The
    // second round adds a condition of the same name for another area, and the expected 0 shows
    // that the first round's gain no longer applies.
    for (const auto& [where, gain] : {std::pair{u"雲の上", 2}, std::pair{u"地上", 0}}) {
        unit.AddCondition(u"追加移動力付加", -1, 2, Concat(u"追加移動力 ", where));
        unit.Update();
        EXPECT_EQ(unit.Speed0(), speed + gain) << ToUtf8(where);
    }
}

TEST_F(PlacementTest, AUnitWithNoRoomWaitsOffTheMap) {
    Map::SetMapSize(1, 1);
    Deployed(u"ジム", u"新兵", 1, 1);
    Unit& second = Deployed(u"ジム", u"古兵", 1, 1);
    EXPECT_EQ(second.Status, UnitStatus::Waiting);
}

TEST_F(PlacementTest, AUnitPlacedAgainLeavesTheSquareItHeld) {
    LoadMap();
    Deployed(u"ジム", u"新兵", 3, 3);
    Unit& moved = Deployed(u"ジム", u"古兵", 5, 5);
    moved.StandBy(8, 8);
    EXPECT_EQ(Map::UnitAtPoint(8, 8), &moved);
    EXPECT_EQ(Map::UnitAtPoint(5, 5), nullptr);

    // On a map of one square, the square it holds is the one free to it.
    Map::SetMapSize(1, 1);
    // The first call moves the unit to the only square and the second asks for it again. If the
    // unit's own presence counted as an obstacle, it would find no room and end up waiting, as in
    // the test above.
    moved.StandBy(1, 1);
    moved.StandBy(1, 1);
    EXPECT_EQ(moved.Status, UnitStatus::Deployed);
    EXPECT_EQ(Map::UnitAtPoint(1, 1), &moved);
}

// Moving onto another unit that is no carrier is taken as an attempt to combine. Two units are
// named ジム, so the attempt ends in an error message, and both the unit and the grid must show the
// old square again.
TEST_F(PlacementTest, AMoveOntoAStrangerReturnsTheUnitToItsSquare) {
    LoadMap();
    Unit& mover = Deployed(u"ジム", u"新兵", 2, 2);
    Deployed(u"ジム", u"古兵", 3, 2);
    mover.Move(3, 2);
    EXPECT_EQ(view.errors, (std::vector<Text>{u"合体元ユニット「ジム」が複数あるため合体処理が出来ません"}));
    EXPECT_EQ(mover.X, 2);
    EXPECT_EQ(Map::UnitAtPoint(2, 2), &mover);
}

TEST_F(PlacementTest, AGroundUnitMovingOntoTheSeaGoesUnderwater) {
    LoadMap();
    // Column 9 is the last land before the sea in column 10, so one step changes the area and the
    // step back restores it.
    Unit& unit = Deployed(u"ジム", u"新兵", 9, 2);
    unit.Move(10, 2);
    EXPECT_EQ(unit.Area, Area::Underwater);
    unit.Move(9, 3);
    EXPECT_EQ(unit.Area, Area::Ground);
}

TEST_F(PlacementTest, LandingTiresTheCrewExceptMachines) {
    struct Case {
        bool gentle;
        int before;
        int after;
    };
    // Without the option a landing costs 5 morale, 103 to 98. With it, 103 falls only to 100, and
    // 90, already lower, is left alone. The option stays defined from the second row on, so the
    // plain row must come first.
    for (const Case c : {Case{false, 103, 98}, Case{true, 103, 100}, Case{true, 90, 90}}) {
        SCOPED_TRACE(c.before);
        if (c.gentle && !Expression::IsOptionDefined(u"母艦収納時気力低下小"))
            DefineGlobal(u"Option(母艦収納時気力低下小)");
        LoadMap();
        Unit& ship = Deployed(u"輸送艦", u"機械兵", 6, 6);
        Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
        unit.MainPilot()->SetMorale(c.before);
        ship.MainPilot()->SetMorale(c.before);
        unit.Move(6, 6);
        EXPECT_EQ(unit.Status, UnitStatus::Stored);
        EXPECT_EQ(unit.MainPilot()->Morale(), c.after);
        // The rosters outlast a round, so without this the next row would start with the units and
        // pilots of the last one.
        Units::Clear();
        Pilots::Clear();
    }
}

TEST_F(PlacementTest, LandingTiresTheSupportsOfAUnitThatNobodyPilots) {
    LoadMap();
    Unit& ship = Deployed(u"輸送艦", u"機械兵", 6, 6);
    Unit& unit = Crewed(u"ジム", u"新兵");
    Pilot& support = *Pilots::Add(u"古兵", 10, Side::Ally);
    support.Unit = &unit;
    unit.AddSupport(support);
    // The pilot's link is cleared while the pilot can still be reached through the seat; after the
    // next line the unit has only its support.
    unit.Pilot(1).Unit = nullptr;
    unit.DeletePilot(1);
    support.SetMorale(110);
    unit.Land(ship, false, true);
    EXPECT_EQ(unit.Status, UnitStatus::Stored);
    EXPECT_EQ(support.Morale(), 105);
}

TEST_F(PlacementTest, ACarrierThatLeavesSetsItsCargoWaiting) {
    LoadMap();
    Unit& ship = Deployed(u"輸送艦", u"機械兵", 6, 6);
    Unit& unit = Crewed(u"ジム", u"新兵");
    unit.Land(ship, false, true);
    // The unit was never deployed, so its column can only have come from the carrier.
    EXPECT_EQ(unit.X, 6);
    ship.Escape();
    EXPECT_EQ(ship.Status, UnitStatus::Waiting);
    EXPECT_EQ(unit.Status, UnitStatus::Waiting);
    EXPECT_EQ(ship.CountUnitOnBoard(), 0);
    EXPECT_EQ(Map::UnitAtPoint(6, 6), nullptr);
}

TEST_F(PlacementTest, AnEventStowsAUnitFromAnywhere) {
    LoadMap();
    Unit& ship = Deployed(u"輸送艦", u"機械兵", 6, 6);
    Unit& other = Deployed(u"輸送艦", u"ケイ", 2, 6);
    Unit& unit = Deployed(u"ジム", u"新兵", 2, 2);
    unit.UsedAction = 1;
    // The unit is far from the ship and has already used an action; neither keeps it from being
    // stowed.
    unit.Land(ship, true, true);
    EXPECT_EQ(Map::UnitAtPoint(2, 2), nullptr) << "it leaves its square first";
    unit.Land(other, true, true);
    // Landing in a second carrier must take the unit off the first one's list, or it would be
    // aboard both.
    EXPECT_EQ(ship.CountUnitOnBoard(), 0) << "and its carrier";
    EXPECT_EQ(FindCarrier(unit), &other);
    EXPECT_EQ(unit.X, 2);
    EXPECT_EQ(unit.Y, 6);
    Unit& waiting = Crewed(u"ジム", u"古兵");
    waiting.UsedAction = 1;
    waiting.Land(ship, true, true);
    // The used action is reset for a unit that was not in play when it was stowed.
    EXPECT_EQ(waiting.UsedAction, 0) << "a unit brought into play starts afresh";
    EXPECT_EQ(waiting.Area, Area::Ground);
}

// No map is loaded here, so even a square far outside the small map is open.
TEST_F(PlacementTest, EverySquareMayBeEnteredWithoutAMap) {
    Unit& unit = Crewed(u"ジム", u"新兵");
    EXPECT_TRUE(unit.IsAbleToEnter(50, 50));
}

}  // namespace
}  // namespace qel::units_tests
