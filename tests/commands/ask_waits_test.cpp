// Waits and questions of scripts, timed on the virtual clock.
#include <gtest/gtest.h>

#include "harness/playthrough.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "script/events.h"
#include "support/settings.h"

namespace qel {
namespace {

// Runs small scripts and checks the virtual time they take, the errors they report or the answers
// they store. TimeOf wraps its lines in a プロローグ label closed by Exit and returns how far Now()
// moved during the run, turning exceptions and script errors into test failures. Scripts that need
// no player go through ScriptRun, while those that open a box or a message go through Playthrough,
// whose steps answer each question or pass it on with NotMine. GUI::MessageWait is global, so the
// timing tests set it first and put 700 back after using 0.
Millis TimeOf(TextView lines) {
    ScriptRun run{Concat(u"プロローグ:\n", lines, u"Exit\n")};
    const Millis start = Now();
    try {
        EXPECT_TRUE(run.Run());
    } catch (const UnansweredQuestion& question) {
        ADD_FAILURE() << question.description;
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(run.errors(), "");
    return Now() - start;
}

TEST(Wait, CountsTenthsOfASecond) {
    GUI::MessageWait = 700;
    struct Case {
        TextView lines;
        Millis waited;
    };
    // Counts are tenths of a second and the clock is in milliseconds, so 0.5 gives 50 and 30 gives
    // 3000. Wait Until counts from the last Start or Reset: after Start and Wait 30 the clock
    // stands at 3000, beyond the 2000 asked for, and nothing is added.
    const Case cases[] = {
        {u"Wait 0.5\n", 50},
        {u"Wait 30\n", 3000},
        {u"Wait Start\nWait Until 20\n", 2000},
        // The moment has passed already.
        {u"Wait Start\nWait 30\nWait Until 20\n", 3000},
        {u"Wait Reset\nWait Until 5\n", 500},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeOf(c.lines), c.waited) << ToUtf8(c.lines);
}

TEST(Telop, ShowsTheCaptionForASecondWithoutMusic) {
    GUI::MessageWait = 700;
    EXPECT_EQ(TimeOf(u"Telop 第一話.始まりの日\n"), 1000);
    GUI::MessageWait = 0;
    EXPECT_EQ(TimeOf(u"Telop 第一話\n"), 0);
    GUI::MessageWait = 700;
}

TEST(Wait, AQuickMessageSpeedSkipsLongWaits) {
    GUI::MessageWait = 0;
    // Together the two would take 3500 ms, so a total of 0 shows that neither wait ran.
    EXPECT_EQ(TimeOf(u"Wait 30\nWait 5\n"), 0);
    GUI::MessageWait = 700;
}

TEST(Wait, AWrongCountIsAnError) {
    ScriptRun run{u"プロローグ:\nWait\nExit\n"};
    run.Run();
    EXPECT_NE(run.errors().find("Waitコマンドの引数の数が違います"), std::string::npos) << run.errors();
}

TEST(Ask, NothingToChooseAnswersZeroWithoutAList) {
    struct Case {
        TextView script;
        TextView choice;
    };
    const Case cases[] = {
        // Lines that are empty once formatted are no choices.
        {u"Set e \"\"\nAsk\n$(e)\n\nEnd\n", u"0"},
        {u"Ask 空 どれ？\n", u"0"},
        // A subroutine's own empty name hides the global array of that name (a list would be
        // cancelled and answer the empty text).
        {u"Global 道\nSet 道[東] 東の道\nCall 選ぶ\nExit\n選ぶ:\nLocal 道\nAsk 道 どの道？ キャンセル可\nReturn\n",
         u"0"},
        {u"Question 50\n\nEND\n", u"0"},
    };
    for (const Case& c : cases) {
        ScriptRun run{Concat(u"プロローグ:\n", c.script, u"Exit\n")};
        // Plants a text that no case expects, so a choice left over from before cannot pass for
        // the expected "0".
        Event::SelectedChoice = u"x";
        EXPECT_TRUE(run.Run());
        EXPECT_EQ(run.errors(), "") << ToUtf8(c.script);
        EXPECT_EQ(run.Value(u"選択"), c.choice) << ToUtf8(c.script);
    }
}

TEST(Ask, RefusesWordsThatAreNoOptions) {
    ScriptRun run{u"プロローグ:\nAsk a b c\nExit\n"};
    run.Run();
    EXPECT_NE(run.errors().find("Askコマンドのオプションが不正です"), std::string::npos) << run.errors();
}

TEST(Input, StoresWhatIsTypedOrNothingWhenCancelled) {
    struct Case {
        bool accept;
        TextView stored;
    };
    for (const Case c : {Case{true, u"アオイ"}, Case{false, u""}}) {
        Playthrough game{
            u"プロローグ:\nInput 名前 \"名前を入力してください\" 初期値\nTalk システム\n[$(名前)]\nEnd\nQuit\n"};
        // The title tells the input box from the message window that follows it. The same name is
        // typed in both cases and only the closing key differs, so an empty result comes from
        // Escape and not from an empty box.
        const Answer type = Step("type in the box", [c](const Question& question, Playthrough&) {
            if (question.window == nullptr || question.window->Title() != u"QEL") return Reply::NotMine;
            EXPECT_EQ(question.window->ControlText(1), u"初期値");
            question.window->SetControlText(1, u"アオイ");
            Simulate::PressKey(*question.window, c.accept ? Key::Return : Key::Escape);
            return Reply::Answered;
        });
        const Answer read = Step("read", [](const Question& question, Playthrough&) {
            if (question.window == nullptr) return Reply::NotMine;
            Simulate::Click(*question.window, {200, 40});
            return Reply::Answered;
        });
        EXPECT_EQ(game.Play(u"scenario\\start.eve", {type, read}), ExitStatus::Success);
        // The brackets in the script keep an empty answer visible: a cancelled box is said as
        // "[]".
        EXPECT_EQ(game.Said(), std::vector<Text>{Concat(u"[", c.stored, u"]")});
    }
}

TEST(Confirm, StoresTheAnswer) {
    for (const auto& [answer, choice] : {std::pair{MessageAnswer::Ok, u"1"}, std::pair{MessageAnswer::Cancel, u"0"}}) {
        Playthrough game{u"プロローグ:\nConfirm 進みますか？\nTalk システム\n$(選択)\nEnd\nQuit\n"};
        const Answer confirm = Step("answer the box", [answer](const Question& question, Playthrough&) {
            // Checked before messageBox is dereferenced; the later message window is left to the
            // other step.
            if (question.asked != Asked::MessageBox) return Reply::NotMine;
            EXPECT_EQ(question.messageBox->text, u"進みますか？");
            EXPECT_EQ(question.messageBox->caption, u"選択");
            Simulate::AnswerMessageBox(answer);
            return Reply::Answered;
        });
        const Answer read = Step("read", [](const Question& question, Playthrough&) {
            if (question.window == nullptr) return Reply::NotMine;
            Simulate::Click(*question.window, {200, 40});
            return Reply::Answered;
        });
        EXPECT_EQ(game.Play(u"scenario\\start.eve", {confirm, read}), ExitStatus::Success);
        EXPECT_EQ(game.Said(), std::vector<Text>{choice});
    }
}

}  // namespace
}  // namespace qel
