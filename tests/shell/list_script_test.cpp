// The script's questions, asked in the list window and answered as a player would.
#include <gtest/gtest.h>

#include "harness/list_steps.h"
#include "harness/playthrough.h"
#include "platform/window.h"
#include "shell/list_box.h"

namespace qel {
namespace {

// Answers by clicking the message window. List questions, and questions without a window to click,
// are declined as belonging to another step.
Answer Read() {
    return Step("read the message", [](const Question& question, Playthrough&) {
        if (question.window == nullptr || IsListQuestion(question)) return Reply::NotMine;
        Simulate::Click(*question.window, {200, 40});
        return Reply::Answered;
    });
}

// Takes the list question as answered without touching the window, so the list stays open and its
// clock runs on.
Answer LetTimePass() {
    return Step("let the time pass", [](const Question& question, Playthrough&) {
        return IsListQuestion(question) ? Reply::Answered : Reply::NotMine;
    });
}

// The Talk block prints the result variable between brackets, which lets a test read the script's
// answer from what was said.
constexpr TextView kAsk = u"プロローグ:\nAsk どちらへ行く？\n北へ\n南へ\nEnd\nTalk システム\n[$(選択)]\nEnd\nQuit\n";

// The answer is the row's number counted from 1, not its text: the second row gives 2.
TEST(ListScript, AskAnswersTheLineOfTheChosenRow) {
    for (const auto& [row, said] : {std::pair{u"北へ", u"[1]"}, std::pair{u"南へ", u"[2]"}}) {
        Playthrough game{kAsk};
        EXPECT_EQ(game.Play(u"scenario\\start.eve", {Choose(row), Read()}), ExitStatus::Success);
        EXPECT_EQ(game.Said(), std::vector<Text>{said});
    }
}

TEST(ListScript, AskWaitsOnThroughCancelsUnlessCancellable) {
    {
        // The cancel uses up its step but the list stays, so the next step can still choose the
        // second row.
        Playthrough plain{kAsk};
        EXPECT_EQ(plain.Play(u"scenario\\start.eve", {CancelList(), Choose(u"南へ"), Read()}), ExitStatus::Success);
        EXPECT_EQ(plain.Said(), std::vector<Text>{u"[2]"});
    }

    // The extra word on the Ask line makes the difference: here the cancel ends the question and
    // answers 0.
    Playthrough cancellable{
        u"プロローグ:\nAsk どちらへ行く？ キャンセル可\n北へ\nEnd\nTalk システム\n[$(選択)]\nEnd\nQuit\n"};
    EXPECT_EQ(cancellable.Play(u"scenario\\start.eve", {CancelList(), Read()}), ExitStatus::Success);
    EXPECT_EQ(cancellable.Said(), std::vector<Text>{u"[0]"});
}

// The rows show the elements' values, while the answer is the chosen element's index. Choosing the
// second row therefore gives 西 and not 2.
TEST(ListScript, AskShowsTheElementsOfAnArray) {
    Playthrough game{
        u"プロローグ:\nSet 道[東] 東の道\nSet 道[西] 西の道\nAsk 道 どの道？\nTalk システム\n[$(選択)]\nEnd\nQuit\n"};
    EXPECT_EQ(game.Play(u"scenario\\start.eve", {Choose(u"西の道"), Read()}), ExitStatus::Success);
    EXPECT_EQ(game.Said(), std::vector<Text>{u"[西]"});
}

constexpr TextView kQuestion =
    u"プロローグ:\nQuestion 30 急げ！\n戦う\n逃げる\nEnd\nTalk システム\n[$(選択)]\nEnd\nQuit\n";

// A press closes the question once its time has begun; one before the first tick is only noted.
TEST(ListScript, QuestionTakesAPressOnceItsTimeHasBegunOrRunsOut) {
    {
        Playthrough chosen{kQuestion};
        // The first step lets a question pass untouched so that the choice falls after the clock
        // has started.
        EXPECT_EQ(chosen.Play(u"scenario\\start.eve", {LetTimePass(), Choose(u"逃げる"), Read()}), ExitStatus::Success);
        EXPECT_EQ(chosen.Said(), std::vector<Text>{u"[2]"});
    }

    Playthrough late{kQuestion};
    // Nobody chooses here, so the question ends by itself and answers 0, the same value as a
    // cancelled Ask.
    EXPECT_EQ(late.Play(u"scenario\\start.eve", {LetTimePass(), Read()}), ExitStatus::Success);
    EXPECT_EQ(late.Said(), std::vector<Text>{u"[0]"});
}

}  // namespace
}  // namespace qel
