// Units switching forms between two stages.
#include <gtest/gtest.h>

#include "exchange_fixture.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::intermission_tests {
namespace {

// Looks the unit up by the form it was created in and follows it to the form it has now, so 陸戦型
// still finds it after the change to 空戦型. The result of the lookup is used unchecked: the name
// must be in the roster.
Unit& CurrentFormOf(TextView name) { return Units::Item(name)->CurrentForm(); }

TEST(FormChangeFlow, AFormIsChosenAtTheUnitsRankAndTheUnitListComesBack) {
    Playthrough game{ExchangeCampaign({})};
    const auto steps = Steps({
        {Choose(u"換装"), TakePicture("intermission_form_units"),
         Check("only the unit with forms",
               [] {
                   // Of the four units created, 陸戦型 alone has a 換装 feature; it is listed by its
                   // nickname, 換装機.
                   EXPECT_EQ(GUI::ListBoxRows().size(), 1u);
                   EXPECT_NE(RowWith(u"換装機"), 0);
                   // Raised alone, as a script might leave it.
                   Units::Item(u"陸戦型")->SetRank(3);
               }),
         ChooseRow(1), TakePicture("intermission_form_list"),
         Check("a form sharing the unit's nickname shows its own name, at the unit's rank",
               [] {
                   EXPECT_NE(RowWith(u"空戦型"), 0);
                   Unit* air = Units::Item(u"陸戦型")->OtherForm(u"空戦型");
                   ASSERT_NE(air, nullptr);
                   // Only 陸戦型 was raised to 3, so the other form must have been given that rank by
                   // the time the form list is open.
                   EXPECT_EQ(air->Rank(), 3);
               }),
         CancelList(),
         Check("cancelling the forms keeps the unit",
               [] {
                   EXPECT_EQ(CurrentFormOf(u"陸戦型").Name(), u"陸戦型");
                   EXPECT_NE(RowWith(u"換装機"), 0);
               }),
         ChooseRow(1), ChooseRowWith(u"空戦型"),
         Check("changed, and the unit list again",
               [] {
                   EXPECT_EQ(CurrentFormOf(u"陸戦型").Name(), u"空戦型");
                   // Both forms share the nickname, so the row is found by it before and after the
                   // change.
                   EXPECT_NE(RowWith(u"換装機"), 0);
               }),
         CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

TEST(FormChangeFlow, UnitsAreListedByHitPointsBeyondSixteenBits) {
    // Begins with a line break because it is appended to kExchangeUnits, where an empty line parts
    // the definitions.
    constexpr TextView kFortresses =
        u"\n要塞\n要塞, ようさい, 汎用, 1, 1\n陸, 1, XL, 1000, 100\n特殊能力\n換装=陸戦型\n"
        u"50000, 100, 2000, 10\nAAAA, fort.bmp\n";
    Playthrough game{ExchangeCampaign(u"Create 味方 要塞 0 砲手 1 2 2\n", kFortresses)};
    const auto steps = Steps({
        {Choose(u"換装"),
         Check("the fortress first",
               [] {
                   // 50000 cut to a signed sixteen-bit number would be -15536 and put the fortress
                   // below the 1500 of 換装機.
                   EXPECT_EQ(RowWith(u"要塞"), 1);
                   EXPECT_EQ(RowWith(u"換装機"), 2);
                   EXPECT_NE(RowWith(u"50000"), 0);
               }),
         CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

}  // namespace
}  // namespace qel::intermission_tests
