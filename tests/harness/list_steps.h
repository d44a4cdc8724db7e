// What a player does to the list windows: choose a row by its text or number, or cancel.
#pragma once

#include "base/text.h"
#include "platform/answering.h"

namespace qel {

/// The row from 1 whose text, without its mark, is `text`; 0 when the list has none.
int FindListRow(TextView text);
/// Points at the row of the list window and presses it, as the player would: rows out of view
/// are reached with the arrow keys and taken with Return.
void ChooseListRow(Window& list, int row);
/// True when the question is the single-choice list window's.
bool IsListQuestion(const Question& question);

}  // namespace qel
