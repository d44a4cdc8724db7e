// The player's side of a test: the toolkit off screen, the virtual clock, and answers given in order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/answering.h"

namespace qel {

/// Runs the real toolkit off screen on the virtual clock. Call before anything opens a window. A
/// platform named in QT_QPA_PLATFORM is kept, so that the same tests can run under Xvfb.
void StartOffscreen();

/// For fixtures whose members open windows: the toolkit starts before they are made.
class OffscreenTest : public testing::Test {
protected:
    OffscreenTest() { StartOffscreen(); }
};

/// Answers each question of the engine with the next step. A step that finds an unexpected
/// question fails the test; when none is left the wait throws UnansweredQuestion (or, with a
/// deadline, lets the time pass).
class ScriptedAnswers final : public Answerer {
public:
    using Step = std::function<void(const Question&)>;

    explicit ScriptedAnswers(std::initializer_list<Step> steps = {});
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;
    ~ScriptedAnswers() override;

    void Then(Step step) { steps_.push_back(std::move(step)); }
    bool finished() const { return next_ == steps_.size(); }
    /// What was asked, in order, as `Question::Describe` puts it.
    const std::vector<std::string>& asked() const { return asked_; }

    void Answer(const Question& question, Millis deadline) override;

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<std::string> asked_;
};

/// Steps for ScriptedAnswers. Each checks that the question is of its kind.
namespace scripted {

/// Closes the window with its close box; with a title, only a window of that title.
ScriptedAnswers::Step CloseWindow(TextView title = {});
/// Keeps the text of the error window's message, then closes it.
ScriptedAnswers::Step CloseErrorWindow(Text* message = nullptr);
/// Chooses the path in the file dialog; an empty path cancels it. `seen` keeps the question.
ScriptedAnswers::Step ChooseFile(TextView path, FileDialogQuestion* seen = nullptr);
ScriptedAnswers::Step AnswerBox(MessageAnswer answer, MessageBoxQuestion* seen = nullptr);
/// Any action of the test's own on the waiting window.
ScriptedAnswers::Step OnWindow(std::function<void(Window&)> action);
}  // namespace scripted

}  // namespace qel
