// Upgrade, BossRank and RankUp.
#include "harness/printers.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "unit_world_fixture.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

using UpgradeTest = UnitWorldTest;

// Counts occupied squares, not units: a unit left on its old square as well as its new one counts
// twice. Coordinates start at 1 and include the map's width and height.
int UnitsOnMap() {
    int count = 0;
    for (int y = 1; y <= Map::MapHeight; ++y) {
        for (int x = 1; x <= Map::MapWidth; ++x) count += Map::UnitAtPoint(x, y) != nullptr ? 1 : 0;
    }
    return count;
}

TEST_F(UpgradeTest, ADeployedUnitIsReplacedOnItsSquareWithCrewCountersAndSelections) {
    Unit& old = Deployed(u"試作機", 4, 5, Side::Ally, {u"アキ", u"ハル"});
    // Upgrade is called below without an identifier, so it takes the unit selected for the event.
    // SaveSelections also puts that unit on the stack, which gives the command two references to
    // redirect to the replacement.
    old.UsedAction = 1;
    Event::SelectedUnitForEvent = &old;
    Commands::SaveSelections();
    Run(u"Upgrade 改造機");
    Unit* upgraded = Map::UnitAtPoint(4, 5);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->Name(), u"改造機");
    EXPECT_EQ(UnitsOnMap(), 1);
    // The old object can still be read here because it is only marked as discarded; the fixture
    // releases retired units at the next reset.
    EXPECT_EQ(old.Status, UnitStatus::Discarded);
    EXPECT_EQ(upgraded->CountPilot(), 2);
    EXPECT_EQ(upgraded->FirstPilot(), &PilotNamed(u"アキ"));
    EXPECT_EQ(upgraded->UsedAction, 1);
    EXPECT_EQ(Event::SelectedUnitForEvent, upgraded);
    EXPECT_EQ(Commands::SelectionStack.back().unitForEvent, upgraded);
    EXPECT_GT(view.redraws, 0);
}

TEST_F(UpgradeTest, ADestroyedUnitStandsAgainWhereItFell) {
    Unit& old = Deployed(u"試作機", 6, 2);
    Run(Concat(u"Destroy ", old.ID));
    ASSERT_EQ(old.Status, UnitStatus::Destroyed);
    Run(Concat(u"Upgrade ", old.ID, u" 改造機"));
    Unit* upgraded = Map::UnitAtPoint(6, 2);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->Name(), u"改造機");
    EXPECT_EQ(upgraded->Status, UnitStatus::Deployed);
}

// A discarded unit is placed as a destroyed one is, on the free square nearest its place; one that
// never stood on the map has the corner nearest to none.
TEST_F(UpgradeTest, ADiscardedUnitIsPlacedNearItsPlaceEvenIfItNeverStoodOnTheMap) {
    Unit& old = Make(u"試作機");
    old.Status = UnitStatus::Discarded;
    Run(Concat(u"Upgrade ", old.ID, u" 改造機"));
    EXPECT_EQ(UnitsOnMap(), 1);
    // The crew moves to the replacement, so its pilot leads to the new unit wherever that was
    // placed. The tests below use the same way.
    Unit* upgraded = PilotNamed(u"アキ").Unit;
    EXPECT_EQ(upgraded->Name(), u"改造機");
    EXPECT_EQ(upgraded->Status, UnitStatus::Deployed);
    EXPECT_EQ(Map::UnitAtPoint(1, 1), upgraded);
}

TEST_F(UpgradeTest, AStoredUnitStaysInItsCarrier) {
    Unit& carrier = Deployed(u"母艦機", 5, 5, Side::Ally, {u"ハル"});
    Unit& old = Make(u"試作機");
    old.Land(carrier, true, true);
    Run(Concat(u"Upgrade ", old.ID, u" 改造機"));
    // Still one aboard: the replacement takes the old unit's place instead of joining it. The
    // assertion also keeps the next lines from reading an empty slot.
    ASSERT_EQ(carrier.CountUnitOnBoard(), 1);
    EXPECT_EQ(carrier.UnitOnBoard(1)->Name(), u"改造機");
    EXPECT_EQ(carrier.UnitOnBoard(1)->Status, UnitStatus::Stored);
}

// A boss rank of 2 passes to the new unit, which must have full HP at that rank. A rank of 0 is
// not passed on, and the replacement reports -1.
TEST_F(UpgradeTest, ABossKeepsItsRankAtFullStrength) {
    Unit& boss = Make(u"試作機", Side::Enemy);
    boss.SetBossRank(2);
    Unit& grunt = Make(u"試作機", Side::Enemy, {u"ハル"});
    grunt.SetBossRank(0);
    Run(Concat(u"Upgrade ", boss.ID, u" 改造機"));
    Run(Concat(u"Upgrade ", grunt.ID, u" 改造機"));
    EXPECT_EQ(PilotNamed(u"アキ").Unit->BossRank(), 2);
    EXPECT_EQ(PilotNamed(u"アキ").Unit->HP(), PilotNamed(u"アキ").Unit->MaxHP());
    EXPECT_EQ(PilotNamed(u"ハル").Unit->BossRank(), -1);
}

TEST_F(UpgradeTest, WrongCallsGiveTheirMessages) {
    struct Case {
        TextView line;
        TextView message;
    };
    const Case cases[] = {
        {u"Upgrade", u"Upgradeコマンドの引数の数が違います"},
        {u"Upgrade 無名機 改造機", u"無名機というユニットはありません"},
        {u"Upgrade 試作機 幻の機体", u"ユニット「幻の機体」のデータが見つかりません"},
        {u"BossRank 高い", u"ボスランクが不正です"},
        {u"BossRank a b c", u"BossRankコマンドの引数の数が違います"},
        {u"RankUp 無名機 1", u"無名機というユニットは存在しません"},
        {u"RankUp", u"RankUpコマンドの引数の数が違います"},
    };
    // One real unit is needed so that the third case gets past finding the unit and fails on the
    // missing definition. ErrorOf gives an empty text when nothing is raised, so a line that
    // succeeds fails the comparison too.
    Make(u"試作機");
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.line), c.message) << ToUtf8(c.line);
}

TEST_F(UpgradeTest, BossRankRestoresHPAndSupplies) {
    Unit& unit = Make(u"試作機", Side::Enemy);
    // Damage and an empty weapon come first; on a fresh unit the checks for restored HP and
    // bullets would prove nothing.
    unit.SetHP(10);
    unit.SetBullet(1, 0);
    Event::SelectedUnitForEvent = &unit;
    Run(u"BossRank 2.5");
    EXPECT_EQ(unit.BossRank(), 2);
    EXPECT_EQ(unit.HP(), unit.MaxHP());
    EXPECT_EQ(unit.Bullet(1), unit.MaxBullet(1));
    // Halves go to the even neighbour: 2.5 gave 2 above and 3.5 gives 4 here. Cutting off the
    // fraction would give 2 and 3, rounding halves up 3 and 4, so it takes both values to tell the
    // rules apart.
    Run(Concat(u"BossRank ", unit.ID, u" 3.5"));
    EXPECT_EQ(unit.BossRank(), 4);
}

// A unit that is neither on the map, nor stowed, nor wrecked keeps its status and stays off the map.
TEST_F(UpgradeTest, AWaitingUnitStaysOffTheMap) {
    Unit& old = Make(u"試作機");
    ASSERT_EQ(old.Status, UnitStatus::Waiting);
    Run(Concat(u"Upgrade ", old.ID, u" 改造機"));
    EXPECT_EQ(old.Status, UnitStatus::Discarded);
    EXPECT_EQ(PilotNamed(u"アキ").Unit->Name(), u"改造機");
    EXPECT_EQ(PilotNamed(u"アキ").Unit->Status, UnitStatus::Waiting);
    EXPECT_EQ(UnitsOnMap(), 0);
}

TEST_F(UpgradeTest, RankUpKeepsTheSharesOfHPAndEN) {
    Unit& unit = Make(u"試作機");
    // Half strength makes the share easy to follow: after each change of rank, HP must be half of
    // the new maximum, not the old number of points.
    unit.SetHP(unit.MaxHP() / 2);
    const int maxBefore = unit.MaxHP();
    Run(Concat(u"RankUp ", unit.ID, u" 3"));
    EXPECT_EQ(unit.Rank(), 3);
    // Without a maximum that really grew, the next check would also pass if RankUp left HP
    // untouched.
    ASSERT_GT(unit.MaxHP(), maxBefore);
    EXPECT_EQ(unit.HP(), unit.MaxHP() / 2);
    Event::SelectedUnitForEvent = &unit;
    // The number is added to the rank, not put in its place: 3 - 2 = 1. This form names no unit
    // and works on the one selected for the event.
    Run(u"RankUp -2");
    EXPECT_EQ(unit.Rank(), 1);
    EXPECT_EQ(unit.HP(), unit.MaxHP() / 2);
}

// The three units stand separately in the roster and are linked only by the names in their
// definitions. Raising one part by 2 takes the other from 0 to 2 as well.
TEST_F(UpgradeTest, RankUpReachesTheOtherPartsAndACombinedUnitLiftsItsParts) {
    Unit& first = Make(u"部品甲");
    Unit& second = Make(u"部品乙", Side::Ally, {u"ハル"});
    Run(Concat(u"RankUp ", first.ID, u" 2"));
    EXPECT_EQ(first.Rank(), 2);
    EXPECT_EQ(second.Rank(), 2);

    Unit& combined = Make(u"合体機", Side::Ally, {u"ナツ"});
    // The combined unit goes from 0 to 3, and the parts, already at 2, must end at 3 and not at 5:
    // they are lifted to its rank, not by the same number. The 1 HP set here shows that a lifted
    // part is also restored.
    second.SetHP(1);
    Run(Concat(u"RankUp ", combined.ID, u" 3"));
    EXPECT_EQ(combined.Rank(), 3);
    EXPECT_EQ(first.Rank(), 3);
    EXPECT_EQ(second.Rank(), 3);
    EXPECT_EQ(second.HP(), second.MaxHP());
}

TEST_F(UpgradeTest, ItemsServantsAndCarriedUnitsPassToTheNewUnit) {
    Unit& carrier = Deployed(u"母艦機", 5, 5, Side::Ally, {u"ハル"});
    Unit& carried = Make(u"試作機");
    carried.Land(carrier, true, true);
    Unit& servant = Make(u"試作機", Side::Ally, {u"ナツ"});
    carrier.AddServant(servant);
    // The bond is kept on both sides, so the test sets both by hand.
    servant.Summoner = &carrier;
    Run(Concat(u"Equip ", carrier.ID, u" 増加装甲"));
    // The same definition serves as the target, since the new unit must be able to carry others
    // too. It is still a new object, which is why the checks below compare it with the old
    // carrier.
    Run(Concat(u"Upgrade ", carrier.ID, u" 母艦機"));
    Unit& upgraded = *PilotNamed(u"ハル").Unit;
    ASSERT_NE(&upgraded, &carrier);
    EXPECT_EQ(upgraded.CountItem(), 1);
    // Whatever passes over must also leave the old unit, or two units would hold the same item,
    // servant or cargo.
    EXPECT_EQ(carrier.CountItem(), 0);
    EXPECT_EQ(upgraded.Servant(1), &servant);
    EXPECT_EQ(carrier.CountServant(), 0);
    EXPECT_EQ(upgraded.UnitOnBoard(1), &carried);
    EXPECT_EQ(carrier.CountUnitOnBoard(), 0);
}

}  // namespace
}  // namespace qel
