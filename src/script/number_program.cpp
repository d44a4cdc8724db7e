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
bool IsArgumentOfNumber(const Node& name) {
    const CallSyntax& call = *name.call;
    return call.lowerName == u"args" && call.arguments.size() == 1 && !call.tooManyArguments &&
           call.arguments.front().get().kind == Node::Kind::NumberLiteral;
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
    return program;
}

// The operands in the order ApplyToNumbers reads them, then the operator; a right operand that
// is a leaf goes with the operator in one step. `depth` becomes the most levels that reading an
// operand takes.
bool NumberProgram::AddOperation(const Node& operation, int level, int& depth) {
    if (level > kMostLevels || !IsOperationOnNumbers(operation)) return false;
    int left = 0, right = 0;
    if (!Add(operation.left.get(), level + 1, left) || !Add(operation.right.get(), level + 1, right)) return false;
    Step& last = steps_.back();
    if (last.op == Operator::Or && last.source != Source::Stack && steps_.size() >= 2) {
        last.op = operation.op;
    } else {
        steps_.push_back({Source::Stack, operation.op, 0, nullptr});
    }
    depth = std::max(left, right);
    return steps_.size() <= kMostSteps;
}

// One operand, as OperandNumber and NumberOf read it, pushed; `depth` is the levels that reading
// takes.
bool NumberProgram::Add(const Node& operand, int level, int& depth) {
    const auto push = [&](Source source, double number, const Node* leaf, int levels) {
        steps_.push_back({source, Operator::Or, number, leaf});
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
            if (operand.call) return IsArgumentOfNumber(operand) && push(Source::Argument, 0, &operand, 1);
            if (!operand.variable->isElement) return push(Source::Variable, 0, &operand, 0);
            return HasPlainIndex(*operand.variable) && push(Source::Element, 0, &operand, 2);
        default: return false;
    }
}

inline bool NumberProgram::Read(const Step& step, const double* stack, int& top, double& number) {
    switch (step.source) {
        case Source::Number: number = step.number; return true;
        case Source::Variable: {
            const VarData* stored = FindStoredPlain(*step.leaf->variable);
            if (stored == nullptr) return false;
            number = stored->value.AsNumber();
            return true;
        }
        case Source::Element: return ReadWholeElementNumber(*step.leaf->variable, number);
        case Source::Argument: {
            // ReadArgumentNumber without its level, which the depth checked at the start allows.
            const CallSyntax& call = *step.leaf->call;
            if (call.argsVersion != detail::FunctionVersion || !call.readsArgument) {
                return ReadArgumentNumber(*step.leaf, number);
            }
            const int n = call.argumentNumber;
            number = n >= 1 && n <= Event::ArgumentCount()
                         ? Event::ArgStack[static_cast<std::size_t>(Event::ArgIndex - n + 1)].AsNumber()
                         : 0;
            return true;
        }
        case Source::Stack: number = stack[--top]; return true;
    }
    return false;
}

bool NumberProgram::Run(double& result, int held) const {
    if (!DepthGuard::Allows(depth_ - held)) return false;
    double stack[kMostStack];
    int top = 0;
    for (const Step& step : steps_) {
        double number = 0;
        if (!Read(step, stack, top, number)) return false;
        if (step.op == Operator::Or) {
            stack[top++] = number;
        } else {
            stack[top - 1] = CombineNumbers(step.op, stack[top - 1], number);
        }
    }
    result = stack[0];
    return true;
}

}  // namespace qel::Script
