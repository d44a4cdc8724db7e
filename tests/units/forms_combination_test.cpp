/*
 * Checks how parts combine into one unit and separate again, on the map and inside a carrier. The
 * combined unit must already be in the roster: Combine, called on one part, looks it up by name,
 * moves crew, HP, ammunition and items over and gives the parts the status of old forms. Split
 * goes the other way and needs every part to be still in the roster. The unit and pilot
 * definitions come from the forms fixture.
 */
#include <gtest/gtest.h>

#include "base/scope.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "forms_fixture.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "support/error_report.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

class CombinationTest : public FormsTest {
protected:
    // The parts stand side by side, and whole is only added to the roster, not placed, because
    // taking the square is the work of Combine. LoadMap has to come before the first unit is
    // deployed.
    CombinationTest() {
        LoadMap();
        front = &Deployed(u"前パーツ", u"新兵", 3, 3);
        back = &Deployed(u"後パーツ", u"古兵", 4, 3);
        whole = Units::Add(u"合体後", 0, Side::Ally);
    }
    Unit* front = nullptr;
    Unit* back = nullptr;
    Unit* whole = nullptr;
};

TEST_F(CombinationTest, PartsMergeWithTheAverageShareOfHPAndTheSumOfBullets) {
    ASSERT_NE(whole, nullptr);
    // Half of the back part's 2000. The average of 100 % and 50 % is 75 %, and 75 % of the
    // combined unit's 6000 makes the 4500 expected below.
    back->SetHP(1000);
    back->SetBullet(1, 3);
    front->Combine(u"合体後");
    EXPECT_EQ(whole->Status, UnitStatus::Deployed);
    // The part that Combine was called on becomes OldMainForm and its partner OldForm, so the
    // statuses record which one led.
    EXPECT_EQ(front->Status, UnitStatus::OldMainForm);
    EXPECT_EQ(back->Status, UnitStatus::OldForm);
    EXPECT_EQ(whole->HP(), 4500) << "100 % and 50 % make 75 %";
    EXPECT_EQ(whole->Bullet(1), 9) << "6 and 3";
    EXPECT_EQ(whole->CountPilot(), 2);
    EXPECT_EQ(Map::UnitAtPoint(3, 3), whole);
    EXPECT_EQ(Map::UnitAtPoint(4, 3), nullptr);
    // The absorbed part is carried along to the square of the combined unit instead of keeping its
    // old column.
    EXPECT_EQ(back->X, whole->X);
}

using SmallCombinationTest = FormsTest;

TEST_F(SmallCombinationTest, SummedAmmunitionMayPassTheCombinedUnitsMagazines) {
    LoadMap();
    Unit& left = Deployed(u"前小隊", u"新兵", 6, 6);
    Unit& right = Deployed(u"後小隊", u"古兵", 7, 6);
    Unit* small = Units::Add(u"小合体", 0, Side::Ally);
    ASSERT_NE(small, nullptr);
    left.Combine(u"小合体");
    ASSERT_EQ(small->Status, UnitStatus::Deployed);
    EXPECT_EQ(small->MaxBullet(1), 8);
    // The magazine holds 8. Cutting the sum down to it would leave 8 here and 6 in each part after
    // the split.
    EXPECT_EQ(small->Bullet(1), 12) << "6 and 6, with no ceiling";
    ASSERT_EQ(small->CountAbility(), 1);
    EXPECT_EQ(small->Stock(1), 6) << "3 and 3 uses in a unit that holds 2";
    small->Split();
    // The overfull share goes through the split uncut: 12 / 8 = 1.5, and 1.5 times 6 is 9.
    EXPECT_EQ(left.Bullet(1), 9) << "6 of 6 times 12 of 8";
    EXPECT_EQ(right.Bullet(1), 9);
}

TEST_F(SmallCombinationTest, ASummonedPartsGenericCommanderIsDropped) {
    LoadMap();
    Unit& summoned = Deployed(u"召喚体", u"新兵", 6, 6);
    Deployed(u"相棒機", u"古兵", 7, 6);
    // Asking for the main pilot is what brings the generic additional pilot into being, so it has
    // to happen before the combination that should drop him.
    Pilot& grunt = *summoned.MainPilot();
    ASSERT_EQ(grunt.Name(), u"雑兵(ザコ)");
    Unit& whole = *Units::Add(u"召喚合体", 0, Side::Ally);
    summoned.Combine(u"召喚合体");
    ASSERT_EQ(whole.Status, UnitStatus::Deployed);
    EXPECT_FALSE(grunt.Alive) << "the additional pilot commands the part, not its first seat";
    // The pilot in the first seat is neither removed from play nor taken along; he stays with the
    // summoned part.
    EXPECT_TRUE(summoned.Pilot(1).Alive);
    EXPECT_EQ(whole.CountPilot(), 1) << "only the partner's pilot boards";
}

// Swallows the complaints of the loader, which are not what these tests look at.
class QuietData : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// The leading part, in its second form, changes back as it joins; its items end on the combined
// unit and nowhere else, so that the inventory cannot hand them out again.
TEST_F(SmallCombinationTest, ItemsOfALeadingPartInAnotherFormStayWithTheCombinedUnit) {
    QuietData quiet;
    Qel::ItemDefList().LoadText(u"combination_item.txt",
                                Text{u"予備装甲\n予備装甲, 汎用, アイテム\n特殊能力なし\n0, 0, 0, 0, 0\n"}, quiet);
    // Runs on leaving the test, also when an ASSERT returns early, so the item does not stay in
    // the roster for later tests.
    const ScopeExit clearItems{[] { Items::Clear(); }};
    LoadMap();
    Unit& lead = Deployed(u"先導機", u"新兵", 3, 3);
    Deployed(u"随伴機", u"古兵", 4, 3);
    Unit& whole = *Units::Add(u"先導合体", 0, Side::Ally);
    lead.Transform(u"先導機改");
    Unit& form = lead.CurrentForm();
    ASSERT_EQ(form.Name(), u"先導機改");
    Item& armour = *Items::Add(u"予備装甲");
    // The item goes to the second form, the one in use. The counts at the end look at both forms
    // and the combined unit, so a copy left behind in either would show.
    form.AddItem(armour);

    form.Combine(u"先導合体");

    EXPECT_EQ(whole.Status, UnitStatus::Deployed);
    EXPECT_EQ(armour.Unit, &whole);
    EXPECT_EQ(whole.CountItem(), 1);
    EXPECT_EQ(lead.CountItem(), 0);
    EXPECT_EQ(form.CountItem(), 0);
}

TEST_F(CombinationTest, SeparatingGivesEveryPartTheSameShare) {
    front->Combine(u"合体後");
    // 2400 of 6000 is 40 %, and each part receives that share of its own maximum; the 2400 are not
    // divided between them.
    whole->SetHP(2400);
    whole->Split();
    EXPECT_EQ(whole->Status, UnitStatus::OtherForm);
    EXPECT_EQ(front->Status, UnitStatus::Deployed);
    EXPECT_EQ(back->Status, UnitStatus::Deployed);
    EXPECT_EQ(front->HP(), 800) << "40 % of 2000";
    EXPECT_EQ(back->HP(), 800);
    EXPECT_EQ(front->Pilot(1).Name(), u"新兵");
    EXPECT_EQ(back->Pilot(1).Name(), u"古兵");
    EXPECT_EQ(Map::UnitAtPoint(front->X, front->Y), front);
    EXPECT_EQ(Map::UnitAtPoint(back->X, back->Y), back);
}

TEST_F(CombinationTest, ASeparationWithAPartMissingLeavesTheUnitOnItsSquare) {
    front->Combine(u"合体後");
    // The part is taken from the roster while merged, so the split cannot find it. It has to
    // notice this before the combined unit gives up its square.
    Units::Delete(*back);
    whole->Split();
    EXPECT_EQ(view.errors, (std::vector<Text>{u"後パーツが存在しません"}));
    EXPECT_EQ(whole->Status, UnitStatus::Deployed);
    EXPECT_EQ(Map::UnitAtPoint(whole->X, whole->Y), whole);
}

bool gameEnded = false;

TEST_F(CombinationTest, ACombinedUnitMissingFromTheRosterEndsTheGame) {
    // The hook must be a function without captures to set a flag here, hence the variable outside
    // the test. It is reset before the checks so that later tests do not run it.
    Qel::SetGameEnding([] { gameEnded = true; });
    EXPECT_THROW(front->Combine(u"未作成の合体"), ProgramExit);
    Qel::SetGameEnding(nullptr);
    EXPECT_TRUE(gameEnded) << "through the exit script, not a bare end of the program";
    EXPECT_EQ(view.errors, (std::vector<Text>{u"未作成の合体が作成されていません"}));
    EXPECT_EQ(front->Status, UnitStatus::Deployed);
}

TEST_F(SmallCombinationTest, ACombinedUnitWhosePilotNoDefinitionKnowsEndsTheProgramAsAFailure) {
    LoadMap();
    Unit& front = Deployed(u"幽前機", u"新兵", 6, 6);
    Deployed(u"幽後機", u"古兵", 7, 6);
    ASSERT_NE(Units::Add(u"幽合体", 0, Side::Ally), nullptr);
    // Caught by hand because the status inside the exception is checked. Without ADD_FAILURE the
    // test would also pass if nothing were thrown.
    try {
        front.Combine(u"幽合体");
        ADD_FAILURE() << "the combination went on without its commander";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.status, ExitStatus::Failure);
    }
    EXPECT_EQ(view.errors, (std::vector<Text>{u"幽合体の追加パイロット「未登録兵」のデータが見つかりません"}));
}

TEST_F(CombinationTest, UnitsCombinedInsideACarrierStayInIt) {
    Unit& ship = Deployed(u"輸送艦", u"機械兵", 7, 7);
    front->Land(ship, true, true);
    back->Land(ship, true, true);
    front->Combine(u"合体後");
    // The combined unit takes over the place on board: Stored rather than Deployed, and one entry
    // in the carrier where there were two.
    EXPECT_EQ(whole->Status, UnitStatus::Stored);
    EXPECT_EQ(FindCarrier(*whole), &ship);
    EXPECT_EQ(ship.CountUnitOnBoard(), 1);
    whole->Split();
    EXPECT_EQ(ship.CountUnitOnBoard(), 2) << "every part goes back into the carrier";
    EXPECT_EQ(front->Status, UnitStatus::Stored);
}

TEST_F(CombinationTest, MovingOntoThePartnerCombines) {
    // The target square is held by the front part. The mover ends as OldForm, the status of a
    // partner, not as the OldMainForm that goes to a part on which Combine is called.
    back->Move(3, 3);
    EXPECT_EQ(whole->Status, UnitStatus::Deployed);
    EXPECT_EQ(back->Status, UnitStatus::OldForm);
}

}  // namespace
}  // namespace qel::units_tests
