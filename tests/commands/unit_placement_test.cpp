// Move, Launch, Escape, Land, ChangeArea, Ride, GetOff and Select: units onto, across and off the
// map, in and out of carriers, and pilots between units.
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "support/map_view.h"
#include "unit_commands_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::unit_commands_tests {
namespace {

class UnitPlacement : public UnitCommandsTest {};

bool Has(const std::string& errors, const char* message) { return errors.find(message) != std::string::npos; }

TEST_F(UnitPlacement, MoveTakesANumberFirstAsTheSquareOfTheSubject) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nCreate 味方 量産機 0 古兵 1 10 10\nSelect 新兵\nMove 5 7\n"
                  u"Move 古兵 30 0"),
              "");
    EXPECT_EQ(UnitOf(u"新兵").X, 5);
    EXPECT_EQ(UnitOf(u"新兵").Y, 7);
    EXPECT_EQ(Map::UnitAtPoint(5, 7), &UnitOf(u"新兵"));
    EXPECT_EQ(Map::UnitAtPoint(3, 3), nullptr);
    EXPECT_EQ(UnitOf(u"古兵").X, 20);
    EXPECT_EQ(UnitOf(u"古兵").Y, 1);
}

TEST_F(UnitPlacement, MoveOntoAnOccupiedSquareEndsBesideIt) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nCreate 味方 量産機 0 古兵 1 10 10\nMove 古兵 3 3 アニメ表示"), "");
    const Unit& moved = UnitOf(u"古兵");
    EXPECT_EQ(Distance({moved.X, moved.Y}, {3, 3}), 1);
    EXPECT_EQ(Map::UnitAtPoint(moved.X, moved.Y), &moved);
    EXPECT_EQ(Map::UnitAtPoint(10, 10), nullptr);
}

TEST_F(UnitPlacement, MoveWithAWordThatIsNoOptionMovesAndThenFails) {
    const std::string errors = Run(u"Create 味方 量産機 0 新兵 1 3 3\nMove 新兵 8 8 速く\nMove 新兵 9 9");
    EXPECT_TRUE(Has(errors, "Moveコマンドの引数の数が違います")) << errors;
    EXPECT_EQ(UnitOf(u"新兵").X, 8);
}

TEST_F(UnitPlacement, MovePlacesAStowedUnitAndRefusesOneOffTheMap) {
    EXPECT_EQ(Run(u"Create 味方 輸送艦 0 古兵 1 3 3\nCreate 味方 量産機 0 新兵 1 5 5\nLand 新兵 古兵\nMove 新兵 12 12"),
              "");
    Unit& unit = UnitOf(u"新兵");
    EXPECT_EQ(unit.Status, UnitStatus::Deployed);
    EXPECT_EQ(Map::UnitAtPoint(12, 12), &unit);
    EXPECT_EQ(UnitOf(u"古兵").UnitsOnBoard().Count(), 0);

    // A unit with nobody aboard names itself in the message instead of ending the program.
    const std::string errors = Run(u"Unit 量産機 0\nMove 4 4\nUnit 小型機 0");
    EXPECT_TRUE(Has(errors, "量産機は出撃していません")) << errors;
    EXPECT_EQ(Units::Count(), 1);
}

TEST_F(UnitPlacement, LaunchRevivesADestroyedUnitWithOneHP) {
    EXPECT_EQ(RunScript(u"プロローグ:\nCreate 味方 量産機 0 新兵 1 3 3\nExit\n"
                        u"ターン 1 味方:\nLaunch 新兵 6 6 アニメ非表示\nChangeMode 目印\nExit\n"),
              "");
    Unit& unit = UnitOf(u"新兵");
    unit.Die();
    ASSERT_EQ(unit.Status, UnitStatus::Destroyed);
    unit.UsedAction = 2;
    EXPECT_EQ(Raise(u"ターン", {u"1", u"味方"}), "");
    EXPECT_EQ(unit.Status, UnitStatus::Deployed);
    EXPECT_EQ(unit.HP(), 1);
    EXPECT_EQ(unit.UsedAction, 0);
    EXPECT_EQ(Map::UnitAtPoint(6, 6), &unit);
    EXPECT_EQ(unit.StoredMode(), u"目印");
}

TEST_F(UnitPlacement, LaunchOfAWreckStillOnTheGridLeavesItsOldSquare) {
    EXPECT_EQ(RunScript(u"プロローグ:\nCreate 味方 量産機 0 新兵 1 3 3\nExit\n"
                        u"ターン 1 味方:\nLaunch 新兵 6 6 アニメ非表示\nExit\n"),
              "");
    Unit& unit = UnitOf(u"新兵");
    unit.AddCondition(u"破壊キャンセル", -1);
    unit.Die();
    ASSERT_EQ(Map::UnitAtPoint(3, 3), &unit);
    EXPECT_EQ(Raise(u"ターン", {u"1", u"味方"}), "");
    EXPECT_EQ(Map::UnitAtPoint(6, 6), &unit);
    EXPECT_EQ(Map::UnitAtPoint(3, 3), nullptr);
}

TEST_F(UnitPlacement, LaunchRefusesADeployedOrAwayUnit) {
    EXPECT_EQ(RunScript(u"プロローグ:\nCreate 味方 量産機 0 新兵 1 3 3\nUnit 小型機 0\nLaunch 8 8\nExit\n"
                        u"ターン 1 味方:\nLaunch 新兵 6 6\nExit\n"
                        u"ターン 2 味方:\nLaunch 小型機:2 9 9\nExit\n"),
              "");
    EXPECT_TRUE(Has(Raise(u"ターン", {u"1", u"味方"}), "新兵はすでに出撃しています"));
    UnitOf(u"新兵").Status = UnitStatus::Away;
    Map::SetUnitAtPoint(3, 3, nullptr);
    EXPECT_TRUE(Has(Raise(u"ターン", {u"1", u"味方"}), "新兵はまだ離脱しています"));
    EXPECT_EQ(UnitOf(u"新兵").Status, UnitStatus::Away);
    // The pilotless unit launched by the prologue stands at (8, 8); launching it again fails plainly.
    EXPECT_TRUE(Has(Raise(u"ターン", {u"2", u"味方"}), "小型機はすでに出撃しています"));
    EXPECT_EQ(Map::UnitAtPoint(8, 8)->Name(), u"小型機");
}

class Annihilation : public UnitCommandsTest {
protected:
    // The record shows what ran and in which order.
    static constexpr TextView kLabels =
        u"ターン 1 味方:\nEscape 敵\nEscape 敵\nSet 記録 \"$(記録)T\"\nExit\n"
        u"ターン 2 味方:\nEscape 味方\nEscape ＮＰＣ\nSet 記録 \"$(記録)T\"\nExit\n"
        u"ターン 3 味方:\nEscape 古兵\nSet 記録 \"$(記録)T\"\nExit\n"
        u"全滅 敵:\nSet 記録 \"$(記録)Z\"\nExit\n"
        u"全滅 味方:\nSet 記録 \"$(記録)Z\"\nExit\n"
        u"全滅 ＮＰＣ:\nSet 記録 \"$(記録)Z\"\nExit\n";

    std::string RunWith(TextView prologue) {
        return RunScript(Concat(u"プロローグ:\nGlobal 記録\n", prologue, u"\nExit\n", kLabels));
    }
};

TEST_F(Annihilation, TheLastEnemyLeavingRaisesItOnceAfterTheEvent) {
    EXPECT_EQ(RunWith(u"Create 敵 量産機 0 新兵 1 3 3\nCreate 敵 量産機 0 古兵 1 5 5"), "");
    EXPECT_EQ(Raise(u"ターン", {u"1", u"味方"}), "");
    EXPECT_EQ(Value(u"記録"), u"TZ");
    EXPECT_EQ(UnitOf(u"新兵").Status, UnitStatus::Waiting);
    EXPECT_EQ(Map::UnitAtPoint(3, 3), nullptr);
}

TEST_F(Annihilation, NotWhileTheOpeningRunsNorForAlliesNorWhileOneIsLeft) {
    // Escaping in the prologue leaves the matter to the prologue.
    EXPECT_EQ(RunWith(u"Create 敵 量産機 0 新兵 1 3 3\nEscape 敵"), "");
    EXPECT_EQ(Value(u"記録"), u"");

    EXPECT_EQ(RunWith(u"Create 味方 量産機 0 新兵 1 3 3\nCreate ＮＰＣ 量産機 0 古兵 1 5 5"), "");
    EXPECT_EQ(Raise(u"ターン", {u"2", u"味方"}), "");
    EXPECT_EQ(Value(u"記録"), u"T");

    // A stowed enemy keeps its side in play; a possessed one does not.
    EXPECT_EQ(RunWith(u"Create 敵 輸送艦 0 新兵 1 3 3\nCreate 敵 量産機 0 古兵 1 5 5\n"
                      u"Create 敵 量産機 0 アン 1 7 7\nLand アン 新兵"),
              "");
    UnitOf(u"新兵").AddCondition(u"憑依", -1);
    EXPECT_EQ(Raise(u"ターン", {u"3", u"味方"}), "");
    EXPECT_EQ(Value(u"記録"), u"T");
}

TEST_F(Annihilation, AStowedUnitLeavingAloneNeverRaisesIt) {
    EXPECT_EQ(RunWith(u"Create 味方 輸送艦 0 新兵 1 3 3\nCreate 敵 量産機 0 古兵 1 5 5\nLand 古兵 新兵"), "");
    ASSERT_EQ(UnitOf(u"古兵").Status, UnitStatus::Stored);
    EXPECT_EQ(Raise(u"ターン", {u"3", u"味方"}), "");
    EXPECT_EQ(Value(u"記録"), u"T");
    EXPECT_EQ(UnitOf(u"古兵").Status, UnitStatus::Waiting);
    EXPECT_EQ(UnitOf(u"新兵").UnitsOnBoard().Count(), 0);
}

// A wreck whose square still holds it is cleared away with its side, but it was not deployed, so
// its leaving alone ends nobody.
TEST_F(Annihilation, AWreckStillOnTheGridIsClearedButDoesNotCount) {
    EXPECT_EQ(RunWith(u"Create 敵 量産機 0 新兵 1 3 3"), "");
    UnitOf(u"新兵").Status = UnitStatus::Destroyed;
    EXPECT_EQ(Raise(u"ターン", {u"1", u"味方"}), "");
    EXPECT_EQ(Map::UnitAtPoint(3, 3), nullptr);
    EXPECT_EQ(Value(u"記録"), u"T");
}

TEST_F(UnitPlacement, LandAndChangeAreaCheckCarrierAndTerrain) {
    std::string errors = Run(u"Create 味方 量産機 0 新兵 1 3 3\nCreate 味方 輸送艦 0 古兵 1 5 5\nLand 古兵 新兵");
    EXPECT_TRUE(Has(errors, "輸送艦は母艦なので格納出来ません")) << errors;
    errors = Run(u"Create 味方 量産機 0 新兵 1 3 3\nCreate 味方 量産機 0 古兵 1 5 5\nLand 新兵 古兵");
    EXPECT_TRUE(Has(errors, "量産機は母艦能力を持っていません")) << errors;

    Map::MapData(4, 4).terrain = kRoom;
    errors =
        Run(u"Create 味方 飛行機 0 新兵 1 3 3\nChangeArea 空中\nCreate 味方 量産機 0 古兵 1 4 4\n"
            u"ChangeArea 古兵 地中\nChangeArea 古兵 宇宙");
    EXPECT_TRUE(Has(errors, "場所の種類が不正です")) << errors;
    EXPECT_EQ(UnitOf(u"新兵").Area, Area::Air);
    EXPECT_EQ(UnitOf(u"古兵").Area, Area::Ground);
}

// The class is the one at the unit's place, also when the unit has left the map; a class that the
// table of areas does not name takes any word, and Area() gives it back as written.
TEST_F(UnitPlacement, ChangeAreaReadsTheClassAtTheUnitsPlaceEvenOffTheMap) {
    Map::MapData(4, 4).terrain = kRoom;
    Map::MapData(6, 6).terrain = kRubble;
    Map::MapData(8, 8).terrain = kRubble;
    std::string errors = Run(u"Create 味方 量産機 0 新兵 1 4 4\nEscape\nChangeArea 地中");
    EXPECT_TRUE(Has(errors, "場所の種類が不正です")) << errors;
    EXPECT_EQ(UnitOf(u"新兵").Status, UnitStatus::Waiting);
    EXPECT_EQ(UnitOf(u"新兵").Area, Area::Ground);

    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 6 6\nChangeArea 宇宙\nCreate 味方 量産機 0 古兵 1 8 8\n"
                  u"ChangeArea 古兵 雲の上"),
              "");
    EXPECT_EQ(UnitOf(u"新兵").Area, Area::Space);
    EXPECT_EQ(UnitOf(u"古兵").Area, Area::Other);
    EXPECT_EQ(Value(u"Area(古兵) & \",\" & Area(新兵)"), u"雲の上,宇宙");
}

constexpr TextView kThreeEmptyUnits =
    u"Unit 量産機 0\nUnit 量産機 0\nUnit 量産機 0\nPilot アン 1\nPilot ベン 1\nPilot シン 1\nPilot ダン 1\n";

TEST_F(UnitPlacement, RidesByNameSeatEachPilotInAnotherUnit) {
    EXPECT_EQ(Run(Concat(kThreeEmptyUnits, u"Ride アン 量産機\nRide ベン 量産機\nRide シン 量産機\nRide ダン 量産機")),
              "");
    // Every seat is taken by the riders of this run, so the first unit's crew makes room.
    EXPECT_EQ(&UnitOf(u"ダン"), &Units::At(1));
    EXPECT_EQ(&UnitOf(u"ベン"), &Units::At(2));
    EXPECT_EQ(&UnitOf(u"シン"), &Units::At(3));
    EXPECT_EQ(PilotNamed(u"アン").Unit, nullptr);
}

TEST_F(UnitPlacement, AFullRunReplacesACommanderFromBeforeIt) {
    EXPECT_EQ(Run(Concat(kThreeEmptyUnits,
                         u"Pilot 古兵 1\nRide 古兵 量産機:2\n"
                         u"Ride アン 量産機\nRide ベン 量産機\nRide ダン 量産機")),
              "");
    EXPECT_EQ(&UnitOf(u"アン"), &Units::At(1));
    EXPECT_EQ(&UnitOf(u"ダン"), &Units::At(2));
    EXPECT_EQ(&UnitOf(u"ベン"), &Units::At(3));
    EXPECT_EQ(PilotNamed(u"古兵").Unit, nullptr);
}

// A pilot already in a unit of that name stays where it is.
TEST_F(UnitPlacement, RideByNameKeepsAPilotAlreadyInAUnitOfThatName) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nUnit 量産機 0\nRide 新兵 量産機"), "");
    EXPECT_EQ(&UnitOf(u"新兵"), &Units::At(1));
    EXPECT_EQ(UnitOf(u"新兵").Status, UnitStatus::Deployed);
}

TEST_F(UnitPlacement, RideByIdentifierAndGetOffLeaveTheUnitStanding) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nUnit 量産機 0\nLaunch 5 5\nRide 新兵 量産機:2\nGetOff 新兵"), "");
    Unit& first = Units::At(1);
    Unit& second = Units::At(2);
    EXPECT_EQ(first.Status, UnitStatus::Waiting);
    EXPECT_EQ(Map::UnitAtPoint(3, 3), nullptr);
    EXPECT_EQ(second.Status, UnitStatus::Deployed);
    EXPECT_EQ(second.CountPilot(), 0);
    EXPECT_EQ(Map::UnitAtPoint(5, 5), &second);
    EXPECT_EQ(PilotNamed(u"新兵").Unit, nullptr);
}

TEST_F(UnitPlacement, RideFailsOnAnUnknownUnitOrWhenNoneOfTheSideIsThere) {
    std::string errors = Run(u"Pilot アン 1\nRide アン 謎の機体");
    EXPECT_TRUE(Has(errors, "ユニット名が間違っています")) << errors;
    errors = Run(u"Create 敵 量産機 0 新兵 1 3 3\nPilot アン 1\nRide アン 量産機");
    EXPECT_TRUE(Has(errors, "アンが乗り込むための量産機が存在しません")) << errors;
}

// The option may follow either form; the square is brought into the map.
TEST_F(UnitPlacement, LaunchTakesItsOptionLastAndKeepsToTheMap) {
    EXPECT_EQ(Run(u"Unit 量産機 0\nPilot アン 1\nRide アン\nLaunch アン 4 4 アニメ非表示\nEscape アン\n"
                  u"Launch 30 -3 非同期"),
              "");
    EXPECT_EQ(UnitOf(u"アン").Status, UnitStatus::Deployed);
    EXPECT_EQ(UnitOf(u"アン").X, 20);
    EXPECT_EQ(UnitOf(u"アン").Y, 1);
}

// Only an exact identifier names a unit here; a pilot without a unit lets nothing leave, and
// GetOff of such a pilot finds no unit to empty.
TEST_F(UnitPlacement, EscapeTakesAnIdentifierOrAPilot) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 5 5\nEscape 量産機:1\nPilot アン 1\nEscape アン\nGetOff アン"), "");
    EXPECT_EQ(UnitOf(u"新兵").Status, UnitStatus::Waiting);
    const std::string errors = Run(u"Create 味方 量産機 0 新兵 1 5 5\nEscape 量産機");
    EXPECT_TRUE(Has(errors, "「量産機」というパイロットが見つかりません")) << errors;
    EXPECT_EQ(UnitOf(u"新兵").Status, UnitStatus::Deployed);
}

// Boarding the subject unit: nothing happens for its own pilot; into a full unit the first pilot
// makes room, and the unit keeps its square.
TEST_F(UnitPlacement, RideIntoTheSubjectUnit) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nRide 新兵\nPilot アン 1\nRide アン"), "");
    EXPECT_EQ(PilotNamed(u"新兵").Unit, nullptr);
    EXPECT_EQ(UnitOf(u"アン").Status, UnitStatus::Deployed);
    EXPECT_EQ(Map::UnitAtPoint(3, 3), &UnitOf(u"アン"));
}

// Deployed and stowed units all leave the map for the new one, a carrier's cargo included.
TEST_F(UnitPlacement, ChangeMapSendsEveryUnitInPlayBack) {
    EXPECT_EQ(Run(u"Create 味方 輸送艦 0 古兵 1 3 3\nCreate 味方 量産機 0 新兵 1 5 5\nLand 新兵 古兵\n"
                  u"Create 敵 量産機 0 アン 1 7 7\nChangeMap \"\""),
              "");
    for (TextView pilot : {u"古兵", u"新兵", u"アン"}) {
        EXPECT_EQ(UnitOf(pilot).Status, UnitStatus::Waiting) << ToUtf8(pilot);
    }
    EXPECT_EQ(UnitOf(u"古兵").UnitsOnBoard().Count(), 0);
}

TEST_F(UnitPlacement, CenterOnAUnitOffTheMapLeavesTheView) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 5 5\nEscape\nCenter 2 2\nCenter 新兵"), "");
    EXPECT_EQ(GUI::MapX, 2);
    EXPECT_EQ(GUI::MapY, 2);
}

TEST_F(UnitPlacement, SelectMakesTheSubjectOfTheNextLines) {
    EXPECT_EQ(Run(u"Create 味方 量産機 0 新兵 1 3 3\nCreate 味方 量産機 0 古兵 1 5 5\nSelect 新兵\nChangeMode 目印"),
              "");
    EXPECT_EQ(UnitOf(u"新兵").StoredMode(), u"目印");
    EXPECT_NE(UnitOf(u"古兵").StoredMode(), u"目印");
}

}  // namespace
}  // namespace qel::unit_commands_tests
