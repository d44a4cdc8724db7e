// The upgrade screen as the player uses it between two stages.
#include <gtest/gtest.h>

#include "harness/list_steps.h"
#include "intermission_fixture.h"
#include "shell/list_box.h"
#include "support/game_state.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::intermission_tests {
namespace {

// Buys upgrades from the 機体改造 list and checks the funds, the ranks and the list's own arrays,
// ListItemID and ListItemFlag, which share the row as their index. Steps joins groups of answers
// into one sequence. Where the order of rows is not the point, a unit's row is found through its
// ID just when the list asks.
std::vector<Answer> Steps(std::vector<std::vector<Answer>> parts) {
    std::vector<Answer> steps;
    for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

/// The row of the list that stands for the unit of that name; 0 when none does.
int RowOf(TextView unit) {
    // The search starts at 1, which leaves 0 free to mean that no row was found.
    for (std::size_t row = 1; row < GUI::ListItemID.size(); ++row) {
        if (GUI::ListItemID[row] == Units::Item(unit)->ID) return static_cast<int>(row);
    }
    return 0;
}

Answer ChooseUnitRow(TextView unit) {
    // The name is copied into the step, which runs long after this call has returned. The row is
    // looked up inside for the same reason: the list does not exist yet while the steps are being
    // put together.
    return Step("choose the row of " + ToUtf8(unit), [unit = Text{unit}](const Question& question, Playthrough&) {
        // Any other question is passed on as not its own.
        if (!IsListQuestion(question)) return Reply::NotMine;
        EXPECT_NE(RowOf(unit), 0);
        ChooseListRow(*question.window, RowOf(unit));
        return Reply::Answered;
    });
}

TEST(RankUpFlow, FundsForTwoUpgradesLeaveNothingAndCloseTheRow) {
    // The first rank costs 10000 and the second 15000, so 25000 pays for exactly two.
    Playthrough game{Campaign(u"Money 25000\n")};
    // Sorted by HP, the 2000 HP unit comes first, under the sort row.
    const auto steps = Steps({
        {Choose(u"機体改造"), TakePicture("intermission_upgrade_list"), ChooseRow(2), Confirm(), ChooseRow(2),
         Confirm(), TakePicture("intermission_upgraded"),
         Check("the money and the row",
               [] {
                   EXPECT_EQ(Qel::Money, 0);
                   EXPECT_EQ(Units::Item(u"量産機")->Rank(), 2);
                   EXPECT_EQ(Units::Item(u"飛行機")->Rank(), 0);
                   // Rows 2 and 3 are read below, which takes at least 4 entries with index 0
                   // included.
                   ASSERT_GE(GUI::ListItemFlag.size(), 4u);
                   EXPECT_TRUE(GUI::ListItemFlag[2]);
                   // A set flag closes the row. 飛行機 never rose, but with no money left its upgrade
                   // is out of reach as well.
                   EXPECT_TRUE(GUI::ListItemFlag[3]);
                   EXPECT_EQ(GUI::ListItemID[2], Units::Item(u"量産機")->ID);
               }),
         CancelList(), TakePicture("intermission_menu")},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

TEST(RankUpFlow, CancellingTheQuestionKeepsTheMoneyAndTheSortMenuReorders) {
    Playthrough game{Campaign(u"Money 100000\n")};
    // The funds would cover the price, so only the declined question can keep them at 100000.
    // Sorting by ＥＮ then puts 飛行機 in row 2.
    const auto steps = Steps({
        {Choose(u"機体改造"), ChooseRow(2), Confirm(false),
         Check("nothing bought", [] { EXPECT_EQ(Qel::Money, 100000); }), ChooseRow(1),
         TakePicture("intermission_sort_menu"), Choose(u"ＥＮ"),
         Check("the higher EN first", [] { EXPECT_EQ(GUI::ListItemID[2], Units::Item(u"飛行機")->ID); }), CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

TEST(RankUpFlow, APartnerRisesWithTheUnitForFreeAndItsRowShowsIt) {
    // Ａ and Ｂ each name the other as partner for 合体機, which separates into both. That link is what
    // makes them rise together.
    constexpr TextView kParts =
        u"Ａ\nＡ, えー, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体機 Ｂ\n"
        u"2000, 100, 600, 60\nAAAA, a.bmp\n\n"
        u"Ｂ\nＢ, びー, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体機 Ａ\n"
        u"1800, 100, 600, 60\nAAAA, b.bmp\n\n"
        u"合体機\n合体機, がったいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 Ａ Ｂ\n主形態\n"
        u"4000, 100, 900, 70\nAAAA, ab.bmp\n";
    std::vector<ScenarioFile> files = Campaign(u"Money 20000\nUnit Ａ 0\nUnit Ｂ 0\n");
    // The second file takes the unit definitions, so the order of Campaign's files matters.
    files[1].content += Concat(u"\n", kParts);
    Playthrough game{files};
    const auto steps = Steps({
        {Choose(u"機体改造"), ChooseUnitRow(u"Ａ"), Confirm(),
         Check("the partner and its row",
               [] {
                   // Two units rise for one price: 20000 - 10000 = 10000.
                   EXPECT_EQ(Qel::Money, 10000);
                   EXPECT_EQ(Units::Item(u"Ａ")->Rank(), 1);
                   EXPECT_EQ(Units::Item(u"Ｂ")->Rank(), 1);
                   // Ｂ's next rank costs 15000 now, more than is left.
                   EXPECT_TRUE(GUI::ListItemFlag[static_cast<std::size_t>(RowOf(u"Ｂ"))]);
               }),
         CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

}  // namespace
}  // namespace qel::intermission_tests
