// Waiting for the reader of a message: a click, a held button, or the time of automatic paging.
#include <algorithm>

#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "shell/message_parts.h"
#include "shell/message_window.h"
#include "support/settings.h"

namespace qel::GUI {
namespace {

bool IsPointerInside(Window& window) {
    const Rect area = Rect::At(window.ClientOrigin(), window.ClientSize());
    return area.Contains(PointerPosition());
}

// The pointer over the active message or main window.
bool IsPointerOverActiveWindow() {
    Window* active = ActiveWindow();
    if (active == nullptr) return false;
    if (active != &MessageWindow() && active != MainForm()) return false;
    return IsPointerInside(*active);
}

}  // namespace

void ShowPagingCaption() { MessageWindow().SetTitle(AutoMessageMode ? kAutoMessageCaption : kMessageCaption); }

void WaitForReader(Millis time) {
    const Question question = Question::For(MessageWindow());
    Millis start = Now();
    IsFormClicked = false;
    while (!IsFormClicked) {
        if (AutoMessageMode && Now() > start + time) return;
        bool selectHeld = false;
        if (IsPointerOverActiveWindow()) {
            selectHeld = IsKeyHeld(LButtonID);
            if (selectHeld && Now() > start + time) return;
            if (!selectHeld && IsKeyHeld(RButtonID)) return;
        }
        // Only a running time needs the clock; otherwise the next event is what can end the wait.
        const Millis deadline = AutoMessageMode || selectHeld ? std::min(Now() + 100, start + time + 1) : kNoDeadline;
        const bool wasAuto = AutoMessageMode;
        WaitUntil(deadline, &question);
        if (AutoMessageMode != wasAuto) {
            // The click on the face that switched paging does not page.
            IsFormClicked = false;
            ShowPagingCaption();
            if (AutoMessageMode) start = Now();
        }
    }
}

void WaitAfterNarration(Millis time) {
    DoEvents();
    IsFormClicked = false;
    const Millis start = Now();
    const Question question = Question::For(MessageWindow());
    while (Now() < start + time && !IsFormClicked && !IsRButtonPressed(false)) WaitUntil(start + time, &question);
}

}  // namespace qel::GUI
