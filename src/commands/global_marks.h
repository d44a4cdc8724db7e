// The marks that commands leave for the rest of the engine as global script variables: defined
// when new, overwritten in place, and removed from the global scope alone, so that a local variable
// of the same name neither hides nor receives them.
#pragma once

#include "base/text.h"
#include "script/value.h"

namespace qel::Commands {

bool HasGlobalMark(TextView name);
/// The stored value; an empty text when absent.
Text GlobalMarkText(TextView name);
void SetGlobalMark(TextView name, Value value);
/// False when there was none.
bool RemoveGlobalMark(TextView name);

}  // namespace qel::Commands
