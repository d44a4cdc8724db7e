// Leaving and joining the party, removal from play, replacing pilots and destruction by script.
#include "harness/printers.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "unit_world_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

using MembershipTest = UnitWorldTest;

TEST_F(MembershipTest, LeaveThroughAPilotTurnsAnEnemyIntoAWithdrawnAlly) {
    Unit& enemy = Deployed(u"試作機", 3, 3, Side::Enemy, {u"アキ"});
    Run(u"Leave 試作機");  // the name search looks at allied units only
    EXPECT_EQ(enemy.Status, UnitStatus::Deployed);

    // The pilot's name reaches the unit although it is an enemy. Leaving does more than change the
    // status: the unit goes over to the allied side, its square is freed, and the pilot is marked
    // away as well.
    Run(u"Leave アキ");
    EXPECT_EQ(enemy.Status, UnitStatus::Away);
    EXPECT_EQ(enemy.Party0(), Side::Ally);
    EXPECT_EQ(Map::UnitAtPoint(3, 3), nullptr);
    EXPECT_TRUE(PilotNamed(u"アキ").Away);

    // The same unit name that found nothing above works now, because Leave has made the unit an
    // ally. Joining brings it to Waiting, not back onto the map.
    Run(u"Join 試作機");
    EXPECT_EQ(enemy.Status, UnitStatus::Waiting);
    EXPECT_FALSE(PilotNamed(u"アキ").Away);
}

TEST_F(MembershipTest, JoinThroughAPilotLeavesADeployedUnitWhereItIs) {
    Unit& unit = Deployed(u"試作機", 4, 4);
    // Only the pilot is marked away while the unit stays on the map. Join must therefore clear the
    // pilot's mark without resetting the unit to Waiting, as it does for one that is Away.
    PilotNamed(u"アキ").Away = true;
    Run(u"Join アキ");
    EXPECT_EQ(unit.Status, UnitStatus::Deployed);
    EXPECT_EQ(Map::UnitAtPoint(4, 4), &unit);
    EXPECT_FALSE(PilotNamed(u"アキ").Away);
}

TEST_F(MembershipTest, ACharacterWhoIsNoPilotLeavesThroughAGlobalMark) {
    Run(u"Leave 村人");
    // Leaving twice keeps the mark at 1; it is a flag and not a count. One Join is then enough to
    // remove it.
    Run(u"Leave 村人");
    EXPECT_EQ(Global(u"IsAway(村人)"), u"1");
    Run(u"Join 村人");
    EXPECT_EQ(Global(u"IsAway(村人)"), u"(none)");
    EXPECT_EQ(ErrorOf(u"Leave 誰か"), u"「誰か」というパイロットまたはユニットが見つかりません");
    EXPECT_EQ(ErrorOf(u"Join a b"), u"Joinコマンドの引数の数が違います");
    // The trailing 非同期 does not excuse the extra name: two names are still refused.
    EXPECT_EQ(ErrorOf(u"Leave a b 非同期"), u"Leaveコマンドの引数の数が違います");
}

TEST_F(MembershipTest, RemoveUnitByNamePrefersAnUnmannedUnitAndRemovesOne) {
    Unit& manned = Make(u"試作機");
    Unit& empty1 = Make(u"試作機", Side::Ally, {});
    Unit& empty2 = Make(u"試作機", Side::Ally, {});
    // The manned unit was made first, so taking the first match would discard it. empty1 goes
    // instead, and empty2 stays Waiting because one call removes one unit.
    Run(u"RemoveUnit 試作機");
    EXPECT_EQ(manned.Status, UnitStatus::Waiting);
    EXPECT_EQ(empty1.Status, UnitStatus::Discarded);
    EXPECT_EQ(empty2.Status, UnitStatus::Waiting);

    Run(u"RemoveUnit 試作機");
    // By now empty2 is gone, being the last unmanned match, so this call falls back to the manned
    // unit.
    Run(u"RemoveUnit 試作機 非同期");
    EXPECT_EQ(empty2.Status, UnitStatus::Discarded);
    EXPECT_EQ(manned.Status, UnitStatus::Discarded);
    EXPECT_EQ(manned.CountPilot(), 0);  // its pilot got off first
    // A name that matches no unit is passed over without an error, unlike an unknown name given to
    // Leave or RemovePilot.
    EXPECT_EQ(ErrorOf(u"RemoveUnit 何もない"), u"");
}

TEST_F(MembershipTest, RemovePilotOfASecondSeatKeepsTheUnitAndOfTheCommanderDiscardsIt) {
    Unit& unit = Deployed(u"試作機", 2, 2, Side::Ally, {u"アキ", u"ハル"});
    Run(u"RemovePilot ハル");
    EXPECT_FALSE(PilotNamed(u"ハル").Alive);
    EXPECT_EQ(unit.CountPilot(), 1);
    EXPECT_EQ(unit.Status, UnitStatus::Deployed);

    Run(u"RemovePilot アキ");
    EXPECT_EQ(unit.Status, UnitStatus::Discarded);
    EXPECT_EQ(Map::UnitAtPoint(2, 2), nullptr);
    // A removed pilot can still be read through PilotNamed, as ハル was above, but the command no
    // longer accepts the name.
    EXPECT_EQ(ErrorOf(u"RemovePilot アキ"), u"「アキ」というパイロットが見つかりません");
}

TEST_F(MembershipTest, RemovePilotWithoutANameTakesAStoredUnitOutOfItsCarrier) {
    Unit& carrier = Deployed(u"母艦機", 5, 5, Side::Ally, {u"ハル"});
    Unit& unit = Make(u"試作機");
    unit.Land(carrier, true, true);
    ASSERT_EQ(unit.Status, UnitStatus::Stored);
    // With no name given, RemovePilot works on the unit selected for the event, so this must be
    // set before the script runs.
    Event::SelectedUnitForEvent = &unit;
    Run(u"RemovePilot");
    EXPECT_EQ(unit.Status, UnitStatus::Discarded);
    // The carrier has to let go of the unit too, or it would go on counting a discarded one as
    // cargo.
    EXPECT_EQ(carrier.CountUnitOnBoard(), 0);
    EXPECT_EQ(unit.CountPilot(), 1);  // the crew stays aboard, no longer alive
    EXPECT_FALSE(PilotNamed(u"アキ").Alive);

    Event::SelectedUnitForEvent = &Make(u"試作機", Side::Ally, {});
    EXPECT_EQ(ErrorOf(u"RemovePilot"), u"指定されたユニットにパイロットが乗っていません");
}

TEST_F(MembershipTest, ReplacePilotKeepsProgressSeatAndTheShareOfSP) {
    Unit& unit = Make(u"試作機", Side::Ally, {u"アキ", u"ハル"});
    Pilot& old = PilotNamed(u"ハル");
    old.SetMorale(120);
    old.SetExp(300);
    // SP is carried over as a share of the maximum, since the two pilots' maxima may differ. An
    // old pilot with 20 of 40 would give a replacement with a maximum of 60 an SP of 30.
    old.SetSP(old.MaxSP() / 2);
    Run(u"ReplacePilot ハル フユ");
    Pilot& replacement = PilotNamed(u"フユ");
    EXPECT_FALSE(old.Alive);
    // Seats count from 1, so ハル, second in the crew list, held seat 2 and the replacement must sit
    // there.
    EXPECT_EQ(&unit.Pilot(2), &replacement);
    EXPECT_EQ(replacement.Level(), old.Level());
    EXPECT_EQ(replacement.Morale(), 120);
    EXPECT_EQ(replacement.Exp(), 300);
    EXPECT_EQ(replacement.SP(), replacement.MaxSP() / 2);
    EXPECT_EQ(ErrorOf(u"ReplacePilot アキ 誰か"), u"パイロット名が間違っています");
    EXPECT_EQ(ErrorOf(u"ReplacePilot アキ"), u"ReplacePilotの引数の数が違います");
}

TEST_F(MembershipTest, DestroyingTheLastUnitOfASideQueuesAnnihilationOnce) {
    Unit& first = Deployed(u"試作機", 1, 1, Side::Enemy, {u"アキ"});
    Unit& second = Deployed(u"試作機", 2, 1, Side::Enemy, {u"ハル"});
    // The condition does not stop the script command: the second unit still ends up Destroyed
    // below.
    second.AddCondition(u"破壊キャンセル", -1);
    Event::EventQueue = {u"ターン 1 味方"};
    Run(Concat(u"Destroy ", first.ID));
    // One enemy is still on the map, so the queue holds just the turn event it was given. The
    // second Destroy empties the side, and 全滅 敵 is added behind that event.
    EXPECT_EQ(Event::EventQueue.size(), 1U);
    Run(Concat(u"Destroy ", second.ID));
    EXPECT_EQ(second.Status, UnitStatus::Destroyed);
    EXPECT_EQ(Event::EventQueue, (std::vector<Text>{u"ターン 1 味方", u"全滅 敵"}));
}

TEST_F(MembershipTest, DestroyQueuesNothingDuringTheOpeningOrForAPossessedSurvivor) {
    Unit& target = Deployed(u"試作機", 1, 1, Side::Enemy, {u"アキ"});
    // With the prologue in the queue, destroying the only enemy adds nothing, so the size stays at
    // 1.
    Event::EventQueue = {u"プロローグ"};
    Run(Concat(u"Destroy ", target.ID));
    EXPECT_EQ(Event::EventQueue.size(), 1U);

    Event::EventQueue.clear();
    // A deployed enemy under 憑依 does not count as a survivor. 全滅 敵 is queued by the Destroy below
    // although this unit still stands at (3, 3).
    Deployed(u"試作機", 3, 3, Side::Enemy, {u"ハル"}).AddCondition(u"憑依", -1);
    Event::SelectedUnitForEvent = &Make(u"試作機", Side::Enemy, {});
    Run(u"Destroy");
    EXPECT_EQ(Event::EventQueue, std::vector<Text>{u"全滅 敵"});
    EXPECT_EQ(ErrorOf(u"Destroy a b"), u"Destroyコマンドの引数の数が違います");
}

TEST_F(MembershipTest, DestroyingTheLastEnemyInsideATurnEventRunsAnnihilationOnceAfterIt) {
    // 途中 copies the counter straight after Destroy, inside the turn event. A value of 0 there and
    // 1 at the end shows that annihilation waits for the turn event to exit and then runs a single
    // time.
    ScriptRun run{
        u"プロローグ:\n全滅回数 = 0\nExit\n"
        u"ターン 1 敵:\nDestroy アキ\n途中 = 全滅回数\nExit\n"
        u"全滅 敵:\nIncr 全滅回数\nExit\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    Deployed(u"試作機", 4, 4, Side::Enemy, {u"アキ"});
    Event::HandleEvent(u"ターン", {u"1", u"敵"});
    EXPECT_EQ(run.Value(u"途中"), u"0");
    EXPECT_EQ(run.Value(u"全滅回数"), u"1");
    EXPECT_EQ(run.errors(), "");
}

}  // namespace
}  // namespace qel
