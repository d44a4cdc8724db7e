/*
 * Exercises the error windows and the two ways of ending the program. The windows block until they
 * are answered, so a ScriptedAnswers object must be in place before each call that opens one; its
 * steps run while the call waits and can inspect the window, press keys or close it. Program exit
 * is observed as a ProgramExit exception carrying the status, which lets a test continue after it.
 */
#include "support/error_report.h"

#include <gtest/gtest.h>

#include "harness/answers.h"
#include "harness/printers.h"
#include "platform/input.h"
#include "platform/window.h"

namespace qel {
namespace {

using ErrorReport = OffscreenTest;

TEST_F(ErrorReport, TheDataErrorNamesTheFileTheLineAndTheRecord) {
    struct Case {
        TextView message;
        TextView recordName;
        TextView expected;
    };
    // The place comes first and the offending line last. A record name adds a sentence naming the
    // record. Without a name, the general sentence appears only when there is no message either,
    // so the report is never left without a reason.
    const Case cases[] = {
        {u"武器の数が不正です", u"ガンダム",
         u"C:\\data\\unit.txt：12行目\r\nガンダムのデータが不正です。\r\n武器の数が不正です\r\nガンダム, 1, 2"},
        {u"", u"ガンダム", u"C:\\data\\unit.txt：12行目\r\nガンダムのデータが不正です。\r\nガンダム, 1, 2"},
        {u"武器の数が不正です", u"", u"C:\\data\\unit.txt：12行目\r\n武器の数が不正です\r\nガンダム, 1, 2"},
        {u"", u"", u"C:\\data\\unit.txt：12行目\r\nデータが不正です。\r\nガンダム, 1, 2"},
    };
    for (const Case& c : cases) {
        Text shown;
        ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
        GUI::DataErrorMessage(c.message, u"C:\\data\\unit.txt", 12, u"ガンダム, 1, 2", c.recordName);
        EXPECT_EQ(shown, c.expected);
        EXPECT_TRUE(answers.finished());
    }
}

TEST_F(ErrorReport, TheTextGoesToStandardErrorBeforeTheWindowWaits) {
    std::string before;
    ScriptedAnswers answers{scripted::OnWindow([&](Window& window) {
        // The capture is read while ErrorMessage is still waiting. Reading it after the call would
        // not show whether the text came out before the window was answered.
        before = testing::internal::GetCapturedStderr();
        EXPECT_EQ(window.Title(), u"エラー");
        EXPECT_TRUE(window.IsTopmost());
        EXPECT_TRUE(window.IsVisible());
        Simulate::Close(window);
    })};
    testing::internal::CaptureStderr();
    GUI::ErrorMessage(u"一行目\r\n二行目");
    // Standard error gets plain line feeds in place of CR LF, and a final one after the last line.
    EXPECT_EQ(before, "一行目\n二行目\n");
    for (Window* window : OpenWindows()) EXPECT_NE(window->Title(), u"エラー") << "the window was left behind";
}

// It has no button, and a player without a mouse at hand reaches for a key.
TEST_F(ErrorReport, EscapeOrReturnPutsTheWindowAway) {
    for (const int key : {Key::Escape, Key::Return}) {
        ScriptedAnswers answers{scripted::OnWindow([key](Window& window) { Simulate::PressKey(window, key); })};
        GUI::ErrorMessage(u"読めないファイルです");
        EXPECT_TRUE(answers.finished());
    }
}

TEST_F(ErrorReport, OtherWindowsKeepTheirEventsWhileItWaits) {
    Window main{WindowStyle::Main, u"Qel", {100, 100}};
    struct Counter : WindowListener {
        int clicks = 0;
        // The comparison adds 1 for a mouse press and 0 for other events, such as the release that
        // belongs to the same click.
        void OnEvent(Window&, const WindowEvent& event) override { clicks += event.kind == EventKind::MouseDown; }
    } counter;
    main.SetListener(&counter);
    main.Show();
    // The first step clicks the main window and leaves the error window open, so a second step is
    // needed to close it and let ErrorMessage return.
    ScriptedAnswers answers{scripted::OnWindow([&](Window&) {
                                Simulate::Click(main, {3, 3});
                            }),
                            scripted::CloseErrorWindow()};
    GUI::ErrorMessage(u"待っている間");
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(ErrorReport, AFatalErrorEndsTheProgramWithFailureAfterTheWindowCloses) {
    Text shown;
    ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
    try {
        GUI::FatalError(u"地形データファイル「Data\\System\\terrain.txt」が見つかりません");
        // Reached only if FatalError returns, which callers rely on it not doing.
        ADD_FAILURE() << "the program went on";
    } catch (const ProgramExit& exit) {
        EXPECT_EQ(exit.status, ExitStatus::Failure);
    }
    EXPECT_EQ(shown, u"地形データファイル「Data\\System\\terrain.txt」が見つかりません");
}

// ProgramExit must stay outside the std::exception hierarchy. Otherwise a handler such as the one
// in trapAll would swallow it and the program would carry on after being told to end.
TEST_F(ErrorReport, TerminatingUnwindsPastEveryErrorTrap) {
    const auto trapAll = [] {
        try {
            Qel::TerminateQel();
        } catch (const std::exception&) {
            ADD_FAILURE() << "an error trap caught the way out";
        }
    };
    try {
        trapAll();
        ADD_FAILURE() << "the program went on";
    } catch (const ProgramExit& exit) {
        // A requested end reports success, whereas FatalError reports failure.
        EXPECT_EQ(exit.status, ExitStatus::Success);
    }
}

TEST_F(ErrorReport, AWindowThatNobodyClosesFailsTheTestInsteadOfHanging) {
    // No answers are scripted here, so the wait has to end in an exception.
    EXPECT_THROW(GUI::ErrorMessage(u"誰も閉じない"), UnansweredQuestion);
}

}  // namespace
}  // namespace qel
