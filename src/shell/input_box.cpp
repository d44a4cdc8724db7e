/*
 * Asks for one line of text in a window of its own and blocks until the player answers. Window
 * events do no more than set the listener's state; the loop in InputBox watches that state, then
 * reads the text box. The prompt is painted once, before the window is shown.
 */
#include "shell/input_box.h"

#include <algorithm>
#include <vector>

#include "platform/answering.h"
#include "platform/window.h"

namespace qel::GUI {
namespace {

constexpr Size kClient{360, 112};
constexpr Rect kPrompt{10, 8, 350, 70};
constexpr Rect kBox{10, 76, 350, 100};
const Font kPromptFont{u"ＭＳ Ｐゴシック", 9};

class InputListener final : public WindowListener {
public:
    enum class State { Waiting, Accepted, Cancelled };
    State state = State::Waiting;

    void OnEvent(Window&, const WindowEvent& event) override {
        if (event.kind == EventKind::CloseRequest) state = State::Cancelled;
        if (event.kind != EventKind::KeyDown) return;
        if (event.key == Key::Return) state = State::Accepted;
        if (event.key == Key::Escape) state = State::Cancelled;
    }
};

Surface PromptPicture(TextView prompt) {
    Surface picture{kClient.width, kClient.height, Rgb(212, 208, 200)};
    int y = kPrompt.top;
    Text line;
    // Draws the gathered line and moves down by its height plus 2 pixels. It must run once more
    // after the loop, which leaves the last line undrawn.
    const auto flush = [&] {
        DrawText(picture, {kPrompt.left, y}, line, kPromptFont, Rgb(0, 0, 0), kPrompt);
        y += LineHeight(kPromptFont) + 2;
        line.clear();
    };
    for (char16_t c : prompt) {
        if (c == u'\n') {
            flush();
            continue;
        }
        if (c == u'\r') continue;
        // Breaks before the character that would make the line wider than 340 pixels. Without the
        // test for an empty line, a character too wide by itself would first draw a blank line.
        if (!line.empty() && TextWidth(kPromptFont, Concat(line, c)) > kPrompt.width()) flush();
        line += c;
    }
    flush();
    return picture;
}

}  // namespace

std::optional<Text> InputBox(TextView prompt, TextView title, TextView initial) {
    // Declared before the window that is given its address, so it is destroyed after that window.
    InputListener listener;
    Window window{WindowStyle::FixedDialog, title, kClient};
    window.SetListener(&listener);
    window.SetCloseBox(CloseBox::OnlyReports);
    const int box = window.AddTextBox(
        kBox, TextBoxStyle{Font{u"ＭＳ ゴシック", 9}, Rgb(255, 255, 255), Rgb(0, 0, 0), false, false});
    window.SetControlText(box, initial);
    window.Present(PromptPicture(prompt));
    window.CentreOnScreen();
    window.Show();
    const Question question = Question::For(window);
    while (listener.state == InputListener::State::Waiting) WaitUntil(kNoDeadline, &question);
    // One line: the Return that accepts it may have reached the box too.
    Text text = window.ControlText(box);
    std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    window.Hide();
    if (listener.state == InputListener::State::Cancelled) return std::nullopt;
    return text;
}

}  // namespace qel::GUI
