// The end of a stage puts the player's units back in their usual forms: modes end, combined units
// split when their parts are free, parts join a main form, and transformed units take their first
// form.
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/unit_data.h"
#include "forms_fixture.h"
#include "harness/printers.h"
#include "units/pilot.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

class StageEndTest : public FormsTest {
protected:
    /// Definitions that only one test needs.
    static void LoadExtra(TextView units) {
        struct Quiet : DataReporter {
            void Warn(const DataProblem&) override {}
        } quiet;
        Qel::UnitDefList().LoadText(u"extra.txt", Text{units}, quiet);
    }
};

/// The form of that name that is in play.
UnitStatus StatusOf(TextView name) {
    Unit* unit = Units::Item(name);
    return unit ? unit->Status : UnitStatus::Discarded;
}

TEST_F(StageEndTest, ModesEndAndTransformedUnitsTakeTheirFirstForm) {
    Crewed(u"変身前", u"新兵").Transform(u"変身後");
    Crewed(u"ハイパー機", u"古兵").Transform(u"ハイパー体");
    Crewed(u"三連Ｃ", u"機械兵");
    ASSERT_EQ(StatusOf(u"変身後"), UnitStatus::Waiting);
    ASSERT_EQ(StatusOf(u"ハイパー体"), UnitStatus::Waiting);

    Units::Update();
    for (const TextView usual : {u"変身前", u"ハイパー機", u"三連Ａ"}) {
        EXPECT_EQ(StatusOf(usual), UnitStatus::Waiting) << ToUtf8(usual);
    }
    for (const TextView other : {u"変身後", u"ハイパー体", u"三連Ｂ", u"三連Ｃ"}) {
        EXPECT_EQ(StatusOf(other), UnitStatus::OtherForm) << ToUtf8(other);
    }
    EXPECT_EQ(Units::Item(u"三連Ａ")->MainPilot()->Name(), u"機械兵");
    EXPECT_TRUE(view.errors.empty());
}

TEST_F(StageEndTest, ACombinedUnitSplitsWhenItsCrewFillsEveryPartAndStaysApart) {
    LoadMap();
    Unit& front = Deployed(u"前パーツ", u"新兵", 3, 3);
    Unit& back = Deployed(u"後パーツ", u"古兵", 4, 3);
    Unit& whole = *Units::Add(u"合体後", 0, Side::Ally);
    front.Combine(u"合体後");
    ASSERT_EQ(whole.Status, UnitStatus::Deployed);

    Units::Update();
    EXPECT_EQ(front.Status, UnitStatus::Waiting);
    EXPECT_EQ(back.Status, UnitStatus::Waiting);
    EXPECT_EQ(back.Pilot(1).Name(), u"古兵");
    // Its parts' combination names no main form, so the later rounds do not put it together again.
    EXPECT_EQ(whole.Status, UnitStatus::OtherForm);
}

TEST_F(StageEndTest, ACombinedUnitShortOfPilotsStaysWhole) {
    LoadMap();
    Unit& front = Deployed(u"前パーツ", u"新兵", 3, 3);
    Deployed(u"後パーツ", u"古兵", 4, 3);
    Unit& whole = *Units::Add(u"合体後", 0, Side::Ally);
    front.Combine(u"合体後");
    whole.DeletePilot(2);

    Units::Update();
    EXPECT_EQ(whole.Status, UnitStatus::Waiting);
    EXPECT_EQ(front.Status, UnitStatus::OldMainForm);
}

TEST_F(StageEndTest, FreePartsJoinACombinationThatIsAMainForm) {
    LoadExtra(
        u"主合体\n主合体, しゅがったい, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n主形態, 分離=分離 主前 主後\n"
        u"6000, 200, 900, 60\nAAAA, m.bmp\n\n"
        u"主前\n主前, しゅまえ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 主合体 主後\n"
        u"2000, 100, 600, 60\nAAAA, m1.bmp\n\n"
        u"主後\n主後, しゅうしろ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 主合体 主前\n"
        u"2000, 100, 600, 60\nAAAA, m2.bmp\n");
    Unit& front = Crewed(u"主前", u"新兵");
    Unit& back = Crewed(u"主後", u"古兵");
    Unit& whole = *Units::Add(u"主合体", 0, Side::Ally);
    ASSERT_EQ(whole.Status, UnitStatus::OtherForm) << "its parts are in play";

    Units::Update();
    EXPECT_EQ(whole.Status, UnitStatus::Waiting);
    EXPECT_EQ(whole.CountPilot(), 2);
    EXPECT_NE(front.Status, UnitStatus::Waiting);
    EXPECT_NE(back.Status, UnitStatus::Waiting);
}

TEST_F(StageEndTest, ATransformationTargetNoLongerDefinedIsReportedAndSkipped) {
    LoadExtra(
        u"迷い先\n迷い先, まよいさき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 迷い機\n"
        u"2000, 100, 600, 60\nAAAA, w1.bmp\n\n"
        u"迷い機\n迷い機, まよいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 消えた先 迷い先\n"
        u"2000, 100, 600, 60\nAAAA, w2.bmp\n\n"
        u"消えた先\n消えた先, きえたさき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
        u"2000, 100, 600, 60\nAAAA, w3.bmp\n");
    Crewed(u"迷い機", u"新兵");
    Qel::UnitDefList().Delete(u"消えた先");  // as a reload of the definitions may leave it
    view.errors.clear();

    Units::Update();
    EXPECT_EQ(view.errors, (std::vector<Text>{u"迷い機の変形先ユニット「消えた先」のデータが定義されていません。"}));
    EXPECT_EQ(StatusOf(u"迷い先"), UnitStatus::Waiting) << "the defined target of a lower number is taken";
    EXPECT_EQ(StatusOf(u"迷い機"), UnitStatus::OtherForm);
}

}  // namespace
}  // namespace qel::units_tests
