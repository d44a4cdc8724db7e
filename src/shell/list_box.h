// The list windows: a caption, a heading and rows to choose from. Rows, marks, comments and the
// choice are models kept here in the engine, since rules read them back; the windows only show them.
#pragma once

#include <vector>

#include "base/text.h"
#include "platform/surface.h"

namespace qel {
class Unit;
class Window;
}  // namespace qel

namespace qel::GUI {

/// The rows' marks, comments and identifiers, from index 1; index 0 of the identifiers is the
/// answer when no row is chosen. A flag marks a row that cannot be chosen; fewer flags than rows
/// (none at all, or only index 0) means the rows carry no marks.
inline std::vector<Text> ListItemComment;
inline std::vector<Text> ListItemID{Text{}};
inline std::vector<bool> ListItemFlag;
/// The first row shown at the next opening, from 1; below 1 the list shows its last usable row.
inline int TopItem = 1;
/// The most rows the multi-select list lets the player choose.
inline int MaxListItem = 0;

/// Shows the rows (from index 1) and waits for a choice: the row from 1, or 0 for a cancel. The
/// mode holds words such as コメント, 中央表示, 表示のみ, 連続表示 and カーソル移動.
int ListBox(TextView caption, const std::vector<Text>& items, TextView heading, TextView mode = {});
/// The same with a limit in ticks of 100 ms, after which the answer is 0.
int TimedListBox(TextView caption, const std::vector<Text>& items, TextView heading, int limit);
/// The list's two heights and two widths; each acts only from the size it starts from.
void EnlargeListBoxHeight();
void ReduceListBoxHeight();
void EnlargeListBoxWidth();
void ReduceListBoxWidth();
/// The panels of Commands::SelectedUnit and Commands::SelectedTarget above the heading.
void AddPartsToListBox();
void RemovePartsOnListBox();

/// Destroys the list window and the tool tip at the end of the program.
void UnloadListBoxes();
/// Hides the list window when it is shown.
void HideListBox();
bool IsListBoxVisible();
/// The first row the list shows now, from 0.
int ListBoxTopIndex();
/// The list window, made on first use.
Window& ListBoxWindow();
/// How many rows the list shows at once.
int ListBoxVisibleRows();
/// The rows as the list shows them, marks included, from index 0.
const std::vector<Text>& ListBoxRows();
/// The row under the pointer, from 1; 0 for none.
int ListBoxHighlightedRow();
/// Where a row's middle lies in the window's client area (rows from 1, 0-based from the view top).
Point ListBoxRowPoint(int row);
/// What the time bar shows: filled pixels out of its width.
int ListBoxBarFill();

/// The multiple-choice list is open.
bool IsMultiSelectListBoxVisible();

/// Several rows at once, up to `maximum`: answers how many were chosen and leaves the choice in
/// ListItemFlag (1..n). ListItemID holds the unit of each row.
int MultiSelectListBox(TextView caption, const std::vector<Text>& items, TextView heading, int maximum);
/// Many short items in four columns; answers the item from 1, 0 for a cancel.
int MultiColumnListBox(TextView caption, const std::vector<Text>& items, bool centred);
/// How many rows a column of the four-column list holds for that many items.
int MultiColumnRows(int items);

/// Glides the pointer onto a unit's square, into the message window ("メッセージウィンドウ") or
/// onto the list window ("ダイアログ", "武器選択").
void MoveCursorPos(TextView target, const Unit* unit = nullptr);
void SaveCursorPos();
void RestoreCursorPos();
/// The pointer's place to go back to, in screen pixels; (0, 0) for none.
inline int PrevCursorX = 0;
inline int PrevCursorY = 0;
/// The steps of a glide over that distance: every 25 pixels one more.
int GlideSteps(Point from, Point to, int stride = 25);

}  // namespace qel::GUI
