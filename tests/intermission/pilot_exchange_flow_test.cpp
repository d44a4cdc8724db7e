// Pilots changing units between two stages.
#include <gtest/gtest.h>

#include "exchange_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::intermission_tests {
namespace {

// Drives the 乗り換え entry through the list of pilots and the list of units that follows it, then
// looks at crews and seats in the rosters. Each test builds a campaign from a few script lines,
// plays a fixed sequence of answers and puts its checks between them, so a check sees the list
// that is open at that moment. Rows are mostly found by their text with RowWith, which gives 0
// when none matches; row numbers are used where the order itself is under test.
Pilot& PilotNamed(TextView name) { return *Pilots::Item(name); }
// The name must be in the roster, since the result is dereferenced at once. A reference comes back
// so that its address can be compared with a pilot's Unit.
Unit& UnitNamed(TextView name) { return *Units::Item(name); }

TEST(PilotExchangeFlow, BoardingAFullUnitSendsItsPilotOffAndTheFreePilotBoardsTheEmptyOne) {
    Playthrough game{ExchangeCampaign(u"Option 乗り換え\n")};
    // Two exchanges add up to a swap. 新兵 takes the seat in 飛行機, which puts 古兵 off and empties 量産機;
    // 古兵 then boards 量産機.
    const auto steps = Steps({
        {Choose(u"乗り換え"), TakePicture("intermission_pilot_list"),
         Check("four pilots under the sort row", [] { EXPECT_EQ(GUI::ListBoxRows().size(), 5u); }),
         ChooseRowWith(u"新兵"), TakePicture("intermission_boarding_list"),
         Check("the units it may board, its own left out",
               [] {
                   // 飛行機 is offered although 古兵 holds its seat: a full unit can be boarded, the
                   // pilot's present one cannot be chosen.
                   EXPECT_NE(RowWith(u"飛行機"), 0);
                   EXPECT_EQ(RowWith(u"量産機"), 0);
               }),
         ChooseRowWith(u"飛行機"),
         Check("the old pilot is off and the rookie aboard",
               [] {
                   // Both ends of the link are looked at, the pilots' Unit pointers and the crew
                   // count of the unit left behind. The pointers are compared by address, so it
                   // must be the roster's own object.
                   EXPECT_EQ(PilotNamed(u"新兵").Unit, &UnitNamed(u"飛行機"));
                   EXPECT_EQ(PilotNamed(u"古兵").Unit, nullptr);
                   EXPECT_EQ(UnitNamed(u"量産機").CountPilot(), 0);
                   // Back on the pilot list, the veteran now without a unit.
                   EXPECT_NE(RowWith(u"古兵"), 0);
               }),
         ChooseRowWith(u"古兵"),
         Check("an empty unit is offered to a main pilot", [] { EXPECT_NE(RowWith(u"量産機"), 0); }),
         ChooseRowWith(u"量産機"),
         Check("the veteran in the mass unit", [] { EXPECT_EQ(PilotNamed(u"古兵").Unit, &UnitNamed(u"量産機")); }),
         CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

TEST(PilotExchangeFlow, APilotWhoFellIsLeftOutOfTheList) {
    Playthrough game{ExchangeCampaign(u"Option 乗り換え\n")};
    // The flag is cleared in a step just before the list is opened, so that the list is built with
    // the veteran already fallen.
    const auto steps = Steps({
        {Check("the veteran falls", [] { PilotNamed(u"古兵").Alive = false; }), Choose(u"乗り換え"),
         Check("three pilots under the sort row, the veteran not among them",
               [] {
                   // Three pilots and the sort row make 4, one less than the 5 rows of the full
                   // list.
                   EXPECT_EQ(GUI::ListBoxRows().size(), 4u);
                   EXPECT_EQ(RowWith(u"古兵"), 0);
               }),
         CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

TEST(PilotExchangeFlow, CancellingTheUnitListEndsTheWholeExchangeWithTheArmyAsItWas) {
    Playthrough game{ExchangeCampaign(u"Option 乗り換え\n")};
    // A single CancelList on the unit list is enough to reach the menu; the pilot list does not
    // come up in between. The entry is then opened a second time to show that it still works after
    // a cancelled exchange.
    const auto steps = Steps({
        {Choose(u"乗り換え"), ChooseRowWith(u"新兵"), CancelList(),
         Check("back on the menu, nobody moved",
               [] {
                   EXPECT_NE(FindListRow(u"乗り換え"), 0);
                   EXPECT_EQ(PilotNamed(u"新兵").Unit, &UnitNamed(u"量産機"));
               }),
         Choose(u"乗り換え"), CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

TEST(PilotExchangeFlow, AFixedPilotIsNotListedAndItsUnitIsNotOffered) {
    Playthrough game{ExchangeCampaign(u"Option 乗り換え\nFix 古兵\n")};
    // Fix has to act on both lists. Leaving out only the pilot's row would still let 新兵 board 飛行機
    // and put the fixed pilot off.
    const auto steps = Steps({
        {Choose(u"乗り換え"), Check("the fixed pilot has no row", [] { EXPECT_EQ(RowWith(u"古兵"), 0); }),
         ChooseRowWith(u"新兵"), Check("its unit is not offered", [] { EXPECT_EQ(RowWith(u"飛行機"), 0); }),
         CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

TEST(PilotExchangeFlow, TheSortMenuOrdersThePilotsByName) {
    Playthrough game{ExchangeCampaign(u"Option 乗り換え\n")};
    // Row 1 is the sort row, so the four pilots fill rows 2 to 5. The reading decides the order:
    // by code point 操 (U+64CD) would come before 新 (U+65B0), yet 新兵 stands in row 3 and 操縦士 in row
    // 5.
    const auto steps = Steps({
        {Choose(u"乗り換え"), ChooseRow(1), Choose(u"名称"),
         Check("こへい first, そうじゅうし last",
               [] {
                   EXPECT_EQ(RowWith(u"古兵"), 2);
                   EXPECT_EQ(RowWith(u"操縦士"), 5);
               }),
         ChooseRowWith(u"新兵"), ChooseRowWith(u"飛行機"),
         Check("after the exchange, still by name",
               [] {
                   // The list is built again after an exchange and must keep the order chosen
                   // before it, with the same row numbers.
                   EXPECT_EQ(RowWith(u"古兵"), 2);
                   EXPECT_EQ(RowWith(u"新兵"), 3);
                   EXPECT_EQ(RowWith(u"操縦士"), 5);
               }),
         CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

TEST(PilotExchangeFlow, ASupportIsMarkedWithItsPilotAndShowsAnEmptyNameWithoutACrew) {
    Playthrough game{ExchangeCampaign(u"Option 乗り換え\n")};
    const auto steps = Steps({
        {Check("a support aboard the mass unit",
               [] { Pilots::Add(u"補佐", 1, Side::Ally)->Ride(UnitNamed(u"量産機")); }),
         Choose(u"乗り換え"),
         Check("its row names the unit's pilot",
               [] {
                   const int row = RowWith(u"*補佐");
                   // Rows count from 1 and ListBoxRows() from 0, hence row - 1 below. The
                   // assertion has to come first: a row of 0 would turn into a huge index. On
                   // failure it leaves this lambda only, not the whole test.
                   ASSERT_NE(row, 0);
                   EXPECT_TRUE(GUI::ListBoxRows()[static_cast<std::size_t>(row - 1)].ends_with(u"(新兵)"));
                   EXPECT_NE(RowWith(u"量産機"), 0);
               }),
         CancelList(),
         Check("the crew lost, as a stage may leave it",
               [] {
                   // Both sides are unlinked by hand: the unit drops its first pilot, and the
                   // pilot's own pointer is cleared so that it no longer names 量産機.
                   Pilot& rookie = PilotNamed(u"新兵");
                   UnitNamed(u"量産機").DeletePilot(1);
                   rookie.Unit = nullptr;
               }),
         Choose(u"乗り換え"),
         Check("the support stays with no crew to name",
               [] {
                   // Supports are counted apart from the crew, so the unit has 0 pilots while the
                   // support is still aboard and listed.
                   EXPECT_EQ(UnitNamed(u"量産機").CountPilot(), 0);
                   const int row = RowWith(u"*補佐");
                   ASSERT_NE(row, 0);
                   EXPECT_TRUE(GUI::ListBoxRows()[static_cast<std::size_t>(row - 1)].ends_with(u"()"));
               }),
         ChooseRowWith(u"*補佐"),
         Check("a support is not offered a unit without pilots",
               [] {
                   // The same kind of empty unit is offered to a main pilot in the first test; a
                   // support needs a unit that has a pilot.
                   EXPECT_EQ(RowWith(u"量産機"), 0);
                   EXPECT_NE(RowWith(u"飛行機"), 0);
               }),
         ChooseRowWith(u"飛行機"),
         Check("the support moved",
               [] {
                   // The count must rise on one unit and fall on the other, or the support would
                   // sit in two places.
                   EXPECT_EQ(UnitNamed(u"飛行機").CountSupport(), 1);
                   EXPECT_EQ(UnitNamed(u"量産機").CountSupport(), 0);
               }),
         CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

// Only crews of one seat, two seats, or two seats of which one may stay empty take part: a crew of
// three or a crew of one written in parentheses is neither listed nor offered, though the single
// support of such a unit is. A seat left free marks the row, the seat is named, and a pilot who
// takes the free seat sends nobody off.
TEST(PilotExchangeFlow, OnlySmallCrewsTakePartAndAFreeSeatIsTakenWithoutSendingAnyoneOff) {
    // The crew is the fourth field of each definition's second line: 3, (1) and 2. The stats are
    // alike, so the crew alone decides who takes part.
    constexpr TextView kCrews =
        u"\n三座機\n三座機, さんざき, 汎用, 3, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
        u"2000, 100, 600, 60\nAAAA, three.bmp\n"
        u"\n単座機\n単座機, たんざき, 汎用, (1), 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
        u"2000, 100, 600, 60\nAAAA, one.bmp\n"
        u"\n複座機\n複座機, ふくざき, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
        u"2000, 100, 600, 60\nAAAA, two.bmp\n";
    // Each unit is created with one pilot, which leaves one of the two seats of 複座機 free.
    std::vector<ScenarioFile> files = ExchangeCampaign(
        u"Option 乗り換え\nCreate 味方 三座機 0 砲手 1 2 2\nCreate 味方 単座機 0 隊長 1 7 3\n"
        u"Create 味方 複座機 0 副長 1 8 3\n",
        kCrews);
    // The third file takes the pilot definitions, so this relies on the order in which
    // ExchangeCampaign returns its files.
    files[2].content += Concat(u"\n隊長\n隊長, たいちょう, 男性, 汎用, AAAA, 50\n特殊能力なし\n",
                               u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nchief.bmp, -\n",
                               u"\n副長\n副長, ふくちょう, 男性, 汎用, AAAA, 50\n特殊能力なし\n",
                               u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nvice.bmp, -\n");
    Playthrough game{files};
    const auto steps = Steps({
        {Check("a support aboard the crew of three",
               [] { Pilots::Add(u"補佐", 1, Side::Ally)->Ride(UnitNamed(u"三座機")); }),
         Choose(u"乗り換え"),
         Check("neither crew of the large units, but the support and the free seat of the two-seater",
               [] {
                   // The parenthesis is part of the search because 砲手 alone would also match the
                   // support's row, which ends in "(砲手)".
                   EXPECT_EQ(RowWith(u"砲手("), 0);
                   EXPECT_EQ(RowWith(u"隊長"), 0);
                   const int support = RowWith(u"*補佐");
                   ASSERT_NE(support, 0);
                   EXPECT_TRUE(GUI::ListBoxRows()[static_cast<std::size_t>(support - 1)].ends_with(u"(砲手)"));
                   // The dash marks the free seat and (1) is the seat that 副長 holds.
                   EXPECT_NE(RowWith(u"-副長(1)"), 0);
               }),
         ChooseRowWith(u"新兵"),
         Check("only the small crews are offered",
               [] {
                   EXPECT_EQ(RowWith(u"三座機"), 0);
                   EXPECT_EQ(RowWith(u"単座機"), 0);
                   EXPECT_NE(RowWith(u"-複座機"), 0);
               }),
         ChooseRowWith(u"複座機"),
         Check("both aboard the two-seater",
               [] {
                   Unit& twoSeater = UnitNamed(u"複座機");
                   // One pilot before and two after: 副長 must still be aboard, unlike the pilot of
                   // a full one-seater.
                   EXPECT_EQ(twoSeater.CountPilot(), 2);
                   EXPECT_EQ(PilotNamed(u"副長").Unit, &twoSeater);
                   EXPECT_EQ(PilotNamed(u"新兵").Unit, &twoSeater);
                   // The leading space stands where the dash was, since no seat is free any more,
                   // and 新兵 holds seat 2.
                   EXPECT_NE(RowWith(u" 新兵(2)"), 0);
               }),
         CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

}  // namespace
}  // namespace qel::intermission_tests
