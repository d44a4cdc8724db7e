// The message window: the speaker's face, four lines of text and, in battles and unit talks, one
// or two unit panels with HP and EN; the remembered state that battle messages put back; the test
// for the held cancel button that every wait uses; and the caption window over the map view.
#pragma once

#include "base/text.h"
#include "platform/canvas.h"

namespace qel {

class Unit;
class Window;

namespace GUI {

inline constexpr TextView kMessageCaption = u"メッセージ";
inline constexpr TextView kAutoMessageCaption = u"メッセージ (自動送り)";

/// The face picture shown ("Pilot\…"), empty when none, and the options it was drawn with.
inline Text LastFaceFile;
inline Text LastFaceOption;
/// A click or key has come since the flag was last cleared; every wait for the player waits for it.
inline bool IsFormClicked = false;
/// Speaker messages page by themselves; a press on the face toggles it.
inline bool AutoMessageMode = false;
/// The window hangs below the main window instead of over its bottom.
inline bool IsMessageWindowOut = false;

inline Unit* MessageLeftUnit = nullptr;
inline Unit* MessageRightUnit = nullptr;
inline double LeftHPRatio = 0;
inline double LeftENRatio = 0;
inline double RightHPRatio = 0;
inline double RightENRatio = 0;

inline bool SavedMessageVisible = false;
inline Unit* SavedLeftUnit = nullptr;
inline Unit* SavedRightUnit = nullptr;

/// The window itself, made on first use.
Window& MessageWindow();
bool IsMessageFormVisible();
/// Destroys the window at the end of the program; the next use makes it anew.
void UnloadMessageForm();
bool IsMessageFormMinimized();
/// The text area: 417 × 70 pixels, what is printed stays until it is cleared.
Canvas& MessageCanvas();
/// Where the text area lies in the window's client area.
Rect MessageTextArea();
/// Clears the text area to white with the print position at the left margin.
void ClearMessageText();
/// Shows the face, the text area and the panels as they are now.
void RefreshMessageForm();

/// Shows the window with no panel, one panel or two.
void OpenMessageForm(Unit* first = nullptr, Unit* second = nullptr);
/// Hides the window when it is open.
void CloseMessageForm();
/// Redraws the panels, counting changed values up or down. Without a second argument the first
/// unit is placed by its side; with a null second one the units shown stay.
void UpdateMessageForm(Unit* first);
void UpdateMessageForm(Unit* first, Unit* second);
/// Empties face and text and forgets the panel units.
void ClearMessageForm();
void SaveMessageFormStatus();
void RestoreMessageFormStatus();

/// True while the cancel button is held over the active main or message window; a message speed
/// of 0 makes it true too unless `ignoreZeroWait`.
bool IsRButtonPressed(bool ignoreZeroWait = false);

/// Shows the text, expanded in place, for one second in a caption window over the map view.
void DisplayTelop(Text& text);
/// The caption's lines: its first two full stops break them.
Text TelopLines(TextView text);
/// What the caption window shows: the lines centred and wrapped in its label.
Surface TelopPicture(TextView lines, int height);

/// What the HP or EN text of a panel shows: `value` padded to the width of `max`, and the max,
/// question marks for values beyond the field and for a unit of unknown data.
Text PanelValueText(int value, int max, int shownValue, bool unknown, int limit);

}  // namespace GUI
}  // namespace qel
