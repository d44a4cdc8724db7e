// The condition of an If or ElseIf line, judged by the If chains and kept in their tables.
#pragma once

#include "base/text.h"
#include "script/cmd_data.h"
#include "script/expression_tree.h"

namespace qel::Commands {

// A condition as its If or ElseIf line gives it, read once: the form the parser chose, the text
// that form judges and, once made, that text's tree.
struct Condition {
    int line = 0;
    int form = 0;
    Text text;
    const Script::Node* tree = nullptr;
};

Condition ConditionOf(CmdData& line);

// The condition of an If or ElseIf line, in the form the parser chose for it.
bool Holds(Condition& condition);
bool Holds(CmdData& line);

}  // namespace qel::Commands
