// The choice of one line or one dialog of a record for a situation, as the speaker and its
// opponent stand now: lines written for this opponent, for the speaker itself, or for anyone.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;
class Dialog;
struct MessageData;
struct DialogData;

/// A text of the record for the situation, or empty. Without a speaker only the entries written
/// without qualifier answer. Rolls the dice.
Text SelectMessage(const MessageData& record, TextView situation, Unit* speaker);

/// A dialog of the record for the situation whose speakers can all talk now, or null. Rolls the dice.
const Dialog* SelectDialog(const DialogData& record, TextView situation, Unit& speaker, bool ignoreCondition);

/// Every speaker of the dialog can talk now: on the map, aboard, not away, not disabled.
bool IsDialogAvailable(const Dialog& dialog, Unit& speaker, bool ignoreCondition);

}  // namespace qel
