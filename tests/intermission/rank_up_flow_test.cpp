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

std::vector<Answer> Steps(std::vector<std::vector<Answer>> parts) {
    std::vector<Answer> steps;
    for (auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

TEST(RankUpFlow, FundsForTwoUpgradesLeaveNothingAndCloseTheRow) {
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
                   ASSERT_GE(GUI::ListItemFlag.size(), 4u);
                   EXPECT_TRUE(GUI::ListItemFlag[2]);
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
    const auto steps = Steps({
        {Choose(u"機体改造"), ChooseRow(2), Confirm(false),
         Check("nothing bought", [] { EXPECT_EQ(Qel::Money, 100000); }), ChooseRow(1),
         TakePicture("intermission_sort_menu"), Choose(u"ＥＮ"),
         Check("the higher EN first", [] { EXPECT_EQ(GUI::ListItemID[2], Units::Item(u"飛行機")->ID); }), CancelList()},
        QuitFromMenu(),
    });
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
}

}  // namespace
}  // namespace qel::intermission_tests
