// A compact form of arithmetic: the steps of an operation's tree in the order the tree reads them,
// run over a small stack of numbers. Only trees whose leaves read nothing but numbers written in
// the text and stored values have one, so a program that stops half-way has changed nothing and
// the tree is walked instead.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/numbers.h"
#include "script/expression_tree.h"

namespace qel::Script {

/// A whole number from an operand of "\" or "mod", without the general rounding when it is one.
inline std::int64_t WholeOperand(double value) {
    if (value >= -2147483648.0 && value <= 2147483647.0) {
        const auto truncated = static_cast<std::int64_t>(value);
        if (static_cast<double>(truncated) == value) return truncated;
    }
    return RoundToInt(value);
}

inline double NonTrapping(double value) { return std::isfinite(value) ? value : 0; }

/// An operator of numbers applied as the tree applies it; 0 for an operator of texts or truths.
inline double CombineNumbers(Operator op, double left, double right) {
    const auto truth = [](bool holds) { return holds ? 1.0 : 0.0; };
    switch (op) {
        case Operator::Equal: return truth(left == right);
        case Operator::NotEqual: return truth(left != right);
        case Operator::Less: return truth(left < right);
        case Operator::LessEqual: return truth(left <= right);
        case Operator::Greater: return truth(left > right);
        case Operator::GreaterEqual: return truth(left >= right);
        case Operator::Add: return left + right;
        case Operator::Subtract: return left - right;
        case Operator::Multiply: return left * right;
        case Operator::Divide: return right == 0 ? 0 : left / right;
        case Operator::IntDivide: {
            const std::int64_t divisor = WholeOperand(right);
            if (divisor == 0) return 0;
            const std::int64_t quotient = WholeOperand(left) / divisor;
            return static_cast<double>(quotient);
        }
        case Operator::Mod: {
            const std::int64_t divisor = WholeOperand(right);
            return divisor == 0 ? 0 : static_cast<double>(WholeOperand(left) % divisor);
        }
        case Operator::Power: return NonTrapping(std::pow(left, right));
        default: return 0;
    }
}

class NumberProgram {
public:
    /// The program of an operation on numbers, maybe in parentheses; null when one of its leaves
    /// could run script or the tree is too large to be worth one.
    static NumberProgramHandle Of(const Node& tree);
    /// NumberOf(tree) as the tree gives it, for a caller that already holds `held` of the levels
    /// that evaluating the tree takes. False, having changed nothing, when a leaf must be read by
    /// the tree (a variable that is not stored, args() that is no longer the built-in) or the depth
    /// would pass its bound.
    bool Run(double& result, int held) const;
    /// How many evaluation levels NumberOf(tree) takes, the tree's own included.
    int Depth() const { return depth_; }

private:
    /// Where a step takes its number: pushed, or as the right operand of an operator applied to
    /// the number on top.
    /// Element: at a plain variable's index; Computed: at an index of arithmetic with a form.
    enum class Source : std::uint8_t { Number, Variable, Element, Computed, Argument, Stack };
    /// What Run does for a step: each one in a case of its own, but the steps of elements, which
    /// go through Read.
    enum class Code : std::uint8_t {
        PushNumber,
        PushVariable,
        AddNumber,
        AddVariable,
        AddStack,
        SubtractNumber,
        SubtractVariable,
        SubtractStack,
        MultiplyNumber,
        MultiplyVariable,
        MultiplyStack,
        ApplyNumber,
        ApplyVariable,
        ApplyStack,
        PushArgument,
        ApplyArgument,
        Other,
    };
    struct Step {
        Source source;
        /// Or: push the number; any other operator: apply it.
        Operator op;
        Code code;
        double number;
        const Node* leaf;
        /// A Variable's name.
        const VariableName* variable;
    };
    bool Add(const Node& operand, int level, int& depth);
    bool AddOperation(const Node& operation, int level, int& depth);
    static Code CodeOf(Source source, Operator op);
    /// Reads an element's number; false when the element must be read by the tree.
    static bool Read(const Step& step, double& number);

    std::vector<Step> steps_;
    /// How many evaluation levels NumberOf(tree) takes, the tree's own included.
    int depth_ = 0;
};

/// The tree's compact form, made on first use; null when it has none. It lasts as long as the tree.
const NumberProgram* ProgramOf(const Node& tree);
/// The compact form of an element's index when it is arithmetic that has one; null otherwise.
const NumberProgram* ComputedIndexProgram(const VariableName& element);
/// For an element of such an index: true, with the number that reading the element as a number
/// gives, when the index's form runs. False, having changed nothing, when it does not.
bool ReadComputedElementNumber(const VariableName& element, double& number);

}  // namespace qel::Script
