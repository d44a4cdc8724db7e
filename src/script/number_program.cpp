#include "script/number_program.h"

#include <algorithm>

#include "script/call_frames.h"
#include "script/variables.h"

namespace qel::Script {
namespace {

// Past these a tree is walked: programs stay small, and making one never nests deeply.
constexpr std::size_t kMostSteps = 32;
constexpr int kMostLevels = 16;
constexpr int kMostStack = 16;

/// An element whose index is one plain variable, which ReadWholeElementNumber reads without
/// running script.
bool HasPlainIndex(const VariableName& element) {
    if (element.indexParts.size() != 1) return false;
    const Node& index = element.indexParts.front().get();
    return index.kind == Node::Kind::Name && !index.call && !index.variable->isElement;
}

/// args(n) with n written as a number, which ReadArgumentNumber reads while args is the built-in.
bool IsWrittenArgsOfNumber(const Node& name) {
    const CallSyntax& call = *name.call;
    return call.lowerName == u"args" && call.arguments.size() == 1 && !call.tooManyArguments &&
           call.arguments.front().get().kind == Node::Kind::NumberLiteral;
}

/// ReadArgumentNumber without its level, which the depth checked at the start of a run allows.
inline bool ReadArgument(const Node& leaf, double& number) {
    const CallSyntax& call = *leaf.call;
    if (call.argsVersion != detail::FunctionVersion || !call.readsArgument) return ReadArgumentNumber(leaf, number);
    number = ArgumentNumber(call.argumentNumber);
    return true;
}

}  // namespace

void NumberProgramDeleter::operator()(NumberProgram* program) const { delete program; }

NumberProgramHandle NumberProgram::Of(const Node& tree) {
    if (!IsComputedNumber(tree)) return nullptr;
    NumberProgramHandle program{new NumberProgram};
    if (!program->Add(tree, 0, program->depth_)) return nullptr;
    int height = 0, highest = 0;
    for (const Step& step : program->steps_) {
        if (step.op == Operator::Or) ++height;
        if (step.source == Source::Stack) --height;
        highest = std::max(highest, height);
    }
    if (highest > kMostStack) return nullptr;
    for (Step& step : program->steps_) {
        step.code = CodeOf(step.source, step.op);
        step.variable = step.source == Source::Variable ? step.leaf->variable.get() : nullptr;
    }
    return program;
}

NumberProgram::Code NumberProgram::CodeOf(Source source, Operator op) {
    constexpr Code kAdd[] = {Code::AddNumber, Code::AddVariable, Code::AddStack};
    constexpr Code kSubtract[] = {Code::SubtractNumber, Code::SubtractVariable, Code::SubtractStack};
    constexpr Code kMultiply[] = {Code::MultiplyNumber, Code::MultiplyVariable, Code::MultiplyStack};
    constexpr Code kApply[] = {Code::ApplyNumber, Code::ApplyVariable, Code::ApplyStack};
    if (source == Source::Argument) return op == Operator::Or ? Code::PushArgument : Code::ApplyArgument;
    const int at = source == Source::Number ? 0 : source == Source::Variable ? 1 : source == Source::Stack ? 2 : -1;
    if (at < 0) return Code::Other;
    // A step that reads the stack always applies an operator.
    if (op == Operator::Or) return at == 0 ? Code::PushNumber : Code::PushVariable;
    const auto i = static_cast<std::size_t>(at);
    switch (op) {
        case Operator::Add: return kAdd[i];
        case Operator::Subtract: return kSubtract[i];
        case Operator::Multiply: return kMultiply[i];
        default: return kApply[i];
    }
}

// The operands in the order ApplyToNumbers reads them, then the operator; a right operand that
// is a leaf goes with the operator in one step. `depth` becomes the most levels that reading an
// operand takes. Arithmetic whose left operand is arithmetic too is a link of a chain, read
// without nesting: the link below takes no level of its own, only its operands do.
bool NumberProgram::AddOperation(const Node& operation, int level, int& depth) {
    if (level > kMostLevels || !IsOperationOnNumbers(operation)) return false;
    int left = 0, right = 0;
    const Node& below = operation.left.get();
    const bool linked = IsArithmeticOperator(operation.op) && IsArithmeticLink(below);
    if (!(linked ? AddOperation(below, level + 1, left) : Add(below, level + 1, left)) ||
        !Add(operation.right.get(), level + 1, right)) {
        return false;
    }
    Step& last = steps_.back();
    if (last.op == Operator::Or && last.source != Source::Stack && steps_.size() >= 2) {
        last.op = operation.op;
    } else {
        steps_.push_back({Source::Stack, operation.op, Code::Other, 0, nullptr, nullptr});
    }
    depth = std::max(left, right);
    return steps_.size() <= kMostSteps;
}

// One operand, as OperandNumber and NumberOf read it, pushed; `depth` is the levels that reading
// takes.
bool NumberProgram::Add(const Node& operand, int level, int& depth) {
    const auto push = [&](Source source, double number, const Node* leaf, int levels) {
        steps_.push_back({source, Operator::Or, Code::Other, number, leaf, nullptr});
        depth = levels;
        return true;
    };
    switch (operand.kind) {
        case Node::Kind::NumberLiteral: return push(Source::Number, operand.constant.AsNumber(), nullptr, 0);
        // Evaluated as a value, a level down.
        case Node::Kind::Constant: return push(Source::Number, operand.constant.AsNumber(), nullptr, 1);
        case Node::Kind::Nothing: return push(Source::Number, 0, nullptr, 1);
        case Node::Kind::Inner: {
            int inner = 0;
            if (level > kMostLevels || !Add(operand.inner.get(), level + 1, inner)) return false;
            depth = 1 + inner;
            return true;
        }
        case Node::Kind::Operation: {
            int below = 0;
            if (!AddOperation(operand, level, below)) return false;
            depth = 1 + below;
            return true;
        }
        case Node::Kind::Name:
            if (operand.call) return IsWrittenArgsOfNumber(operand) && push(Source::Argument, 0, &operand, 1);
            if (!operand.variable->isElement) return push(Source::Variable, 0, &operand, 0);
            if (HasPlainIndex(*operand.variable)) return push(Source::Element, 0, &operand, 2);
            // Read as a number a level down, where its index is evaluated.
            if (const NumberProgram* index = ComputedIndexProgram(*operand.variable)) {
                return push(Source::Computed, 0, &operand, 1 + index->Depth());
            }
            return false;
        default: return false;
    }
}

inline bool NumberProgram::Read(const Step& step, double& number) {
    if (step.source == Source::Element) return ReadWholeElementNumber(*step.leaf->variable, number);
    return ReadComputedElementNumber(*step.leaf->variable, number);
}

bool NumberProgram::Run(double& result, int held) const {
    if (!DepthGuard::Allows(depth_ - held)) return false;
    double stack[kMostStack];
    int top = 0;
    // A variable's number; false when it is not stored.
    const auto read = [](const Step& step, double& number) {
        const VarData* stored = FindStoredPlain(*step.variable);
        if (stored == nullptr) return false;
        number = stored->value.AsNumber();
        return true;
    };
    for (const Step& step : steps_) {
        double number = 0;
        switch (step.code) {
            case Code::PushNumber: stack[top++] = step.number; break;
            case Code::PushVariable:
                if (!read(step, stack[top])) return false;
                ++top;
                break;
            case Code::AddNumber: stack[top - 1] = stack[top - 1] + step.number; break;
            case Code::AddVariable:
                if (!read(step, number)) return false;
                stack[top - 1] = stack[top - 1] + number;
                break;
            case Code::AddStack:
                --top;
                stack[top - 1] = stack[top - 1] + stack[top];
                break;
            case Code::SubtractNumber: stack[top - 1] = stack[top - 1] - step.number; break;
            case Code::SubtractVariable:
                if (!read(step, number)) return false;
                stack[top - 1] = stack[top - 1] - number;
                break;
            case Code::SubtractStack:
                --top;
                stack[top - 1] = stack[top - 1] - stack[top];
                break;
            case Code::MultiplyNumber: stack[top - 1] = stack[top - 1] * step.number; break;
            case Code::MultiplyVariable:
                if (!read(step, number)) return false;
                stack[top - 1] = stack[top - 1] * number;
                break;
            case Code::MultiplyStack:
                --top;
                stack[top - 1] = stack[top - 1] * stack[top];
                break;
            case Code::ApplyNumber: stack[top - 1] = CombineNumbers(step.op, stack[top - 1], step.number); break;
            case Code::ApplyVariable:
                if (!read(step, number)) return false;
                stack[top - 1] = CombineNumbers(step.op, stack[top - 1], number);
                break;
            case Code::ApplyStack:
                --top;
                stack[top - 1] = CombineNumbers(step.op, stack[top - 1], stack[top]);
                break;
            case Code::PushArgument:
                if (!ReadArgument(*step.leaf, stack[top])) return false;
                ++top;
                break;
            case Code::ApplyArgument:
                if (!ReadArgument(*step.leaf, number)) return false;
                stack[top - 1] = CombineNumbers(step.op, stack[top - 1], number);
                break;
            case Code::Other:
                if (!Read(step, number)) return false;
                if (step.op == Operator::Or) {
                    stack[top++] = number;
                } else {
                    stack[top - 1] = CombineNumbers(step.op, stack[top - 1], number);
                }
                break;
        }
    }
    result = stack[0];
    return true;
}

}  // namespace qel::Script
