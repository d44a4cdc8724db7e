/*
 * Checks what a unit's destruction does to the map, to the units tied to it and to those it
 * dominates. Deployed places units by hand, Die is called on one of them, and the tests then read
 * statuses, links and the square. The map grid and the rosters are shared, so a unit's coordinates
 * and the square that points to it have to be set together. Animations are counted in view and not
 * shown.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"
#include "units_fixture.h"

namespace qel::units_tests {
namespace {

class DestructionTest : public UnitsTest {
protected:
    // Writes coordinates, status and square directly instead of calling StandBy, so that no
    // placement rule can shift the unit. With no pilot name the unit stays uncrewed.
    static Unit& Deployed(TextView name, int x, int y, TextView pilot = {}) {
        Unit& unit = *Units::Add(name, 0, Side::Ally);
        unit.X = x;
        unit.Y = y;
        unit.Status = UnitStatus::Deployed;
        Map::SetUnitAtPoint(x, y, &unit);
        if (!pilot.empty()) {
            Pilot& seated = *Pilots::Add(pilot, 1, Side::Ally);
            seated.Unit = &unit;
            unit.AddPilot(seated);
        }
        return unit;
    }
};

TEST_F(DestructionTest, ADestroyedUnitLeavesItsSquareWithItsAnimation) {
    Unit& unit = Deployed(u"ジム", 3, 4);
    unit.Die();
    EXPECT_EQ(unit.HP(), 0);
    EXPECT_EQ(unit.Status, UnitStatus::Destroyed);
    EXPECT_EQ(Map::UnitAtPoint(3, 4), nullptr);
    EXPECT_EQ(view.destructionAnimations, 1);
}

TEST_F(DestructionTest, CancellingTheDestructionKeepsTheSquareAndShowsNothing) {
    Unit& unit = Deployed(u"ジム", 3, 4);
    // The condition is used up by Die. It spares the square and the animation but not the unit,
    // whose HP still falls to 0 and whose status still becomes Destroyed.
    unit.AddCondition(u"破壊キャンセル", -1);
    unit.Die();
    EXPECT_FALSE(unit.IsConditionSatisfied(u"破壊キャンセル"));
    EXPECT_EQ(unit.HP(), 0);
    EXPECT_EQ(unit.Status, UnitStatus::Destroyed);
    EXPECT_EQ(Map::UnitAtPoint(3, 4), &unit);
    EXPECT_EQ(view.destructionAnimations, 0);
}

TEST_F(DestructionTest, AStoredUnitDoesNotEraseItsCarrier) {
    Unit& carrier = Deployed(u"ジム", 5, 5);
    Unit& stored = *Units::Add(u"ジム", 0, Side::Ally);
    // A stored unit shares its carrier's coordinates. Clearing the square by coordinates alone
    // would take the carrier off the map.
    stored.X = 5;
    stored.Y = 5;
    stored.Status = UnitStatus::Stored;
    carrier.LoadUnit(stored);
    stored.Die();
    EXPECT_EQ(Map::UnitAtPoint(5, 5), &carrier);
}

TEST_F(DestructionTest, ServantsAndMastersLetGo) {
    Unit& summoner = Deployed(u"ジム", 1, 1);
    Unit& servant = Deployed(u"ジム", 2, 1);
    summoner.AddServant(servant);
    // The tie is held on both sides, the list of the summoner and the pointer of the servant. Both
    // must go, or the survivor would still list a destroyed unit.
    servant.Summoner = &summoner;
    servant.Die();
    EXPECT_EQ(summoner.CountServant(), 0);
    EXPECT_EQ(servant.Summoner, nullptr);

    Unit& master = Deployed(u"ジム", 3, 1);
    Unit& slave = Deployed(u"ジム", 4, 1);
    master.AddSlave(slave);
    slave.Master = &master;
    slave.AddCondition(u"魅了", 3);
    slave.Die();
    EXPECT_EQ(master.CountSlave(), 0);
    EXPECT_EQ(slave.Master, nullptr);
}

TEST_F(DestructionTest, ADominatorTakesDownTheUnitsOfItsPilotsInPlay) {
    Unit& boss = Deployed(u"支配機", 1, 1);
    Unit& kei = Deployed(u"ジム", 2, 2, u"ケイ");
    Unit& rin = Deployed(u"ジム", 3, 3, u"リン");
    // Being stored does not protect a dominated pilot's unit: it falls with the boss just as the
    // deployed one does.
    rin.Status = UnitStatus::Stored;
    boss.Die();
    EXPECT_EQ(kei.Status, UnitStatus::Destroyed);
    EXPECT_EQ(rin.Status, UnitStatus::Destroyed);
}

TEST_F(DestructionTest, AUnitWaitingOffTheMapIsNotDominated) {
    Unit& boss = Deployed(u"支配機", 1, 1);
    Unit& kei = Deployed(u"ジム", 2, 2, u"ケイ");
    // Same pilot and same boss as in the test before; only the status differs, and Waiting does
    // not count as in play.
    kei.Status = UnitStatus::Waiting;
    boss.Die();
    EXPECT_EQ(kei.Status, UnitStatus::Waiting);
}

}  // namespace
}  // namespace qel::units_tests
