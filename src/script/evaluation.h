// Evaluation with values instead of the three outputs of expression.h: what the interpreter and
// the built-in functions use.
#pragma once

#include <cstddef>
#include <memory>

#include "base/text.h"
#include "script/value.h"

namespace qel {

namespace Script {
class Node;
struct NodeDeleter {
    void operator()(Node* node) const;
};
using NodeHandle = std::unique_ptr<Node, NodeDeleter>;
struct VariableName;
struct VariableNameDeleter {
    void operator()(VariableName* name) const;
};
using VariableNameHandle = std::unique_ptr<VariableName, VariableNameDeleter>;

/// How deep expressions, terms and calls may nest before the evaluation is refused with a script
/// error: as many levels as three quarters of the program's stack hold at the most that one level
/// takes, kStackPerLevel; kFallbackDepth when the stack's size is not known.
int MaxEvaluationDepth();
inline constexpr std::size_t kStackPerLevel = 4 * 1024;
inline constexpr int kFallbackDepth = 1000;
/// However large the stack: deeper texts take too long to read.
inline constexpr std::size_t kMostDepth = 16 * 1024;
/// How many substitutions one text may take before it is refused with a script error.
inline constexpr int kMaxSubstitutions = 10'000;

/// The tree of a text that the caller owns and keeps, such as a command's argument. Texts
/// evaluated through Expression are given trees of their own, kept for the rest of the run.
NodeHandle MakeTree(TextView text, bool isTerm);
/// The value of a tree, of the type the wanted type asks for where it decides
/// (Undefined: whatever the tree gives).
Value Evaluate(const Node& tree, ValueType wanted);
/// Evaluate(tree, Numeric).AsNumber(), without making a Value where the tree is arithmetic, a
/// comparison of numbers or a plain variable.
double EvaluateNumber(const Node& tree);

}  // namespace Script

namespace Expression {

Value Evaluate(TextView expression, ValueType wanted, bool isTerm = false);
/// The produced type; the outputs receive the value, or stay as they were for an empty one.
ValueType EvalExpr(TextView expression, ValueType wanted, Text& text, double& number);
ValueType EvalTerm(TextView term, ValueType wanted, Text& text, double& number);

}  // namespace Expression
}  // namespace qel
