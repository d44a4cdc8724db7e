/*
 * Checks what special powers cost, when a pilot knows them, and what boarding and leaving do to
 * the pilot, the unit and the map. The power tests write the definition first and add the pilot to
 * the roster afterwards. The boarding tests use Ride and GetOff and look at both ends of the link,
 * the pilot's Unit and the unit's seats, since the two have to change together.
 */
#include <gtest/gtest.h>

#include "data/special_power.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "pilot_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

using PilotBoardingTest = PilotTest;

// 集中力 alone takes a fifth off, 40 to 32, but together with 知覚強化 only 2 points are saved. ＳＰ消費減少
// works only for a power its data names: at level 2 it brings 集中 from 25 to 20, and with 鉄壁 named
// instead the cost stays 25.
TEST_F(PilotBoardingTest, SkillsChangeWhatAPowerCosts) {
    struct Case {
        std::initializer_list<Skill> skills;
        int cost;
        int want;
    };
    const Case cases[] = {
        {{{u"集中力"}}, 40, 32},
        {{{u"集中力"}, {u"知覚強化", 1}}, 40, 38},
        {{{u"ＳＰ消費減少", 2, u"ＳＰ消費減少 集中"}}, 25, 20},
        {{{u"ＳＰ消費減少", 2, u"ＳＰ消費減少 鉄壁"}}, 25, 25},
    };
    for (const Case& c : cases) {
        PilotData& data = Define(u"ケン", 40, c.skills);
        data.AddSpecialPower(u"集中", 1, c.cost);
        Pilot& pilot = *Pilots::Add(u"ケン", 1, Side::Ally);
        EXPECT_EQ(pilot.SpecialPowerCost(u"集中"), c.want) << c.cost;
        // The next Define deletes ケン's definition, so the pilot made from it leaves the roster
        // first.
        Pilots::Clear();
    }
}

// Level 4 is one short of 鉄壁 and level 5 reaches it exactly. Positions count from 1, in the order
// the powers were added.
TEST_F(PilotBoardingTest, KnownPowersFollowTheLevel) {
    PilotData& data = Define(u"ケン");
    data.AddSpecialPower(u"集中", 1, 15);
    data.AddSpecialPower(u"鉄壁", 5, 20);
    Pilot& pilot = *Pilots::Add(u"ケン", 4, Side::Ally);
    EXPECT_EQ(pilot.CountSpecialPower(), 1);
    EXPECT_FALSE(pilot.IsSpecialPowerAvailable(u"鉄壁"));
    pilot.SetLevel(5);
    EXPECT_EQ(pilot.CountSpecialPower(), 2);
    EXPECT_EQ(pilot.SpecialPower(2), u"鉄壁");
}

// Takes the place of the real actions, so that a use is counted without any effect being carried
// out.
class CountingActions : public UnitActions {
public:
    void ExecuteSpecialPower(const SpecialPowerData&, Pilot&, bool) override { ++executed; }
    int executed = 0;
};

TEST_F(PilotBoardingTest, UsingAPowerSpendsItsCostTimesTheMultiplier) {
    CountingActions actions;
    SetUnitActions(&actions);
    PilotData& data = Define(u"ケン");
    data.AddSpecialPower(u"集中", 1, 15);
    Pilot& pilot = *Pilots::Add(u"ケン", 30, Side::Ally);
    Seat(u"ジム", pilot);
    const int full = pilot.SP();

    // A multiplier of 0 makes the use free, yet the power is still carried out and counted. After
    // it come 15 × 2 = 30 and, with the default multiplier, 15 more, which makes 45.
    pilot.UseSpecialPower(u"集中", 0);
    EXPECT_EQ(pilot.SP(), full);
    pilot.UseSpecialPower(u"集中", 2);
    EXPECT_EQ(pilot.SP(), full - 30);
    pilot.UseSpecialPower(u"集中");
    EXPECT_EQ(pilot.SP(), full - 45);
    EXPECT_EQ(actions.executed, 3);
    EXPECT_EQ(view.said.back(), u"ケンは集中を使った。");

    // A name the pilot does not know is passed over: nothing is carried out and nothing is thrown.
    pilot.UseSpecialPower(u"存在しない");
    EXPECT_EQ(actions.executed, 3);
    // The object is local to this test, so the global pointer must be reset before it goes out of
    // scope.
    SetUnitActions(nullptr);
}

TEST_F(PilotBoardingTest, BoardingKeepsTheUnitsShareOfHP) {
    Pilot& first = Make(u"ケン");
    Unit& unit = *Units::Add(u"ガンタンク", 0, Side::Enemy);
    first.Ride(unit);
    unit.SetHP(unit.MaxHP() / 2);
    // Make creates an ally; boarding has turned the pilot to the side of the unit.
    EXPECT_EQ(first.Party, Side::Enemy);

    Pilot& second = Make(u"リョウ");
    second.Ride(unit);
    EXPECT_EQ(unit.CountPilot(), 2);
    // Both values are read after the second boarding, so the check is about the share and holds
    // even if the new pilot alters the maximum.
    EXPECT_EQ(unit.HP(), unit.MaxHP() / 2);
}

// Boarding a full unit is not refused. The pilot already there is put off, with the Unit pointer
// cleared, and the newcomer takes the seat.
TEST_F(PilotBoardingTest, AFullUnitIsEmptiedForTheNewPilot) {
    Pilot& first = Make(u"ケン");
    Unit& unit = *Units::Add(u"ジム", 0, Side::Ally);
    first.Ride(unit);
    Pilot& second = Make(u"リョウ");
    second.Ride(unit);
    EXPECT_EQ(unit.CountPilot(), 1);
    EXPECT_EQ(&unit.Pilot(1), &second);
    EXPECT_EQ(first.Unit, nullptr);
}

// The サポート in the class sends this pilot to a separate list, so the full pilot seat of ジム is
// neither needed nor emptied, and getting off again leaves the lead pilot aboard.
TEST_F(PilotBoardingTest, ASupportClassTakesTheSupportSeatUnlessTheUnitIsADummy) {
    Define(u"ミナ", 40, {}, u"汎用(サポート)");
    Pilot& support = *Pilots::Add(u"ミナ", 1, Side::Ally);
    Pilot& pilot = Make(u"ケン");
    Unit& unit = *Units::Add(u"ジム", 0, Side::Ally);
    pilot.Ride(unit);
    support.Ride(unit);
    EXPECT_EQ(unit.CountSupport(), 1);
    EXPECT_EQ(unit.CountPilot(), 1);

    support.GetOff();
    EXPECT_EQ(unit.CountSupport(), 0);
    EXPECT_EQ(support.Unit, nullptr);
    EXPECT_EQ(pilot.Unit, &unit);
}

TEST_F(PilotBoardingTest, GettingOffASortiedUnitEmptiesItAndTakesItOffTheMap) {
    Pilot& pilot = Make(u"ケン");
    Define(u"ミナ", 40, {}, u"汎用(サポート)");
    Pilot& support = *Pilots::Add(u"ミナ", 1, Side::Ally);
    Unit& unit = *Units::Add(u"ジム", 0, Side::Ally);
    pilot.Ride(unit);
    support.Ride(unit);
    // Status, position and grid cell are set by hand and have to agree, as they would for a unit
    // in play.
    unit.Status = UnitStatus::Deployed;
    unit.X = 2;
    unit.Y = 3;
    Map::UnitGrid(2, 3) = &unit;

    // With true the whole crew leaves but the unit keeps its status. The plain call further down
    // also sets it to Waiting and clears its cell.
    pilot.GetOff(true);
    EXPECT_EQ(unit.Status, UnitStatus::Deployed);
    EXPECT_EQ(unit.CountPilot() + unit.CountSupport(), 0);

    pilot.Ride(unit);
    pilot.GetOff();
    EXPECT_EQ(unit.Status, UnitStatus::Waiting);
    EXPECT_EQ(Map::UnitGrid(2, 3), nullptr);
    EXPECT_EQ(support.Unit, nullptr);
}

// A class can list several entries separated by spaces. ジム accepts both pilots, even リョウ with
// nothing but 戦車, while 本人 turns リョウ away.
TEST_F(PilotBoardingTest, AClassDecidesWhoMayBoard) {
    Define(u"ケン", 40, {}, u"汎用 ガンタンク(ケン専用)");
    Pilot& owner = *Pilots::Add(u"ケン", 1, Side::Ally);
    Define(u"リョウ", 40, {}, u"戦車");
    Pilot& other = *Pilots::Add(u"リョウ", 1, Side::Ally);
    Unit& common = *Units::Add(u"ジム", 0, Side::Ally);
    EXPECT_TRUE(owner.IsAbleToRide(common));
    EXPECT_TRUE(other.IsAbleToRide(common));
    Unit& hero = *Units::Add(u"本人", 0, Side::Ally);
    EXPECT_FALSE(other.IsAbleToRide(hero));
}

}  // namespace
}  // namespace qel::units_tests
