// Judging the conditions of If and ElseIf lines, each through a tree kept for its line.
#include "commands/flow_conditions.h"

#include <cstdint>
#include <vector>

#include "base/numbers.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/ports.h"

namespace qel::Commands {
namespace {

// The tree of each condition, made the first time its line is judged and kept until the line
// table changes. Stale trees are retired, not freed: a condition being evaluated may be the
// one whose line changed.
const Script::Node& ConditionTree(int line, TextView text, bool isTerm) {
    static std::uint64_t version = ~std::uint64_t{0};
    static std::vector<Script::NodeHandle> trees;
    static std::vector<Script::NodeHandle> retired;
    if (version != Event::LineTableVersion()) {
        for (Script::NodeHandle& tree : trees) {
            if (tree) retired.push_back(std::move(tree));
        }
        trees.clear();
        version = Event::LineTableVersion();
    }
    const auto slot = static_cast<std::size_t>(line);
    if (slot >= trees.size())
        trees.resize(std::max<std::size_t>(slot + 1, static_cast<std::size_t>(Event::LastLine()) + 1));
    if (!trees[slot]) trees[slot] = Script::MakeTree(text, isTerm);
    return *trees[slot];
}

// Nothing of the condition is read once its tree runs: the script it runs may free it.
int IntegerValue(Condition& condition) {
    if (condition.tree == nullptr) condition.tree = &ConditionTree(condition.line, condition.text, condition.form != 0);
    return WholeNumber(Script::EvaluateNumber(*condition.tree));
}

}  // namespace

Condition ConditionOf(CmdData& line) {
    Condition condition{line.LineNum(), line.GetArgAsLong(3), line.GetArg(2)};
    if (condition.form == 2) condition.text = Text{TrimBlanks(After(condition.text, u" "))};
    return condition;
}

bool Holds(Condition& condition) {
    switch (condition.form) {
        case 1:
            if (const auto inPlay = Script::World().IsPilotInPlay(condition.text)) return *inPlay;
            return IntegerValue(condition) != 0;
        case 2:
            if (const auto inPlay = Script::World().IsPilotInPlay(condition.text)) return !*inPlay;
            return IntegerValue(condition) == 0;
        default: return IntegerValue(condition) != 0;
    }
}

bool Holds(CmdData& line) {
    Condition condition = ConditionOf(line);
    return Holds(condition);
}

}  // namespace qel::Commands
