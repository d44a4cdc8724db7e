// The toolkit's own controls on an engine window, for the few dialogs that are forms rather than
// pictures: labels, check boxes, drop-down lists, scroll bars, one-line text boxes and buttons. They
// share the window's numbering of controls with its text boxes. What the player does to one comes as
// a window event that names it: `ControlChanged` for a new value, `ControlClicked` for a button.
// Setting a value from the engine sends no event.
#pragma once

#include <initializer_list>

#include "base/text.h"
#include "platform/fonts.h"
#include "platform/surface.h"

namespace qel {

class Window;

/// The font of dialogs at 96 dots per inch.
inline Font DialogFont() { return {u"ＭＳ Ｐゴシック", 9}; }

struct ScrollRange {
    int minimum = 0;
    int maximum = 100;
    /// What a click beside the thumb moves.
    int pageStep = 10;
};

int AddLabel(Window& window, Rect area, TextView text, const Font& font = DialogFont());
int AddCheckBox(Window& window, Rect area, TextView caption, const Font& font = DialogFont());
/// A list that drops down and takes no typed text.
int AddDropDown(Window& window, Rect area, std::initializer_list<TextView> items, const Font& font = DialogFont());
int AddScrollBar(Window& window, Rect area, ScrollRange range);
int AddLineEdit(Window& window, Rect area, const Font& font = DialogFont());
int AddButton(Window& window, Rect area, TextView caption, const Font& font = DialogFont());

/// A disabled control is greyed and takes no input.
void SetControlEnabled(Window& window, int control, bool enabled);
bool IsControlEnabled(const Window& window, int control);

/// True for a tick only: a clear or grey box is not checked.
bool IsChecked(const Window& window, int control);
void SetChecked(Window& window, int control, bool checked);
/// A grey mark, neither ticked nor clear. Only the engine sets it; a click ticks the box.
void SetGreyed(Window& window, int control);
bool IsGreyed(const Window& window, int control);

void AddListItem(Window& window, int control, TextView item);
/// The chosen item of a drop-down list from 0; -1 when none is shown.
int ChosenItem(const Window& window, int control);
void ChooseItem(Window& window, int control, int item);
/// The item of this text from 0; -1 when the list has none.
int FindItem(const Window& window, int control, TextView text);

int ScrollValue(const Window& window, int control);
void SetScrollValue(Window& window, int control, int value);

/// Where the control lies in the window's client area.
Rect ControlArea(const Window& window, int control);
/// The first control whose caption or text is this; 0 when there is none.
int FindControl(const Window& window, TextView caption);

}  // namespace qel
