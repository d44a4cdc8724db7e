// Set, Incr, Unset, Local, Global, UpVar, Swap, Array, CopyArray and Sort.
#include <optional>
#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "script/call_frames.h"
#include "script/expression.h"
#include "script/expression_tree.h"
#include "script/line_table.h"
#include "script/number_program.h"
#include "script/variables.h"

namespace qel::Commands {
namespace {

// What a Set or Local line keeps after its first pass: when it assigns arithmetic to a name, its
// value's compact form and the name, so that a pass reads neither its arguments nor the value's
// tree, and the arithmetic's tree for a pass that the form cannot run; when it assigns a call,
// which may be args(n), the call's tree.
struct AssignForm : LineForm {
    const Script::NumberProgram* value = nullptr;
    const Script::Node* arithmetic = nullptr;
    const Script::Node* call = nullptr;
    const Script::VariableName* target = nullptr;
};

/// `valueArg` is where the value stands; `applies` whether the line assigns one at all.
[[gnu::noinline]] void KeepAssignForm(CmdData& line, int valueArg, bool applies) {
    auto form = std::make_unique<AssignForm>();
    if (applies && line.ArgType(valueArg) == ArgKind::Term) {
        const Script::Node& tree = *line.ArgTree(valueArg);
        form->value = Script::ProgramOf(tree);
        if (Script::IsArithmetic(tree)) form->arithmetic = &tree;
        if (tree.kind == Script::Node::Kind::Name && tree.call) form->call = &tree;
        form->target = &line.GetArgName(2);
    }
    line.KeepForm(std::move(form));
}

// A Set of args(n), apart so that the usual Set stays small: false when the call is no such read.
[[gnu::noinline]] bool AssignArgument(const AssignForm& set) {
    Value value;
    if (!Script::ReadArgumentValue(*set.call, value)) return false;
    Script::AssignVariable(*set.target, std::move(value));
    return true;
}

int ExecSet(CmdData& line) {
    const LineForm* form = line.Form();
    if (form != nullptr) {
        // A value that runs no script, read as ReadArgValue reads it; else the line as usual.
        const auto& set = static_cast<const AssignForm&>(*form);
        if (double number = 0; set.value != nullptr && set.value->Run(number, 0)) {
            Script::AssignNumber(*set.target, number);
            return NextLine(line);
        }
        if (set.call != nullptr && AssignArgument(set)) return NextLine(line);
        if (set.arithmetic != nullptr) {
            // As ReadArgValue reads arithmetic. The value first: evaluating it may run script
            // that changes the line table, and with it this line.
            const std::uint64_t version = Event::LineTableVersion();
            const double number = Script::EvaluateNumber(*set.arithmetic);
            Script::AssignNumber(Event::LineTableVersion() == version ? *set.target : line.GetArgName(2), number);
            return NextLine(line);
        }
    }
    switch (line.ArgNum()) {
        case 1: return NextLine(line);
        case 2: Script::AssignVariable(line.GetArgName(2), Value::Number(1)); return NextLine(line);
        case 3: break;
        default:
            // A trailing colour code is a comment of old scripts.
            if (!line.GetArg(4).starts_with(u'#')) ThrowArgumentCount(CmdId::Set);
    }
    const std::uint64_t version = Event::LineTableVersion();
    // The value first: evaluating it may run script that changes this line.
    line.ReadArgValue(
        3, [&](double number) { Script::AssignNumber(line.GetArgName(2), number); },
        [&](Value&& value) { Script::AssignVariable(line.GetArgName(2), std::move(value)); });
    if (form == nullptr && Event::LineTableVersion() == version) KeepAssignForm(line, 3, line.ArgNum() == 3);
    return NextLine(line);
}

int ExecIncr(CmdData& line) {
    if (line.ArgNum() != 2 && line.ArgNum() != 3) ThrowArgumentCount(CmdId::Incr);
    const double amount = line.ArgNum() == 3 ? line.GetArgAsDouble(3) : 1;
    const Script::VariableName& name = line.GetArgName(2);
    Script::AssignVariable(name, Value::Number(Script::ReadVariable(name, ValueType::Numeric).AsNumber() + amount));
    return NextLine(line);
}

int ExecUnset(CmdData& line) {
    if (line.ArgNum() >= 2) Expression::UndefineVariable(line.GetArg(2));
    return NextLine(line);
}

Text WithoutDollar(TextView name) { return Text{!name.empty() && name.front() == u'$' ? name.substr(1) : name}; }

[[noreturn]] void ThrowSubLocalsFull() {
    throw ScriptError{Concat(Event::kMaxSubLocals, u"個を超えるサブルーチンローカル変数は作成できません")};
}

// Local with a list of names, apart so that the usual Local with a value stays small.
[[gnu::noinline]] int LocalNames(CmdData& line) {
    const int count = line.ArgNum() - 1;
    if (Event::VarIndex + count > Event::kMaxSubLocals) {
        Event::VarIndex = Event::kMaxSubLocals;
        Event::ReshapeSubLocals();
        ThrowSubLocalsFull();
    }
    // Names before a bad one keep their slots; the first name of the line ends topmost.
    int good = 0;
    while (good < count && !Contains(line.GetArg(good + 2), u'"')) ++good;
    for (int n = good + 1; n >= 2; --n) Event::PushSubLocal(WithoutDollar(line.GetArg(n)), Value::String({}));
    if (good < count) ThrowBadVariableName(line.GetArg(good + 2));
    return NextLine(line);
}

int ExecLocal(CmdData& line) {
    const LineForm* form = line.Form();
    if (form != nullptr && Event::VarIndex < Event::kMaxSubLocals) {
        // A value that runs no script, read as ReadArgValue reads it; else the line as usual.
        const auto& local = static_cast<const AssignForm&>(*form);
        if (double number = 0; local.value != nullptr && local.value->Run(number, 0)) {
            const Script::VariableName& name = *local.target;
            if (VarData* slot = Event::TakeSubLocal(name.written, &name.pushStep)) slot->value.SetNumber(number);
            return NextLine(line);
        }
        if (local.call != nullptr) {
            if (const Value* argument = Script::ArgumentOf(*local.call)) {
                const Script::DepthGuard depth;  // as the value's evaluation takes
                const Script::VariableName& name = *local.target;
                if (VarData* slot = Event::TakeSubLocal(name.written, &name.pushStep)) slot->value = *argument;
                return NextLine(line);
            }
        }
    }
    if (line.ArgNum() != 4 || TextView{line.GetArg(3)} != u"=") return LocalNames(line);
    if (Event::VarIndex >= Event::kMaxSubLocals) ThrowSubLocalsFull();
    const std::uint64_t version = Event::LineTableVersion();
    // The value first: evaluating it may run script that changes this line.
    line.ReadArgValue(
        4,
        [&](double number) {
            const Script::VariableName& name = line.GetArgName(2);
            if (VarData* slot = Event::TakeSubLocal(name.written, &name.pushStep)) slot->value.SetNumber(number);
        },
        [&](Value&& value) {
            const Script::VariableName& name = line.GetArgName(2);
            Event::PushSubLocal(name.written, std::move(value), &name.pushStep);
        });
    if (form == nullptr && Event::LineTableVersion() == version) KeepAssignForm(line, 4, true);
    return NextLine(line);
}

int ExecGlobal(CmdData& line) {
    // Every name is checked first, so that a bad one leaves the line without effect.
    for (int n = 2; n <= line.ArgNum(); ++n) {
        if (Contains(line.GetArg(n), u'"')) ThrowBadVariableName(line.GetArg(n));
    }
    for (int n = 2; n <= line.ArgNum(); ++n) {
        const Text name = WithoutDollar(line.GetArg(n));
        if (!Expression::IsGlobalVariableDefined(name)) Expression::DefineGlobalVariable(name);
    }
    return NextLine(line);
}

int ExecUpVar(CmdData& line) {
    ++Event::UpVarLevel;
    return NextLine(line);
}

int ExecSwap(CmdData& line) {
    if (line.ArgNum() != 3) ThrowArgumentCount(CmdId::Swap);
    auto first = Expression::GetVariableObject(line.GetArg(2));
    auto second = Expression::GetVariableObject(line.GetArg(3));
    if (!first || !second) throw RangeError{u"Swap of a name that is no variable"};
    Value firstValue = first->get().value;
    first->get().value = second->get().value;
    second->get().value = std::move(firstValue);
    return NextLine(line);
}

// --- Arrays -----------------------------------------------------------------------------------

// Empties the array in the scope that holds its name, keeping the name there; a name that exists
// nowhere is not created.
void ClearArray(TextView name, const Value& subLocalValue) {
    const auto scope = Expression::ScopeOf(name);
    if (!scope) return;
    Expression::UndefineVariable(name);
    switch (*scope) {
        case VariableScopeKind::SubLocal:
            if (!Event::PushSubLocal(name, subLocalValue)) throw RangeError{u"no sub-local slot is free"};
            break;
        case VariableScopeKind::Local: Expression::DefineLocalVariable(name); break;
        case VariableScopeKind::Global: Expression::DefineGlobalVariable(name); break;
    }
}

Value ElementValue(TextView piece) {
    const TextView trimmed = TrimBlanks(piece);
    if (const auto number = ParseNumber(trimmed)) return Value::Number(*number);
    return Value::String(Text{trimmed});
}

int ExecArray(CmdData& line) {
    if (line.ArgNum() != 4) ThrowArgumentCount(CmdId::Array);
    const Text name = ArrayName(line.GetArg(2));
    // The source is read before the target is cleared, so that an array may be split into itself.
    const Text text = line.GetArgAsString(3);
    const Text separator = line.GetArgAsString(4);
    std::vector<TextView> pieces;
    if (separator == u"リスト") {
        pieces = ListSplit(text).elements;
    } else if (separator.empty()) {
        pieces.push_back(text);
    } else {
        pieces = Split(text, separator);
    }
    ClearArray(name, Value::Number(0));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Expression::SetVariable(Concat(name, u"[", i + 1, u"]"), ElementValue(pieces[i]));
    }
    return NextLine(line);
}

struct Element {
    /// From the first "[" on.
    Text suffix;
    Value value;
};

std::vector<Element> ElementsOf(VariableScopeKind scope, TextView name) {
    std::vector<Element> elements;
    for (const VarData* element : Expression::ArrayElements(scope, name)) {
        const TextView full = element->Name;
        elements.push_back({Text{full.substr(full.find(u'['))}, element->value});
    }
    return elements;
}

int ExecCopyArray(CmdData& line) {
    if (line.ArgNum() != 3) ThrowArgumentCount(CmdId::CopyArray);
    const Text source = ArrayName(line.GetArg(2));
    const Text target = ArrayName(line.GetArg(3));
    // Read in full first, so that copying an array onto itself keeps it.
    const auto scope = Expression::ScopeOf(source);
    std::vector<Element> elements;
    std::optional<Value> own;
    if (scope) {
        elements = ElementsOf(*scope, source);
        if (elements.empty()) own = Expression::GetVariable(source, ValueType::Undefined);
    }
    ClearArray(target, Value::String({}));
    for (Element& element : elements) Expression::SetVariable(Concat(target, element.suffix), std::move(element.value));
    if (own) Expression::SetVariable(target, std::move(*own));
    return NextLine(line);
}

struct SortOptions {
    bool descending = false;
    bool valuesAsText = false;
    bool indexOnly = false;
    bool indicesAsText = false;
};

SortOptions ReadSortOptions(CmdData& line) {
    SortOptions options;
    for (int n = 3; n <= line.ArgNum(); ++n) {
        const Text word = line.GetArgAsString(n);
        if (word == u"昇順") {
            options.descending = false;
        } else if (word == u"降順") {
            options.descending = true;
        } else if (word == u"数値") {
            options.valuesAsText = false;
        } else if (word == u"文字") {
            options.valuesAsText = true;
        } else if (word == u"インデックスのみ") {
            options.indexOnly = true;
        } else if (word == u"文字インデックス") {
            options.indicesAsText = true;
        } else {
            throw ScriptError{Concat(u"Sortコマンドに不正なオプション「", word, u"」が使われています")};
        }
    }
    return options;
}

struct Row {
    Text index;
    Value value;
};

// -1, 0 or 1, as text ignoring case or as numbers.
int Compare(const Text& a, const Text& b, bool asText) {
    if (asText) {
        const Text lowerA = ToLower(a);
        const Text lowerB = ToLower(b);
        return lowerA < lowerB ? -1 : lowerA > lowerB ? 1 : 0;
    }
    const double x = StrToDbl(a);
    const double y = StrToDbl(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

// Each position against every later one from the last back, exchanging whatever is out of order.
template <class OutOfOrder, class Exchange>
void ExchangeSortRows(std::size_t count, OutOfOrder outOfOrder, Exchange exchange) {
    for (std::size_t i = 0; i + 1 < count; ++i) {
        for (std::size_t j = count - 1; j > i; --j) {
            if (outOfOrder(i, j)) exchange(i, j);
        }
    }
}

int ExecSort(CmdData& line) {
    if (line.ArgNum() < 2) ThrowArgumentCount(CmdId::Sort);
    const Text name = ArrayName(line.GetArg(2));
    SortOptions options = ReadSortOptions(line);
    const auto scope = Expression::ScopeOf(name);
    if (!scope) return NextLine(line);
    std::vector<Row> rows;
    for (const VarData* element : Expression::ArrayElements(*scope, name)) {
        const TextView full = element->Name;
        const std::size_t open = full.find(u'[');
        const std::size_t close = full.rfind(u']');
        rows.push_back({Text{full.substr(open + 1, close > open ? close - open - 1 : 0)}, element->value});
        if (!IsNumber(rows.back().index)) options.indicesAsText = true;
        if (!IsNumber(rows.back().value.AsText())) options.valuesAsText = true;
    }
    const int wrong = options.descending ? -1 : 1;
    if (!options.indicesAsText || options.indexOnly) {
        ExchangeSortRows(
            rows.size(),
            [&](std::size_t i, std::size_t j) {
                return Compare(rows[i].index, rows[j].index, options.indicesAsText) == wrong;
            },
            [&](std::size_t i, std::size_t j) { std::swap(rows[i], rows[j]); });
    }
    if (!options.indexOnly) {
        ExchangeSortRows(
            rows.size(),
            [&](std::size_t i, std::size_t j) {
                return Compare(rows[i].value.AsText(), rows[j].value.AsText(), options.valuesAsText) == wrong;
            },
            [&](std::size_t i, std::size_t j) {
                if (options.indicesAsText) {
                    std::swap(rows[i], rows[j]);
                } else {
                    std::swap(rows[i].value, rows[j].value);
                }
            });
    }
    for (Row& row : rows) {
        const Text element = Concat(name, u"[", row.index, u"]");
        Expression::UndefineVariable(element);
        Expression::SetVariable(element, std::move(row.value));
    }
    return NextLine(line);
}

constexpr Command kVariableCommands[] = {
    {CmdId::Set, ExecSet},     {CmdId::Incr, ExecIncr},     {CmdId::Unset, ExecUnset},
    {CmdId::Local, ExecLocal}, {CmdId::Global, ExecGlobal}, {CmdId::UpVar, ExecUpVar},
    {CmdId::Swap, ExecSwap},   {CmdId::Array, ExecArray},   {CmdId::CopyArray, ExecCopyArray},
    {CmdId::Sort, ExecSort},
};

}  // namespace

void RegisterVariableCommands() { RegisterCommands(kVariableCommands); }

}  // namespace qel::Commands
