// How a test plays: on the virtual clock, whenever the engine waits for the player and nothing is
// left to handle, the answerer is asked. It acts through the toolkit as a player would (clicks,
// keys, closing windows, answering dialogs); if it does nothing, a wait without a deadline throws
// `UnansweredQuestion` instead of waiting forever, and a wait with one lets the time pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/input.h"
#include "platform/message_box.h"

namespace qel {

enum class Asked : std::uint8_t { Window, FileDialog, MessageBox };

struct FileDialogQuestion {
    bool save = false;
    FileDialog::Request request;
    /// What the dialog shows: the folder it opened in, and its list of types with the one chosen.
    Text folder;
    std::vector<Text> typeLabels;
    int shownType = 0;
};

struct MessageBoxQuestion {
    Text text;
    Text caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

/// What the engine waits for. Engine code makes the window kind; the dialogs make their own.
struct Question {
    Asked asked = Asked::Window;
    Window* window = nullptr;
    const FileDialogQuestion* fileDialog = nullptr;
    const MessageBoxQuestion* messageBox = nullptr;

    static Question For(Window& window) { return {Asked::Window, &window}; }
    /// For messages of failed tests.
    std::string Describe() const;
};

class Answerer {
public:
    virtual ~Answerer() = default;
    virtual void Answer(const Question& question, Millis deadline) = 0;
};

/// Null for none. The answerer stays owned by the caller.
void SetAnswerer(Answerer* answerer);

/// Thrown out of the wait when a question without a deadline goes unanswered. Deliberately no
/// std::exception, so that no error trap of the engine swallows it.
struct UnansweredQuestion {
    std::string description;
};

/// The player's hands. Each goes through the toolkit; the engine sees it at its next wait.
namespace Simulate {
void MouseDown(Window& window, Point at, int button = Key::LeftButton, int shift = kNoShift);
void MouseUp(Window& window, Point at, int button = Key::LeftButton, int shift = kNoShift);
/// A press and a release.
void Click(Window& window, Point at, int button = Key::LeftButton, int shift = kNoShift);
/// Two clicks, the second press coming as a double click.
void DoubleClick(Window& window, Point at, int button = Key::LeftButton);
void MouseMove(Window& window, Point at);
void Wheel(Window& window, Point at, int steps);
void KeyDown(Window& window, int virtualKey, int shift = kNoShift);
void KeyUp(Window& window, int virtualKey, int shift = kNoShift);
/// A press and a release.
void PressKey(Window& window, int virtualKey, int shift = kNoShift);
/// The close box of the window's frame.
void Close(Window& window);
/// The minimise box of the window's frame.
void Minimize(Window& window);
/// A click on a button or check box of the window (near its left end, where a box has its square).
void ClickControl(Window& window, int control);
/// Chooses an item of a drop-down list from 0, as the player picks it from the list.
void ChooseFromList(Window& window, int control, int item);
/// Replaces the text of a one-line text box, as the player types it.
void TypeInto(Window& window, int control, TextView text);
/// Drags the thumb of a scroll bar to the value.
void DragScrollBar(Window& window, int control, int value);
/// Confirms the open file dialog with the path, or cancels it when the path is empty. False, with
/// the dialog left open, when there is none or it refuses the path (a missing file to open, a
/// missing folder to save in).
bool AnswerFileDialog(TextView path);
void AnswerMessageBox(MessageAnswer answer);
}  // namespace Simulate

/// Every window that exists now, in the order they were made, for tests that look for one.
std::vector<Window*> OpenWindows();

}  // namespace qel
