/*
 * Checks the unit roster through its static calls: adding, lookup, linked forms, the end-of-stage
 * update, cleaning and deferred release. Tests put units in the state they need by writing fields
 * such as Status directly, then read back the roster, the funds and what the view recorded. The
 * roster, pilots and money are global, so the literal identifiers and counts below hold only if
 * each test starts from an empty roster with numbering at 1.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"
#include "units_fixture.h"

namespace qel::units_tests {
namespace {

using UnitsRosterTest = UnitsTest;

TEST_F(UnitsRosterTest, IdentifiersShareOneCounter) {
    Unit& first = *Units::Add(u"ジム", 0, Side::Ally);
    Unit& second = *Units::Add(u"ジム", 0, Side::Enemy);
    EXPECT_EQ(first.ID, u"ジム:1");
    EXPECT_EQ(second.ID, u"ジム:2");
    EXPECT_EQ(first.Status, UnitStatus::Waiting);
    EXPECT_EQ(second.Party0(), Side::Enemy);
    EXPECT_EQ(Units::Item(u"ジム"), &first);
    // Discarding hides the unit from lookup by name, yet it keeps its place: its identifier still
    // finds it, and index 2 still means the second unit, since indices count from 1.
    first.Status = UnitStatus::Discarded;
    EXPECT_EQ(Units::Item(u"ジム"), &second) << "a discarded unit is passed over by name";
    EXPECT_EQ(Units::Item2(u"ジム"), nullptr) << "by identifier only";
    EXPECT_EQ(Units::Item(u"ジム:1"), &first);
    EXPECT_EQ(Units::Item(2), &second);
    EXPECT_EQ(Units::Item(3), nullptr);
}

TEST_F(UnitsRosterTest, AnUnknownNameMakesNothing) {
    EXPECT_EQ(Units::Add(u"どこにもない", 0, Side::Ally), nullptr);
    EXPECT_EQ(Units::Count(), 0);
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(UnitsRosterTest, OtherFormsAreMadeOnceAndLinkedAllToAll) {
    Unit& tank = *Units::Add(u"ガンタンク", 2, Side::Ally);
    // Fatal on mismatch, because At(2) below needs the second entry to exist.
    ASSERT_EQ(Units::Count(), 2) << "named under 変形 and 換装, made once";
    Unit& other = Units::At(2);
    EXPECT_EQ(other.Name(), u"ガンタンクＢ");
    EXPECT_EQ(other.ID, u"ガンタンク:2") << "numbered after the form that was asked for";
    EXPECT_EQ(other.Status, UnitStatus::OtherForm);
    EXPECT_EQ(other.Rank(), 2);
    EXPECT_EQ(tank.OtherForm(1), &other);
    EXPECT_EQ(other.OtherForm(1), &tank);
    EXPECT_EQ(&other.CurrentForm(), &tank);
    EXPECT_TRUE(tank.IsEqual(u"ガンタンクＢ"));
}

// Both failures happen after a number is taken: one link names no form, the other names an
// undefined one. They use up 1 and 2, so the next unit is numbered 3.
TEST_F(UnitsRosterTest, ALinkToNothingRefusesTheUnitAndLeavesNoTrace) {
    EXPECT_EQ(Units::Add(u"欠陥機", 0, Side::Ally), nullptr);
    EXPECT_EQ(Units::Add(u"迷子機", 0, Side::Ally), nullptr);
    EXPECT_EQ(Units::Count(), 0);
    EXPECT_EQ(view.errors,
              (std::vector<Text>{u"ユニットデータ「欠陥機」のハイパーモード先形態が指定されていません",
                                 u"ユニットデータ「迷子機」の変形先形態「存在しない機体」が見つかりません"}));
    // The refused units spent their numbers, as they always have.
    EXPECT_EQ(Units::Add(u"ジム", 0, Side::Ally)->ID, u"ジム:3");
}

TEST_F(UnitsRosterTest, APartWhoseCombinationIsInPlayWaitsAsAnotherForm) {
    // The combined unit has to be added first; its presence is what turns the part's status from
    // Waiting to OtherForm.
    Unit& combined = *Units::Add(u"合体機", 0, Side::Ally);
    EXPECT_EQ(combined.Status, UnitStatus::Waiting);
    Unit& part = *Units::Add(u"パーツ機", 0, Side::Ally);
    EXPECT_EQ(part.Status, UnitStatus::OtherForm);
}

TEST_F(UnitsRosterTest, AFormMadeOnDemandJoinsTheGroup) {
    Unit& unit = *Units::Add(u"ジム", 3, Side::Enemy);
    unit.X = 4;
    unit.Y = 5;
    Unit* made = unit.OtherForm(u"ガンタンクＢ");
    ASSERT_NE(made, nullptr);
    // A form made on demand is numbered after its own name, unlike one made along with its unit by
    // Add, which carries the requested unit's name.
    EXPECT_EQ(made->ID, u"ガンタンクＢ:2");
    EXPECT_EQ(made->Party0(), Side::Enemy);
    EXPECT_EQ(made->Rank(), 3);
    EXPECT_EQ(made->X, 4);
    EXPECT_EQ(made->Status, UnitStatus::OtherForm);
    EXPECT_EQ(made->OtherForm(1), &unit);
    EXPECT_EQ(unit.OtherForm(u"ガンタンクＢ"), made) << "found again, not made twice";
    // An undefined form yields null and also reports an error, whereas Units::Add with an unknown
    // name stays silent.
    EXPECT_EQ(unit.OtherForm(u"ないもの"), nullptr);
    EXPECT_EQ(view.errors, (std::vector<Text>{u"ユニットデータ「ないもの」が見つかりません"}));
}

TEST_F(UnitsRosterTest, AtTheEndOfAStageTheDestroyedAreRepairedAndEnemiesLeave) {
    // Enough to cover both bills: 10000 - 1000 - 500 leaves 8500.
    Qel::Money = 10000;
    Unit& machine = *Units::Add(u"ジム", 0, Side::Ally);
    Unit& body = *Units::Add(u"本人", 0, Side::Ally);
    Unit& enemy = *Units::Add(u"ジム", 0, Side::Enemy);
    machine.Status = UnitStatus::Destroyed;
    body.Status = UnitStatus::Destroyed;
    // Deployed, not destroyed, so its removal shows that enemies leave whatever the repairs do.
    enemy.Status = UnitStatus::Deployed;
    Units::Update();
    EXPECT_EQ(machine.Status, UnitStatus::Waiting);
    EXPECT_EQ(Qel::Money, 10000 - 1000 - 500);
    EXPECT_EQ(view.said, (std::vector<Text>{u"システム：ジムを修理した;修理費 = 1000",
                                            u"システム：本人を治療した;治療費 = 500", u"システム：合計 = 1500"}));
    EXPECT_EQ(Units::Count(), 2);
    EXPECT_EQ(Units::Item(u"ジム:3"), nullptr);
}

TEST_F(UnitsRosterTest, NoRepairsNoMessageWindow) {
    Units::Add(u"ジム", 0, Side::Ally)->Status = UnitStatus::Deployed;
    Units::Update();
    EXPECT_EQ(view.messageWindowsOpened, 0);
    EXPECT_EQ(Units::At(1).Status, UnitStatus::Waiting);
}

TEST_F(UnitsRosterTest, TheBerserkPilotLeavesAtTheEndOfAStage) {
    Unit& unit = *Units::Add(u"暴走機", 0, Side::Ally);
    Pilot& rin = *Pilots::Add(u"リン", 1, Side::Ally);
    rin.Unit = &unit;
    unit.AddPilot(rin);
    unit.AddCondition(u"暴走", 2);
    // Establishes that the berserk pilot has taken over; without this, the IsDefined check after
    // the update could pass because he never existed.
    ASSERT_EQ(unit.MainPilot()->Name(), u"バーサーカー");
    Units::Update();
    EXPECT_FALSE(Pilots::IsDefined(u"バーサーカー"));
    EXPECT_TRUE(Pilots::IsDefined(u"リン"));
}

TEST_F(UnitsRosterTest, CleaningLeavesTheAlliesAlone) {
    Unit& ally = *Units::Add(u"ジム", 0, Side::Ally);
    ally.Status = UnitStatus::Destroyed;
    Units::Add(u"ジム", 0, Side::Enemy)->Status = UnitStatus::Destroyed;
    // Neutral but intact, so it stays: of three units only the destroyed enemy goes, and this one
    // moves up to index 2.
    Units::Add(u"ジム", 0, Side::Neutral)->Status = UnitStatus::Deployed;
    Units::Clean();
    ASSERT_EQ(Units::Count(), 2);
    EXPECT_EQ(&Units::At(1), &ally);
    EXPECT_EQ(Units::At(2).Party0(), Side::Neutral);
}

TEST_F(UnitsRosterTest, ARemovedUnitStaysSafeToReadUntilReleased) {
    Unit& unit = *Units::Add(u"ジム", 0, Side::Enemy);
    Units::Delete(unit.ID);
    EXPECT_EQ(Units::Count(), 0);
    // The reference outlives Delete because the unit is held as retired; it must not be used once
    // ReleaseRetired has run.
    EXPECT_EQ(unit.Name(), u"ジム");
    EXPECT_EQ(Units::RetiredCount(), 1);
    Units::ReleaseRetired();
    EXPECT_EQ(Units::RetiredCount(), 0);
}

}  // namespace
}  // namespace qel::units_tests
