/*
 * Answers the engine's questions from a list of steps kept in order. A ScriptedAnswers registers
 * itself as the answerer when made and takes the registration back when destroyed, so it acts for
 * as long as it is in scope. Each question is recorded, then handed to the step at next_, which is
 * used up whether or not it fitted. The functions in `scripted` return closures that check the
 * question first: a mismatch is reported as a test failure and the question left unanswered,
 * otherwise they act on it through Simulate or the caller's own action.
 */
#include "harness/answers.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/toolkit.h"
#include "platform/window.h"

namespace qel {
namespace {

// An empty title accepts any window.
bool IsWindowTitled(const Question& question, TextView title) {
    return question.asked == Asked::Window && question.window != nullptr &&
           (title.empty() || question.window->Title() == title);
}

}  // namespace

void StartOffscreen() {
    // This has to precede StartToolkit, because Qt reads the variable when the application object
    // is made.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!IsClockVirtual()) UseVirtualClock();
    StartToolkit();
}

ScriptedAnswers::ScriptedAnswers(std::initializer_list<Step> steps) : steps_(steps) { SetAnswerer(this); }

// Clears the answerer instead of bringing back an earlier one, so the lifetimes of two of these
// must not overlap.
ScriptedAnswers::~ScriptedAnswers() { SetAnswerer(nullptr); }

void ScriptedAnswers::Answer(const Question& question, Millis) {
    // Recorded before the check for remaining steps, so asked() also lists questions that nothing
    // answered. With two steps, a third question finds next_ equal to 2 and is only recorded.
    asked_.push_back(question.Describe());
    if (finished()) return;
    // next_ moves on before the step runs, so a question raised while the step acts would go to
    // the step after it.
    steps_[next_++](question);
}

namespace scripted {

ScriptedAnswers::Step CloseWindow(TextView title) {
    // The title is copied into the closure, since the step runs long after this call, when the
    // caller's view may no longer be valid.
    return [title = Text{title}](const Question& question) {
        if (!IsWindowTitled(question, title)) {
            ADD_FAILURE() << "expected the window " << ToUtf8(title) << ", but the engine asks for "
                          << question.Describe();
            return;
        }
        Simulate::Close(*question.window);
    };
}

ScriptedAnswers::Step CloseErrorWindow(Text* message) {
    return [message](const Question& question) {
        if (!IsWindowTitled(question, u"エラー")) {
            ADD_FAILURE() << "expected the error window, but the engine asks for " << question.Describe();
            return;
        }
        if (message != nullptr) *message = question.window->ControlText(1);
        Simulate::Close(*question.window);
    };
}

ScriptedAnswers::Step ChooseFile(TextView path, FileDialogQuestion* seen) {
    return [path = Text{path}, seen](const Question& question) {
        if (question.asked != Asked::FileDialog) {
            ADD_FAILURE() << "expected a file dialog, but the engine asks for " << question.Describe();
            return;
        }
        // `seen` is written when the step runs, not when it is made, so what it points to must
        // live until then.
        if (seen != nullptr) *seen = *question.fileDialog;
        EXPECT_TRUE(Simulate::AnswerFileDialog(path)) << "the dialog refused " << ToUtf8(path);
    };
}

ScriptedAnswers::Step AnswerBox(MessageAnswer answer, MessageBoxQuestion* seen) {
    return [answer, seen](const Question& question) {
        if (question.asked != Asked::MessageBox) {
            ADD_FAILURE() << "expected a message box, but the engine asks for " << question.Describe();
            return;
        }
        if (seen != nullptr) *seen = *question.messageBox;
        Simulate::AnswerMessageBox(answer);
    };
}

ScriptedAnswers::Step OnWindow(std::function<void(Window&)> action) {
    return [action = std::move(action)](const Question& question) {
        if (question.asked != Asked::Window || question.window == nullptr) {
            ADD_FAILURE() << "expected a window, but the engine asks for " << question.Describe();
            return;
        }
        action(*question.window);
    };
}

}  // namespace scripted
}  // namespace qel
