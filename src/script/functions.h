// The table of built-in functions. Script functions (labels) and variables with parentheses in
// their names are found by the call mechanism itself.
#pragma once

#include <span>
#include <vector>

#include "base/text.h"
#include "script/value.h"

namespace qel {
namespace Script {
class LazyTree;
}

/// What a built-in sees of its call. Arguments are numbered from 1 and evaluated only when asked,
/// each as a whole expression or as a single term, as the call marked it.
class FunctionCall {
public:
    struct Argument {
        /// As written, leading blanks skipped and trailing ones kept.
        TextView text;
        const Script::LazyTree* tree = nullptr;
    };
    FunctionCall(TextView term, TextView inner, std::span<const Argument> arguments, ValueType wanted)
        : term_(term), inner_(inner), arguments_(arguments), wanted_(wanted) {}

    /// What the caller asked for. A built-in may answer either type; the call converts.
    ValueType Wanted() const { return wanted_; }
    /// The whole term, and everything between its first "(" and its last ")".
    TextView Term() const { return term_; }
    TextView Inner() const { return inner_; }

    int Count() const { return static_cast<int>(arguments_.size()); }
    /// Empty beyond Count().
    TextView Raw(int n) const { return n >= 1 && n <= Count() ? arguments_[n - 1].text : TextView{}; }
    /// An absent argument is an empty value.
    Value Evaluate(int n, ValueType wanted = ValueType::Undefined) const;
    Text String(int n) const;
    /// String(n)'s text, viewed where it is stored when nothing the built-in reads after it can
    /// change it, else held in `holder`. Valid until the next evaluation.
    TextView StringView(int n, Text& holder) const;
    double Double(int n) const;
    /// Rounded half to even, held within 32 bits.
    int Long(int n) const;

private:
    TextView term_;
    TextView inner_;
    std::span<const Argument> arguments_;
    ValueType wanted_;
};

/// A built-in answers a number or a text; an empty Value means that it produced nothing, and the
/// term is then read as a variable's name.
using Function = Value (*)(const FunctionCall& call);

namespace Script {

/// `name` in lower case. Called from start-up; a later registration replaces an earlier one.
void RegisterFunction(TextView name, Function function);
/// `lowerName` in lower case; null when no built-in has it.
Function FindFunction(TextView lowerName);
namespace detail {
/// The table's version (see FunctionTableVersion), here so that a tree's resolution is checked
/// inline. Only a registration changes it.
inline int FunctionVersion = 0;
}  // namespace detail
/// Changes with every registration, so that trees know when their resolution is stale.
inline int FunctionTableVersion() { return detail::FunctionVersion; }
/// Every registered name, in lower case and in order, for tools that call each built-in.
std::vector<Text> FunctionNames();

/// The answer of the Info queries to the evaluated arguments of `info`, installed by the code that
/// knows the world; without it every query answers the empty text.
using InfoQuery = Text (*)(const std::vector<Text>& arguments);
void SetInfoQuery(InfoQuery query);

}  // namespace Script
}  // namespace qel
