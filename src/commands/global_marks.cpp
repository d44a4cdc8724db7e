/*
 * Reads, writes and removes named values directly in Event::GlobalVariableList, without going
 * through the script's own variable look-up.
 */
#include "commands/global_marks.h"

#include "script/variables.h"

namespace qel::Commands {

bool HasGlobalMark(TextView name) { return Event::GlobalVariableList.Find(name) != nullptr; }

Text GlobalMarkText(TextView name) {
    const VarData* mark = Event::GlobalVariableList.Find(name);
    return mark == nullptr ? Text{} : mark->value.AsText();
}

void SetGlobalMark(TextView name, Value value) {
    // Only the value is replaced, so the entry keeps its place and stored name.
    if (VarData* mark = Event::GlobalVariableList.Find(name)) {
        mark->value = std::move(value);
        return;
    }
    Event::GlobalVariableList.Add(name, std::move(value));
}

bool RemoveGlobalMark(TextView name) { return Event::GlobalVariableList.Remove(name); }

}  // namespace qel::Commands
