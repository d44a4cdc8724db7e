/*
 * Checks what a change of form carries over, when a hyper form is entered or left, and which forms
 * stay tied to a unit. Most tests build a unit with the fixture's Crewed or Deployed, call
 * Transform or one of the automatic mode checks, and read the result through CurrentForm, because
 * each form is a unit object of its own and the old one stays behind. The map, the rosters and the
 * selection are global, so a test that needs a map loads it first and a loop that builds the same
 * crew twice clears the rosters in between.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/scope.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "forms_fixture.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit_shares.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

using TransformationTest = FormsTest;

// Discards whatever the loader reports, since LoadText takes a reporter with every call.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

TEST_F(TransformationTest, HPKeepsItsShareAndTheStateOfPlayMovesAcross) {
    LoadMap();
    Unit& before = Deployed(u"変身前", u"新兵", 4, 4);
    before.SetHP(1500);
    before.SetEN(50);
    before.AddCondition(u"毒", 3);
    // A lifetime of 0 makes this condition one that has already run out, against the 3 left on 毒.
    before.AddCondition(u"麻痺", 0);
    before.UsedAction = 1;
    // Fetched before the change, so the checks below show that Transform puts this very object in
    // play instead of making another.
    Unit& after = *before.OtherForm(u"変身後");

    before.Transform(u"変身後");

    EXPECT_EQ(after.HP(), 2500) << "1500 of 3000 is 2500 of 5000";
    EXPECT_EQ(after.EN(), 100);
    EXPECT_EQ(after.Status, UnitStatus::Deployed);
    EXPECT_EQ(before.Status, UnitStatus::OtherForm);
    // The map cell has to be handed over too, or a lookup at (4, 4) would still find the form that
    // is out of play.
    EXPECT_EQ(Map::UnitAtPoint(4, 4), &after);
    EXPECT_EQ(after.UsedAction, 1);
    ASSERT_EQ(after.CountPilot(), 1);
    EXPECT_EQ(after.Pilot(1).Unit, &after);
    EXPECT_EQ(before.CountPilot(), 0);
    EXPECT_TRUE(after.IsConditionSatisfied(u"毒"));
    EXPECT_FALSE(after.IsConditionSatisfied(u"麻痺")) << "a condition that has run out stays behind";
    EXPECT_EQ(before.CountCondition(), 0);
    EXPECT_EQ(&before.CurrentForm(), &after);
}

// The item passes to the new form with the pilot it brings, who goes on commanding; taken off for
// good, the item takes its pilot out of play.
TEST_F(TransformationTest, AnItemsPilotKeepsCommandAcrossAChangeOfForm) {
    // The initializer of a local static runs once per process, so the definition is not loaded a
    // second time if the test is repeated in the same run.
    static const bool loaded = [] {
        Quiet quiet;
        Qel::ItemDefList().LoadText(
            u"forms_item.txt",
            Text{u"操縦盤\n操縦盤, 汎用, アイテム\n特殊能力, 追加パイロット=ゲスト\n0, 0, 0, 0, 0\n"}, quiet);
        return true;
    }();
    (void)loaded;
    // Runs on every way out, including the early return of a failed ASSERT, so the item does not
    // stay in the global roster for later tests.
    const ScopeExit clearItems{[] { Items::Clear(); }};
    Unit& before = Crewed(u"変身前", u"新兵");
    Item& panel = *Items::Add(u"操縦盤");
    before.AddItem(panel);
    // The item's 追加パイロット feature names ゲスト, so from here on the guest is the main pilot and 新兵 is
    // not.
    Pilot& guest = *before.MainPilot();
    ASSERT_EQ(guest.Name(), u"ゲスト");

    before.Transform(u"変身後");

    Unit& after = before.CurrentForm();
    EXPECT_EQ(panel.Unit, &after);
    EXPECT_TRUE(guest.Alive);
    EXPECT_EQ(after.MainPilot(), &guest);
    after.DeleteItem(panel.ID);
    EXPECT_FALSE(guest.Alive);
}

// Both weapons bear one name, so their order has to settle the pairing. The shares, a half and a
// quarter, are chosen to differ: with the pairs swapped, the first slot would hold 1 × 4 ÷ 4 = 1
// instead of 2.
TEST_F(TransformationTest, BulletsPairWeaponsOfTheSameNameInOrder) {
    Unit& before = Crewed(u"変身前", u"新兵");
    before.SetBullet(1, 4);  // 4 of 8
    before.SetBullet(2, 1);  // 1 of 4
    before.Transform(u"変身後");
    Unit& after = before.CurrentForm();
    EXPECT_EQ(after.Bullet(1), 2) << "the first missile with the first: 4 × 4 ÷ 8";
    EXPECT_EQ(after.Bullet(2), 0) << "the second with the second: 1 × 2 ÷ 4, remainder dropped";
}

TEST_F(TransformationTest, LeavingAHyperFormTiresTheUnitOnlyOnAMap) {
    for (const bool onMap : {true, false}) {
        SCOPED_TRACE(onMap ? "on a map" : "in the intermission");
        // Only the name tells the two rounds apart; no map is loaded. The empty name comes last,
        // so the test does not leave a map name set.
        Map::MapFileName = onMap ? u"test.map" : u"";
        Unit& hyper = Crewed(u"ハイパー体", u"新兵");
        hyper.Transform(u"ハイパー機");
        Unit& normal = hyper.CurrentForm();
        ASSERT_EQ(normal.Name(), u"ハイパー機");
        EXPECT_EQ(normal.IsConditionSatisfied(u"消耗"), onMap);
        EXPECT_EQ(hyper.IsConditionSatisfied(u"行動不能"), onMap) << "回数制限 bars the hyper form";
        // The next round adds the same unit and pilot again, so both rosters are emptied. The
        // references taken in this round must not be used after this.
        Units::Clear();
        Pilots::Clear();
    }
}

// Numbering the crew of the first form 1, 2, 3, the second form seats them 2, 1, 3 and the third
// 3, 1, 2. The last change starts from 2, 1, 3, so merely moving the last pilot to the front would
// give 3, 2, 1 and fail here.
TEST_F(TransformationTest, SeatsRotateSoThatEachFormHasItsOwnMainPilot) {
    Unit& a = *Units::Add(u"三連Ａ", 0, Side::Ally);
    for (const TextView name : {u"新兵", u"古兵", u"機械兵"}) Seat(a, name);
    a.Transform(u"三連Ｂ");
    Unit& b = a.CurrentForm();
    EXPECT_EQ(b.Pilot(1).Name(), u"古兵");
    EXPECT_EQ(b.Pilot(2).Name(), u"新兵");
    EXPECT_EQ(b.Pilot(3).Name(), u"機械兵");
    b.Transform(u"三連Ｃ");
    Unit& c = b.CurrentForm();
    EXPECT_EQ(c.Pilot(1).Name(), u"機械兵");
    EXPECT_EQ(c.Pilot(2).Name(), u"新兵");
    EXPECT_EQ(c.Pilot(3).Name(), u"古兵");
}

// With two pilots aboard instead of three nobody changes seats: 新兵 still leads the form that 古兵
// would lead with a full crew.
TEST_F(TransformationTest, SeatsKeepTheirOrderWhenTheCrewIsIncomplete) {
    Unit& a = *Units::Add(u"三連Ａ", 0, Side::Ally);
    Seat(a, u"新兵");
    Seat(a, u"古兵");
    a.Transform(u"三連Ｂ");
    EXPECT_EQ(a.CurrentForm().Pilot(1).Name(), u"新兵");
}

// Tries morale one below the threshold and then exactly on it, which shows that reaching 120 is
// enough.
TEST_F(TransformationTest, AHyperFormComesWhenMoraleReachesTheThreshold) {
    LoadMap();
    Unit& unit = Deployed(u"ハイパー機", u"新兵", 3, 3);
    unit.MainPilot()->SetMorale(119);
    unit.CheckAutoHyperMode();
    EXPECT_EQ(unit.CurrentForm().Name(), u"ハイパー機") << "Lv2 needs 120";
    unit.MainPilot()->SetMorale(120);
    // The selection points at the form about to leave play; unless the change moves it, later
    // commands would act on the wrong unit.
    Commands::SelectedUnit = &unit;
    unit.CheckAutoHyperMode();
    EXPECT_EQ(unit.CurrentForm().Name(), u"ハイパー体");
    EXPECT_EQ(Commands::SelectedUnit, &unit.CurrentForm()) << "the selection follows the form in use";
}

// The missing pilot has to be noticed before anything is moved. ProgramExit leaves the call
// midway, and the unit must then still be whole in its normal form.
TEST_F(TransformationTest, AHyperFormWhosePilotNoDefinitionKnowsEndsTheProgramBeforeTheChange) {
    LoadMap();
    Unit& unit = Deployed(u"幽ハイパー機", u"新兵", 3, 3);
    unit.MainPilot()->SetMorale(110);
    EXPECT_THROW(unit.CheckAutoHyperMode(), ProgramExit);
    EXPECT_EQ(view.errors, (std::vector<Text>{u"幽体の追加パイロット「未登録兵」のデータが見つかりません"}));
    EXPECT_EQ(&unit.CurrentForm(), &unit);
}

TEST_F(TransformationTest, AHyperFormThatCannotStayReturnsToItsNormalForm) {
    LoadMap();
    Unit& normal = Deployed(u"ハイパー機", u"新兵", 9, 5);
    normal.Transform(u"ハイパー体");
    Unit& hyper = normal.CurrentForm();
    EXPECT_FALSE(hyper.CheckAutoNormalMode()) << "the land suits the hyper form";
    // The old cell is cleared while X and Y still give its place. Changing X first would leave a
    // stale pointer to the unit in that cell.
    Map::SetUnitAtPoint(hyper.X, hyper.Y, nullptr);
    hyper.X = 10;
    Map::SetUnitAtPoint(10, 5, &hyper);
    EXPECT_TRUE(hyper.CheckAutoNormalMode()) << "back, and tired";
    EXPECT_EQ(&hyper.CurrentForm(), &normal);
    EXPECT_EQ(Map::UnitAtPoint(10, 5), &normal);
}

// The share kept across a change of form or a separation. No maximum of a unit falls below 1,
// but a share of a zero maximum would be no number at all: it counts as full.
TEST_F(TransformationTest, AShareOfAZeroMaximumCountsAsFull) {
    // The first row is the ordinary case, 1500 × 5000 ÷ 3000 = 2500. In the other two the old
    // maximum is 0 and the result is the new maximum, whether the value is 0 or 7.
    struct Case {
        int value, oldMax, newMax, share;
    };
    for (const Case c : {Case{1500, 3000, 5000, 2500}, Case{0, 0, 150, 150}, Case{7, 0, 40, 40}}) {
        EXPECT_EQ(ShareOf(c.value, c.oldMax, c.newMax), c.share) << c.value << " of " << c.oldMax;
    }
}

// Nobody aboard has morale, and there is no commander to ask for it: the unit keeps its form.
TEST_F(TransformationTest, AUnitWithNobodyAboardKeepsItsNormalForm) {
    LoadMap();
    Unit& unit = Deployed(u"ハイパー機", u"", 3, 3);
    EXPECT_NO_THROW(unit.CheckAutoHyperMode());
    EXPECT_EQ(&unit.CurrentForm(), &unit);
    EXPECT_TRUE(view.errors.empty());
}

// OtherForm ties ジム to the unit although no feature names it. Dropping it must undo the tie on
// every side: neither 変身前 nor its sibling 変身後 may still know it, while 変身後 itself, which a feature
// names, stays.
TEST_F(TransformationTest, FormsThatNoFeatureNamesAreDroppedAtTheEnd) {
    Unit& before = Crewed(u"変身前", u"新兵");
    Unit& made = *before.OtherForm(u"ジム");
    before.DeleteTemporaryOtherForm();
    EXPECT_EQ(made.Status, UnitStatus::Discarded);
    EXPECT_FALSE(before.IsOtherFormDefined(u"ジム"));
    EXPECT_FALSE(before.OtherForm(u"変身後")->IsOtherFormDefined(u"ジム"));
    EXPECT_TRUE(before.IsOtherFormDefined(u"変身後"));
}

}  // namespace
}  // namespace qel::units_tests
