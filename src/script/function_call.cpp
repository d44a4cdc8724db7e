#include <algorithm>
#include <array>
#include <unordered_map>

#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "script/call_frames.h"
#include "script/expression_tree.h"
#include "script/functions.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script/number_program.h"
#include "script/ports.h"
#include "script/variables.h"

namespace qel {
namespace Script {
namespace {

std::unordered_map<Text, Function, TextHash, TextEqual>& FunctionTable() {
    static std::unordered_map<Text, Function, TextHash, TextEqual> table;
    return table;
}

constexpr bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

Function BuiltinOf(const CallSyntax& call) {
    if (call.builtinVersion != detail::FunctionVersion) {
        call.builtin = FindFunction(call.lowerName);
        call.builtinVersion = detail::FunctionVersion;
    }
    return call.builtin;
}

// Apart from the reading of args(n), which runs on every call of it, since it runs once for each
// table of functions.
[[gnu::noinline]] bool IsArgumentOfNumber(const Node& node) {
    const CallSyntax& call = *node.call;
    if (call.arguments.size() != 1 || call.tooManyArguments || !IsAsciiLetter(node.text.front())) return false;
    if (BuiltinOf(call) != Args) return false;
    const Node& index = call.arguments.front().get();
    if (index.kind != Node::Kind::NumberLiteral) return false;
    call.argumentNumber = WholeNumber(index.constant.AsNumber());
    return true;
}

/// Whether the call is args(n) with n written as a number, as known for the function table's
/// version.
bool IsReadOfArgument(const Node& node) {
    const CallSyntax& call = *node.call;
    if (call.argsVersion != detail::FunctionVersion) {
        call.readsArgument = IsArgumentOfNumber(node);
        call.argsVersion = detail::FunctionVersion;
    }
    return call.readsArgument;
}

/// args(n) with n written as a number, what a label run as a function reads most, as the
/// built-in gives it, without the general call; the number takes no level of its own.
Value ReadArgument(const Node& node, ValueType wanted) {
    Value value = Event::Argument(node.call->argumentNumber);
    if (value.IsEmpty()) return value;
    return std::move(value).As(wanted);
}

Value CallBuiltinWith(Function function, const Node& node, ValueType wanted,
                      std::span<FunctionCall::Argument> arguments) {
    const CallSyntax& call = *node.call;
    for (std::size_t i = 0; i < arguments.size(); ++i) arguments[i] = {call.rawArguments[i], &call.arguments[i]};
    const FunctionCall context{node.text, call.inner, arguments, wanted};
    Value value = function(context);
    if (value.IsEmpty()) return value;
    return std::move(value).As(wanted);
}

Value CallBuiltin(Function function, const Node& node, ValueType wanted) {
    // Trees are made only for the arguments that the built-in evaluates. Most calls take few,
    // which are kept on the stack.
    constexpr std::size_t kFew = 4;
    const std::size_t count = node.call->arguments.size();
    if (count > kFew) {
        std::vector<FunctionCall::Argument> many(count);
        return CallBuiltinWith(function, node, wanted, many);
    }
    std::array<FunctionCall::Argument, kFew> few;
    return CallBuiltinWith(function, node, wanted, std::span{few}.first(count));
}

/// An argument as a label receives it: a text. A stored plain variable, the usual argument, is
/// read without passing through the general evaluation.
Value ArgumentText(const Node& tree) {
    if (tree.kind == Node::Kind::NumberLiteral) {
        const DepthGuard depth;  // as Evaluate takes
        return tree.writtenText;
    }
    if (tree.kind == Node::Kind::Name && !tree.call && !tree.variable->isElement) {
        if (const VarData* stored = FindStoredPlain(*tree.variable)) {
            const DepthGuard depth;  // as Evaluate takes
            return Value{stored->value}.As(ValueType::String);
        }
    }
    return Evaluate(tree, ValueType::String).As(ValueType::String);
}

/// Puts the arguments straight in their StagedArgument places when each is a number written in
/// the call, a stored plain variable, an element at one, args(n) or arithmetic of such, the usual
/// arguments: reading those runs no script, so no other call takes the places meanwhile. False for any other argument;
/// the places then matter to no one.
bool StageReadArguments(const CallSyntax& call) {
    const int count = static_cast<int>(call.arguments.size());
    for (int n = 1; n <= count; ++n) {
        const Node& tree = call.arguments[static_cast<std::size_t>(n - 1)].get();
        Value& place = Event::StagedArgument(count, n);
        if (tree.kind == Node::Kind::NumberLiteral) {
            const DepthGuard depth;  // as Evaluate takes
            if (tree.writtenPlainly) {
                place.SetWholeText(tree.constant.AsNumber());
            } else {
                place = tree.writtenText;
            }
            continue;
        }
        if (tree.kind != Node::Kind::Name) {
            if (tree.kind != Node::Kind::Operation && tree.kind != Node::Kind::Inner) return false;
            // Arithmetic with a compact form, read as Evaluate reads it as a text: its number,
            // which keeps its binary form until its text is asked for.
            const NumberProgram* program = ProgramOf(tree);
            double number = 0;
            if (program == nullptr || !program->Run(number, 0)) return false;
            place.SetNumber(number);
            place.BecomeText();
            continue;
        }
        if (tree.call) {
            // args(n) passed on, as ArgumentText reads it: copied straight into its place.
            if (!IsReadOfArgument(tree)) return false;
            const DepthGuard depth;  // as Evaluate takes
            const int number = tree.call->argumentNumber;
            if (number < 1 || number > Event::ArgumentCount()) {
                place = Value::String({});
                continue;
            }
            const Value& argument = Event::ArgStack[static_cast<std::size_t>(Event::ArgIndex - number + 1)];
            if (argument.IsEmpty()) return false;
            place = argument;
            place.BecomeText();
            continue;
        }
        if (tree.variable->isElement) {
            // An element at a stored whole index, as ArgumentText reads it.
            const DepthGuard depth;  // as Evaluate takes
            Value value;
            if (!ReadWholeElement(*tree.variable, ValueType::String, value)) return false;
            place = std::move(value).As(ValueType::String);
            continue;
        }
        const VarData* stored = FindStoredPlain(*tree.variable);
        if (stored == nullptr) return false;
        const DepthGuard depth;  // as Evaluate takes
        place = stored->value;
        place.BecomeText();
    }
    return true;
}

Value RunScriptFunction(const CallSyntax& call, int label, std::span<Value> arguments, ValueType wanted) {
    for (std::size_t i = 0; i < arguments.size(); ++i) arguments[i] = ArgumentText(call.arguments[i].get());
    if (!Event::CheckCallLimits(static_cast<int>(arguments.size()))) return {};
    return Event::RunLabelAsFunction(label, arguments, false).As(wanted);
}

Value CallScriptFunction(const Node& node, ValueType wanted) {
    const CallSyntax& call = *node.call;
    if (call.labelVersion != Event::LabelVersion()) {
        call.label = Event::FindNormalLabel(call.name);
        call.labelVersion = Event::LabelVersion();
    }
    const int label = call.label;
    if (label == 0) {
        if (const VarData* global = Event::GlobalVariableList.Find(node.text)) return Value{global->value}.As(wanted);
        return Value::String(node.text);
    }
    const int count = static_cast<int>(call.arguments.size());
    if (Event::CallDepth <= Event::kMaxCallDepth && Event::ArgIndex + count <= Event::kMaxArguments &&
        StageReadArguments(call)) {
        return Event::RunLabelAsFunction(label, count, false).As(wanted);
    }
    // Most calls take few arguments: those are kept on the stack rather than allocated.
    constexpr int kFew = 4;
    if (count > kFew) {
        std::vector<Value> many(static_cast<std::size_t>(count));
        return RunScriptFunction(call, label, many, wanted);
    }
    std::array<Value, kFew> few;
    return RunScriptFunction(call, label, std::span{few}.first(static_cast<std::size_t>(count)), wanted);
}

}  // namespace

void RegisterFunction(TextView name, Function function) {
    FunctionTable()[Text{name}] = function;
    ++detail::FunctionVersion;
}

Function FindFunction(TextView lowerName) {
    const auto& table = FunctionTable();
    const auto found = table.find(lowerName);
    return found == table.end() ? nullptr : found->second;
}

std::vector<Text> FunctionNames() {
    std::vector<Text> names;
    for (const auto& [name, function] : FunctionTable()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<TextView> SplitArguments(TextView inner) {
    std::vector<TextView> parts;
    bool inQuotes = false, inBackquotes = false;
    int depth = 0;
    std::size_t start = 0;
    const auto add = [&](std::size_t end) {
        std::size_t from = start;
        while (from < end && (inner[from] == u' ' || inner[from] == u'\t')) ++from;
        parts.push_back(inner.substr(from, end - from));
    };
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const char16_t c = inner[i];
        if (c == u'"' && !inBackquotes) {
            inQuotes = !inQuotes;
        } else if (c == u'`' && !inQuotes) {
            inBackquotes = !inBackquotes;
        } else if (inQuotes || inBackquotes) {
            continue;
        } else if (c == u'(' || c == u'[') {
            ++depth;
        } else if (c == u')' || c == u']') {
            --depth;
        } else if (c == u',' && depth == 0) {
            add(i);
            start = i + 1;
        }
    }
    add(inner.size());
    return parts;
}

bool IsWholeExpressionArgument(TextView argument) {
    return argument.size() > 1 && argument.find_first_of(u" \t", 1) != TextView::npos;
}

std::unique_ptr<CallSyntax> RecognizeCall(TextView term) {
    if (term.empty() || term.back() != u')') return nullptr;
    const std::size_t open = term.find(u'(');
    if (open == TextView::npos) return nullptr;
    if (term.substr(0, open).find(u' ') != TextView::npos) return nullptr;

    auto call = std::make_unique<CallSyntax>();
    call->name = Text{term.substr(0, open)};
    call->lowerName = ToLower(call->name);
    call->inner = Text{term.substr(open + 1, term.size() - open - 2)};
    std::vector<TextView> parts = SplitArguments(call->inner);
    if (!parts.empty() && parts.back().empty()) parts.pop_back();
    if (parts.size() > static_cast<std::size_t>(Event::kMaxArguments)) {
        call->tooManyArguments = true;
        return call;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool whole = i == 0 || IsWholeExpressionArgument(parts[i]);
        call->rawArguments.emplace_back(parts[i]);
        call->arguments.emplace_back(Text{whole ? parts[i] : TrimBlanks(parts[i])}, !whole);
    }
    return call;
}

namespace {

/// A term that names a unit, pilot, character or item is that name, not a call. The answer is
/// kept on the call while the world says the names are unchanged.
bool IsDataName(const Node& node) {
    const CallSyntax& call = *node.call;
    WorldPort& world = World();
    const std::uint64_t version = world.DataNamesVersion();
    if (version != 0 && call.dataNamesVersion == version) return call.isDataName;
    call.isDataName = world.IsDataName(node.text);
    call.dataNamesVersion = version;
    return call.isDataName;
}

}  // namespace

Value CallFunction(const Node& node, ValueType wanted) {
    const CallSyntax& call = *node.call;
    if (call.tooManyArguments) return {};
    const char16_t first = node.text.front();
    if (first != u'_') {
        if (!IsAsciiLetter(first)) {
            if (IsDataName(node)) return {};
        } else if (const Function builtin = BuiltinOf(call)) {
            if (IsReadOfArgument(node)) return ReadArgument(node, wanted);
            return CallBuiltin(builtin, node, wanted);
        }
    }
    return CallScriptFunction(node, wanted);
}

const Value* ArgumentOf(const Node& node) {
    if (node.kind != Node::Kind::Name || !node.call || !IsReadOfArgument(node)) return nullptr;
    static const Value beyond = Value::String({});
    const int number = node.call->argumentNumber;
    if (number < 1 || number > Event::ArgumentCount()) return &beyond;
    const Value& argument = Event::ArgStack[static_cast<std::size_t>(Event::ArgIndex - number + 1)];
    return argument.IsEmpty() ? nullptr : &argument;
}

bool ReadArgumentValue(const Node& node, Value& value) {
    if (node.kind != Node::Kind::Name || !node.call || !IsReadOfArgument(node)) return false;
    const DepthGuard depth;  // as Evaluate takes
    Value read = ReadArgument(node, ValueType::Undefined);
    if (read.IsEmpty()) return false;
    value = std::move(read);
    return true;
}

bool ReadArgumentNumberAnew(const Node& node, double& number) {
    IsReadOfArgument(node);
    return ReadArgumentNumber(node, number);
}

Value EvaluateName(const Node& node, ValueType wanted) {
    if (node.call) {
        Value value = CallFunction(node, wanted);
        if (!value.IsEmpty()) return value;
    }
    return ReadVariable(*node.variable, wanted);
}

}  // namespace Script

Value FunctionCall::Evaluate(int n, ValueType wanted) const {
    if (n < 1 || n > Count()) return Value{}.As(wanted);
    return Script::Evaluate(arguments_[static_cast<std::size_t>(n - 1)].tree->get(), wanted);
}

Text FunctionCall::String(int n) const {
    if (n < 1 || n > Count()) return {};
    return Script::EvaluateText(arguments_[static_cast<std::size_t>(n - 1)].tree->get());
}
namespace {

/// Whether reading the arguments after the n-th can run no script that would change a variable:
/// texts and numbers written in the call.
bool LaterArgumentsAreFixed(std::span<const FunctionCall::Argument> arguments, int n) {
    for (std::size_t i = static_cast<std::size_t>(n); i < arguments.size(); ++i) {
        const Script::Node::Kind kind = arguments[i].tree->get().kind;
        if (kind != Script::Node::Kind::Constant && kind != Script::Node::Kind::NumberLiteral) return false;
    }
    return true;
}

}  // namespace

TextView FunctionCall::StringView(int n, Text& holder) const {
    if (n < 1 || n > Count()) return {};
    const Script::Node& tree = arguments_[static_cast<std::size_t>(n - 1)].tree->get();
    if (tree.kind == Script::Node::Kind::Name && !tree.call && !tree.variable->isElement &&
        LaterArgumentsAreFixed(arguments_, n)) {
        if (const VarData* stored = Script::FindStoredPlain(*tree.variable)) {
            const Value& value = stored->value;
            // As EvaluateText reads a stored variable.
            if (value.IsText() || (value.IsNumber() && IsShortWhole(value.AsNumber()))) {
                const Script::DepthGuard depth;
                return value.AsText();
            }
        }
    }
    holder = Script::EvaluateText(tree);
    return holder;
}

double FunctionCall::Double(int n) const {
    if (n < 1 || n > Count()) return 0;
    return Script::EvaluateNumber(arguments_[static_cast<std::size_t>(n - 1)].tree->get());
}
int FunctionCall::Long(int n) const { return WholeNumber(Double(n)); }

}  // namespace qel
