// The list window: a caption, a heading and rows to choose from, kept as models in the engine.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel::GUI {

/// The rows' marks, comments and identifiers, from index 1; index 0 of the identifiers is the
/// answer when no row is chosen. A flag marks a row that cannot be chosen.
inline std::vector<Text> ListItemComment;
inline std::vector<Text> ListItemID{Text{}};
inline std::vector<bool> ListItemFlag;
/// The first row shown at the next opening.
inline int TopItem = 1;

/// Shows the rows (from index 1) and waits for a choice: the row from 1, or 0 for a cancel. The
/// mode holds words such as 連続表示, 表示のみ and カーソル移動.
int ListBox(TextView caption, const std::vector<Text>& items, TextView heading, TextView mode = {});
/// The same with a limit in ticks of 100 ms, after which the answer is 0.
int TimedListBox(TextView caption, const std::vector<Text>& items, TextView heading, int limit);
/// The list's two heights.
void EnlargeListBoxHeight();
void ReduceListBoxHeight();

/// Hides the list window when it is shown.
void HideListBox();
bool IsListBoxVisible();
/// The first row the list shows now, from 0.
int ListBoxTopIndex();

/// Puts the pointer on a window ("ダイアログ") and back where it was.
void MoveCursorPos(TextView target);
void RestoreCursorPos();

}  // namespace qel::GUI
