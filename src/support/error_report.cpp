/*
 * Reports errors on standard error and in a window, and ends the program by exception. The data
 * and fatal reports both go through ErrorMessage, which blocks until its window is hidden unless a
 * display function has been installed. Endings go through TerminateQel, so destructors run on the
 * way out.
 */
#include "support/error_report.h"

#include <cstdio>

#include "base/scope.h"
#include "platform/answering.h"
#include "platform/input.h"
#include "platform/window.h"

namespace qel {
namespace {

constexpr Colour kGrey = Rgb(212, 208, 200);
constexpr Size kClientSize{665, 112};
constexpr Rect kMessageArea{3, 3, 662, 109};

/// Whoever watches the terminal, or the log of a test, learns of the error even without a screen.
void TellStandardError(TextView message) {
    const std::string text = ToUtf8(Replaced(message, u"\r\n", u"\n"));
    // The message is an argument, not the format, so a percent sign in it is printed as it stands.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

/// The window has no button: Escape or Return puts it away as its close box does.
class DismissByKey final : public WindowListener {
public:
    void OnEvent(Window& window, const WindowEvent& event) override {
        // Hiding is enough: the loop in ErrorMessage runs only while the window is visible.
        if (event.kind == EventKind::KeyDown && (event.key == Key::Escape || event.key == Key::Return)) window.Hide();
    }
};

Window* shownErrorWindow = nullptr;
GUI::ErrorDisplay errorDisplay = nullptr;

}  // namespace

namespace GUI {

Window* ShownErrorWindow() { return shownErrorWindow; }

void SetErrorDisplay(ErrorDisplay display) { errorDisplay = display; }

void ErrorMessage(TextView message) {
    TellStandardError(message);
    if (errorDisplay != nullptr) {
        errorDisplay(message);
        return;
    }
    Window window{WindowStyle::FixedDialog, u"エラー", kClientSize};
    DismissByKey keys;
    window.SetListener(&keys);
    window.SetBackground(kGrey);
    window.SetTopmost(true);
    const int text = window.AddTextBox(kMessageArea, TextBoxStyle{});
    window.SetControlText(text, message);
    window.CentreOnScreen();
    window.Show();
    const Question question = Question::For(window);
    // An error can be raised while another is waiting, so the outer window is remembered and
    // becomes the shown one again afterwards.
    Window* const outer = shownErrorWindow;
    shownErrorWindow = &window;
    // Declared after the window and so run before its destruction, even when an exception leaves
    // the wait; the global never points at a dead window.
    const ScopeExit restore{[outer] { shownErrorWindow = outer; }};
    while (window.IsVisible()) WaitUntil(kNoDeadline, &question);
}

void DataErrorMessage(TextView message, TextView fileName, int lineNumber, TextView line, TextView recordName) {
    Text report = Concat(fileName, u"：", lineNumber, u"行目", kNewLine);
    if (!recordName.empty()) report += Concat(recordName, u"のデータが不正です。", kNewLine);
    if (!message.empty()) report += Concat(message, kNewLine);
    // The general sentence stands in only when neither a record name nor a message says what is
    // wrong.
    if (recordName.empty() && message.empty()) report += Concat(u"データが不正です。", kNewLine);
    report += line;
    ErrorMessage(report);
}

void FatalError(TextView message) {
    ErrorMessage(message);
    Qel::TerminateQel(ExitStatus::Failure);
}

}  // namespace GUI

namespace Qel {
void TerminateQel(ExitStatus status) { throw ProgramExit{status}; }

namespace {
GameEnding installedEnding = nullptr;
}  // namespace

void SetGameEnding(GameEnding ending) { installedEnding = ending; }

void EndGame() {
    // An ending that throws ProgramExit itself does not come back here; one that returns is
    // followed by a successful exit.
    if (installedEnding) installedEnding();
    TerminateQel();
}
}  // namespace Qel

}  // namespace qel
