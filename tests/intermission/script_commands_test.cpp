// The scenario's own menu entries, and the menu's screens run from a script.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/list_steps.h"
#include "intermission_fixture.h"
#include "platform/window.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "support/game_state.h"

namespace qel::intermission_tests {
namespace {

// Covers the scenario's side of the menu: entries added by IntermissionCommand, screens opened by
// CallInterMissionCommand, and the errors of malformed lines. Most scripts here are small files
// added to the campaign and started by choosing their entry; what they did is read back from
// global variables, the funds and the rows on show. CountRows takes a row that ends in the text
// with at most two characters in front, so for the two characters of 訓練 a row may have four, and a
// longer entry with the same ending is not counted.
int CountRows(TextView text) {
    // The rows as shown carry their marks in front.
    const std::vector<Text>& rows = GUI::ListBoxRows();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [text](const Text& row) {
        return row.ends_with(text) && row.size() <= text.size() + 2;
    }));
}

TEST(IntermissionScript, AnEntryRunsItsFileAndComesBackWhenItEndsInItsPrologue) {
    // A second command with the same name replaces the file, so training.eve runs and old.eve is
    // never needed. 削除 takes an entry out again, and doing so for a name that was never added
    // raises no error.
    std::vector<ScenarioFile> files = Campaign(
        u"Global 訓練回数\nSet 訓練回数 0\n"
        u"IntermissionCommand 訓練 old.eve\nIntermissionCommand 訓練 training.eve\n"
        u"IntermissionCommand 存在しない 削除\n"
        u"IntermissionCommand 休憩 rest.eve\nIntermissionCommand 休憩 削除\n");
    // Continue in the prologue ends the file before any stage starts, which leads back to the
    // menu.
    files.push_back({u"scenario\\training.eve", u"プロローグ:\nIncr 訓練回数\nContinue\n"});
    Playthrough game{files};
    const std::vector<Answer> steps{
        Check("one entry of each name",
              [] {
                  EXPECT_EQ(CountRows(u"訓練"), 1);
                  EXPECT_EQ(CountRows(u"休憩"), 0);
              }),
        Choose(u"訓練"),
        Choose(u"訓練"),
        Check("both runs and the menu again",
              [] {
                  // The counter starts at 0 and each run adds 1, so two choices give 2.
                  EXPECT_EQ(Expression::GetValueAsString(u"訓練回数"), u"2");
                  EXPECT_FALSE(Qel::IsSubStage);
                  EXPECT_EQ(CountRows(u"訓練"), 1);
              }),
        Choose(u"Qelを終了"),
        Confirm(),
    };
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

TEST(IntermissionScript, CallRunsTheScreensAndGoesOnWithTheNextLine) {
    std::vector<ScenarioFile> files =
        Campaign(u"Money 10000\nGlobal 経過 続き\nIntermissionCommand 整備 service.eve\n");
    // Run from the menu, so that the army waits in the rosters as between stages.
    files.push_back({u"scenario\\service.eve",
                     u"プロローグ:\nCallInterMissionCommand 機体改造\nSet 経過 改造\n"
                     u"CallInterMissionCommand 換装\n"
                     u"CallInterMissionCommand 次のステージへ\nSet 続き 次\nContinue\n"});
    Playthrough game{files};
    // Only the upgrade screen needs answers. The calls for 換装 and 次のステージへ ask nothing here, so the
    // check follows straight after the list is cancelled.
    const std::vector<Answer> steps{
        Choose(u"整備"),
        ChooseRow(2),
        Confirm(),
        CancelList(),
        Check("the upgrade and the lines after the calls",
              [] {
                  EXPECT_EQ(Qel::Money, 0);
                  // One variable is set after the first call and the other after the last, which
                  // shows that the script went on after them.
                  EXPECT_EQ(Expression::GetValueAsString(u"経過"), u"改造");
                  EXPECT_EQ(Expression::GetValueAsString(u"続き"), u"次");
              }),
        Choose(u"Qelを終了"),
        Confirm(),
    };
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
}

// Reads the message that the script shows next, noting whether the list window is still up.
Answer ReadMessageNoting(std::vector<bool>& listShown) {
    return Step("read a message", [&listShown](const Question& question, Playthrough&) {
        // A question without a window, or with another title, is left to others.
        if (question.window == nullptr || !question.window->Title().starts_with(u"メッセージ")) return Reply::NotMine;
        // Noted before the click, because the click lets the script go on and the list may change.
        listShown.push_back(GUI::IsListBoxVisible());
        Simulate::Click(*question.window, {250, 40});
        return Reply::Answered;
    });
}

// The unit lists keep showing for the menu that reuses them; a script goes on with the map, so they
// are put away when it called them.
TEST(IntermissionScript, AScreenCalledFromAScriptPutsItsListAway) {
    std::vector<ScenarioFile> files = Campaign(u"IntermissionCommand 整備 service.eve\n");
    // The item screen is opened in two ways, through CallInterMissionCommand and through
    // ExchangeItem, with a message after each so that there is a moment to look at the list.
    files.push_back({u"scenario\\service.eve",
                     u"プロローグ:\nCallInterMissionCommand アイテム交換\nTalk システム\n一\nEnd\n"
                     u"ExchangeItem\nTalk システム\n二\nEnd\nContinue\n"});
    Playthrough game{files};
    std::vector<bool> listShown;
    const std::vector<Answer> steps{
        Choose(u"整備"),      CancelList(), ReadMessageNoting(listShown), CancelList(), ReadMessageNoting(listShown),
        Choose(u"Qelを終了"), Confirm(),
    };
    EXPECT_EQ(game.Play(u"scenario\\start.eve", steps), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
    // The two entries also prove that both messages were reached.
    EXPECT_EQ(listShown, (std::vector<bool>{false, false}));
}

TEST(IntermissionScript, WrongArgumentCountsAndMissingKeysAreErrorsOfTheLine) {
    struct Case {
        const char16_t* line;
        const char16_t* error;
    };
    const Case cases[] = {
        {u"IntermissionCommand 訓練\n", u"IntermissionCommandコマンドの引数の数が違います"},
        {u"CallInterMissionCommand\n", u"CallInterMissionCommandコマンドの引数の数が違います"},
        {u"CallInterMissionCommand 機体改造 余分\n", u"CallInterMissionCommandコマンドの引数の数が違います"},
        // The layouts cannot do without their key: the line is malformed.
        {u"MakeUnitList\n", u"イベントデータが不正です"},
        {u"MakePilotList\n", u"イベントデータが不正です"},
    };
    // Each line gets a playthrough of its own, so the first error recorded belongs to that line.
    for (const Case& c : cases) {
        Playthrough game{Concat(u"プロローグ:\n", c.line, u"Exit\nスタート:\nQuit\n")};
        // The exit status is not looked at, only the error text. CloseError answers the one error
        // that the line raises.
        game.Play(u"scenario\\start.eve", {CloseError()});
        // The assertion guards the access to the first message below.
        ASSERT_FALSE(game.ErrorMessages().empty()) << ToUtf8(c.line);
        // The expected text is searched for within the message, so the message may hold more than
        // that.
        EXPECT_NE(game.ErrorMessages()[0].find(c.error), Text::npos) << ToUtf8(game.ErrorMessages()[0]);
    }
}

}  // namespace
}  // namespace qel::intermission_tests
