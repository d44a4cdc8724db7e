/*
 * Checks who commands a unit and who counts as its crew. Make builds a unit and seats at most one
 * level 5 pilot, and the tests then ask MainPilot, which may answer with the seated pilot, an
 * additional pilot named by the unit's definition, or a berserk one. Asking is not a plain read:
 * it can create a pilot, bring one back into play or move one to another unit, so the order of the
 * calls matters. Units and pilots live in the shared rosters Units and Pilots, and error messages
 * are collected in view.errors.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "harness/printers.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"
#include "units_fixture.h"

namespace qel::units_tests {
namespace {

class CrewTest : public UnitsTest {
protected:
    // An empty pilot name leaves the unit without a crew. The level of 5 matters to the tests that
    // expect an additional pilot to take over the first pilot's level.
    static Unit& Make(TextView unit, TextView pilot = {}) {
        Unit& made = *Units::Add(unit, 0, Side::Ally);
        if (!pilot.empty()) {
            Pilot& seated = *Pilots::Add(pilot, 5, Side::Ally);
            seated.Unit = &made;
            made.AddPilot(seated);
        }
        return made;
    }
};

TEST_F(CrewTest, TheFirstSeatCommandsAnOrdinaryUnit) {
    Unit& unit = Make(u"ジム", u"ケイ");
    EXPECT_EQ(unit.MainPilot()->Name(), u"ケイ");
    EXPECT_EQ(unit.CountPilot(), 1);
    EXPECT_EQ(&unit.Pilot(u"ケイ"), unit.MainPilot());
    // Seats are counted from one, so with one pilot aboard position 2 is the first that does not
    // exist.
    EXPECT_THROW(unit.Pilot(2), RangeError);
}

TEST_F(CrewTest, AnEmptyUnitEndsTheProgram) {
    Unit& unit = Make(u"ジム");
    // The message is reported before the exit is thrown, which is why it can be read after the
    // exception.
    EXPECT_THROW(unit.MainPilot(), ProgramExit);
    EXPECT_EQ(view.errors, (std::vector<Text>{u"ユニット「ジム」にパイロットが乗っていません"}));
}

TEST_F(CrewTest, TheAdditionalPilotTakesCommandWithTheFirstPilotsLevel) {
    Unit& unit = Make(u"追加機", u"ケイ");
    Pilot& guest = *unit.MainPilot();
    EXPECT_EQ(guest.Name(), u"ゲスト");
    EXPECT_TRUE(guest.IsAdditionalPilot);
    EXPECT_EQ(guest.Level(), 5);
    EXPECT_EQ(guest.Unit, &unit);
    // The unit keeps a pointer to its guest, while the seat list still holds only ケイ.
    EXPECT_EQ(unit.pltAdditionalPilot, &guest);
    EXPECT_EQ(unit.MainPilot(), &guest) << "taken once and kept";
    EXPECT_EQ(unit.CountPilot(), 1) << "not seated";
}

TEST_F(CrewTest, EventsNameTheAdditionalPilotOfAUnitThatNobodySitsIn) {
    Unit& empty = Make(u"追加機");
    // No pilot is aboard to lend a level, yet the guest can still be named.
    EXPECT_EQ(MainPilotID(empty), u"ゲスト");
    EXPECT_EQ(MainPilotID(Make(u"ジム")), u"") << "nobody to name, and no end of the program";
    EXPECT_EQ(MainPilotID(Make(u"ジム", u"ケイ")), u"ケイ");
}

TEST_F(CrewTest, AnAdditionalPilotWhoIsSeatedIsTheSeatedOne) {
    // The definition's additional pilot already sits in the first seat, so no second record is
    // made and the flag stays off.
    Unit& unit = Make(u"自前機", u"ケイ");
    EXPECT_EQ(unit.MainPilot(), &unit.Pilot(1));
    EXPECT_FALSE(unit.Pilot(1).IsAdditionalPilot);
}

TEST_F(CrewTest, AGenericAdditionalPilotServesOneUnitAndANamedOneFollowsTheLastAsker) {
    // Two units of one kind each get their own copy of a generic pilot, so neither takes the
    // other's commander away.
    Unit& first = Make(u"雑兵機", u"ケイ");
    Unit& second = Make(u"雑兵機", u"リン");
    EXPECT_NE(first.MainPilot(), second.MainPilot());

    Unit& one = Make(u"追加機", u"ミナ");
    Unit& two = Make(u"追加機", u"ソウ");
    Pilot& guest = *one.MainPilot();
    // A named pilot exists once. Each call to MainPilot pulls his Unit pointer over to the unit
    // that asked, so it reads two after this call and one after the next.
    EXPECT_EQ(two.MainPilot(), &guest);
    EXPECT_EQ(guest.Unit, &two);
    EXPECT_EQ(one.MainPilot(), &guest);
    EXPECT_EQ(guest.Unit, &one);
}

TEST_F(CrewTest, AnUndefinedAdditionalPilotIsReportedAndTheSeatCommands) {
    Unit& unit = Make(u"幽霊機", u"ケイ");
    EXPECT_EQ(unit.MainPilot()->Name(), u"ケイ");
    ASSERT_FALSE(view.errors.empty());
    // The first error is checked and not the whole list, so a repeated report would not fail the
    // test.
    EXPECT_EQ(view.errors.front(), u"追加パイロット「誰でもない」のデータが定義されていません");
}

TEST_F(CrewTest, AnUndefinedAdditionalPilotOfAnEmptyUnitReadsNoMissingSeat) {
    // With neither a known additional pilot nor a seated one, the fallback to the first seat must
    // not read seat 1; the report about the empty unit comes last.
    Unit& unit = Make(u"幽霊機");
    EXPECT_THROW(unit.MainPilot(), ProgramExit);
    EXPECT_EQ(view.errors.back(), u"ユニット「幽霊機」にパイロットが乗っていません");
}

TEST_F(CrewTest, TheBerserkPilotCommandsOnlyWhileTheUnitRuns) {
    Unit& plain = Make(u"ジム", u"ケイ");
    plain.AddCondition(u"暴走", 2);
    EXPECT_EQ(plain.MainPilot()->Name(), u"ケイ") << "no berserk pilot defined";

    Unit& unit = Make(u"暴走機", u"リン");
    // Asked before the condition is set, to show that the same unit obeys its seated pilot until
    // it runs wild.
    EXPECT_EQ(unit.MainPilot()->Name(), u"リン");
    unit.AddCondition(u"暴走", 2);
    Pilot& berserk = *unit.MainPilot();
    EXPECT_EQ(berserk.Name(), u"バーサーカー");
    EXPECT_EQ(berserk.Unit, &unit);
    EXPECT_EQ(unit.MainPilot(), &berserk) << "found again in the roster";
}

TEST_F(CrewTest, APilotWhoLeftPlayComesBackToServeAgain) {
    struct Case {
        TextView unit;
        TextView pilot;
        TextView first;
        // How the case calls for its pilot: as main pilot, as berserk pilot or as additional
        // support. A plain function pointer is enough, since the lambdas capture nothing.
        Pilot* (*ask)(Unit&);
    };
    const Case cases[] = {
        {u"追加機", u"ゲスト", u"ケイ", [](Unit& unit) { return unit.MainPilot(); }},
        {u"暴走機", u"バーサーカー", u"リン",
         [](Unit& unit) {
             unit.AddCondition(u"暴走", 2);
             return unit.MainPilot();
         }},
        {u"助手機", u"ゲスト", u"ミナ", [](Unit& unit) { return unit.AdditionalSupport(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.unit));
        // ゲスト appears in two cases. The later one must reuse the record that the earlier one left
        // in the roster, so a pilot is added only if none is found.
        Pilot* known = Pilots::Item2(c.pilot);
        Pilot& gone = known ? *known : *Pilots::Add(c.pilot, 1, Side::Ally);
        // Out of play means not alive and in no unit. Being asked for has to undo both and hand
        // out this same record.
        gone.Alive = false;
        gone.Unit = nullptr;
        Unit& unit = Make(c.unit, c.first);
        EXPECT_EQ(c.ask(unit), &gone) << "the same record, made again";
        EXPECT_TRUE(gone.Alive);
        EXPECT_EQ(gone.Level(), 5) << "the first pilot's";
        EXPECT_EQ(gone.Unit, &unit);
    }
}

// The status face pages through these: the additional support is one of them.
TEST_F(CrewTest, TheCrewCountsTheAdditionalSupport) {
    // One seated pilot and one additional support make 2. ガンタンク has no such support, so its one
    // pilot is the whole count.
    EXPECT_EQ(CountCrew(Make(u"助手機", u"ミナ")), 2);
    EXPECT_EQ(CountCrew(Make(u"ガンタンク", u"ケイ")), 1);
}

TEST_F(CrewTest, AReplacedPilotLeavesPlay) {
    Unit& unit = Make(u"ガンタンク", u"ケイ");
    Pilot& second = *Pilots::Add(u"リン", 1, Side::Ally);
    // Taken before the replacement, because afterwards seat 1 answers with the newcomer and the
    // old pilot could no longer be reached through the unit.
    Pilot& old = unit.Pilot(1);
    unit.ReplacePilot(second, 1);
    EXPECT_EQ(&unit.Pilot(1), &second);
    EXPECT_EQ(&unit.Pilot(u"リン"), &second);
    EXPECT_EQ(second.Unit, &unit);
    EXPECT_EQ(old.Unit, nullptr);
    EXPECT_FALSE(old.Alive);
}

TEST_F(CrewTest, TheAuraOfTwoSeatsIsTheMainPilotsAndHalfTheSecond) {
    Unit& unit = Make(u"変換機", u"ショウ");
    Pilot& second = *Pilots::Add(u"マーベル", 5, Side::Ally);
    second.Unit = &unit;
    unit.AddPilot(second);
    // Both pilots are updated only after both are aboard, so the levels read below come from the
    // finished crew.
    second.Update();
    unit.MainPilot()->Update();
    EXPECT_EQ(unit.AuraLevel(true), 3.5);
    EXPECT_EQ(unit.AuraLevel(), 3) << "held to the converter's level";
    EXPECT_EQ(unit.PsychicLevel(), 0);
}

TEST_F(CrewTest, SupportsAreKeyedByName) {
    Unit& unit = Make(u"ジム", u"ケイ");
    Pilot& support = *Pilots::Add(u"リン", 1, Side::Ally);
    unit.AddSupport(support);
    EXPECT_EQ(&unit.Support(u"リン"), &support);
    // Deletion goes by position, counted from one, while the lookup above goes by name.
    unit.DeleteSupport(1);
    EXPECT_EQ(unit.CountSupport(), 0);
    EXPECT_EQ(unit.AdditionalSupport(), nullptr);
}

}  // namespace
}  // namespace qel::units_tests
