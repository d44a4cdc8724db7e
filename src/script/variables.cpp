// Looking script variables up and storing them: sub-locals in the frame of the running call, local
// and global ones by the hash of their names, an array's elements through their array, and the
// reading of each distinct name made once.
#include "script/variables.h"

#include <optional>
#include <unordered_map>

#include "base/errors.h"
#include "base/numbers.h"
#include "script/call_frames.h"
#include "script/expression_tree.h"
#include "script/line_table.h"
#include "script/number_program.h"
#include "script/ports.h"
#include "script/system_variables.h"
#include "script/variable_lookup.h"

namespace qel {
namespace Event {

std::span<VarData> CurrentSubLocals() {
    if (CallDepth <= 0) return {};
    const int first = CallStack[static_cast<std::size_t>(CallDepth - 1)].varIndex + 1;
    if (VarIndex < first) return {};
    return {&VarStack[static_cast<std::size_t>(first)], static_cast<std::size_t>(VarIndex - first + 1)};
}

}  // namespace Event

namespace Script {
namespace {

bool IsAssignmentHead(TextView name, TextView head) {
    return StartsWithIgnoringCase(name, head) && name.size() > head.size() && name[head.size()] == u'(';
}

/// The head of hp(…) and of the other names whose assignment changes the game; empty for any
/// other name.
Text GameAssignmentHead(TextView name) {
    if (name.empty() || name.back() != u')') return {};
    const std::size_t open = name.find(u'(');
    if (open == 0 || open == TextView::npos) return {};
    Text head = ToLower(name.substr(0, open));
    if (!IsOneOf(head, {u"hp", u"en", u"action", u"sp", u"plana"})) return {};
    return head;
}

bool IsEvalName(TextView name) { return !name.empty() && name.back() == u')' && IsAssignmentHead(name, u"eval"); }

}  // namespace

VariableName::VariableName(TextView name) : written(name), hash(HashIgnoringCase(name)) {
    assignsElsewhere = !GameAssignmentHead(name).empty() || IsEvalName(name);
    isElement = IsElementName(name);
    if (!isElement) return;
    const std::size_t bracket = name.find(u'[');
    head = Text{name.substr(0, bracket + 1)};
    const TextView index = name.substr(bracket + 1, name.size() - bracket - 2);
    if (!Contains(index, u',')) {
        indexParts.emplace_back(Text{TrimBlanks(index)}, false);
        return;
    }
    for (const TextView part : SplitArguments(index)) {
        const bool whole = IsWholeExpressionArgument(part);
        indexParts.emplace_back(Text{TrimBlanks(part)}, !whole);
    }
}

namespace {

void AppendWhole(Text& name, std::int64_t number) {
    // Written from the last digit back, straight in the text's own characters.
    char16_t digits[24];
    char16_t* first = std::end(digits);
    std::uint64_t rest = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    do {
        *--first = static_cast<char16_t>(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (number < 0) *--first = u'-';
    name.append(first, static_cast<std::size_t>(std::end(digits) - first));
}

/// Appends the whole number that a plain variable holds, as its text reads, without making that
/// text as a value first; false when the index is anything else.
bool AppendStoredWhole(Text& name, const Node& index) {
    if (index.kind != Node::Kind::Name || index.call || index.variable->isElement) return false;
    const DepthGuard depth;  // as evaluating the index would take
    const VarData* stored = FindStoredPlain(*index.variable);
    if (stored == nullptr || !stored->value.IsNumber() || !IsShortWhole(stored->value.AsNumber())) return false;
    AppendWhole(name, static_cast<std::int64_t>(stored->value.AsNumber()));
    return true;
}

void AppendIndex(Text& name, const Node& index) {
    if (AppendStoredWhole(name, index)) return;
    name += Evaluate(index, ValueType::String).AsText();
}

/// A text lent for the length of one look-up, so that an element's name, made at every access,
/// costs no allocation once the buffers have grown. An index that is itself an element takes the
/// next buffer.
class ScratchText {
public:
    ScratchText() : text_(Take()) { text_.clear(); }
    ~ScratchText() { --inUse_; }
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;
    Text& get() { return text_; }

private:
    static Text& Take() {
        if (inUse_ == buffers_.size()) buffers_.push_back(std::make_unique<Text>());
        return *buffers_[inUse_++];
    }
    static inline std::vector<std::unique_ptr<Text>> buffers_;
    static inline std::size_t inUse_ = 0;
    Text& text_;
};

}  // namespace

void VariableName::CanonicalInto(Text& name) const {
    if (!isElement) {
        name = written;
        return;
    }
    name = head;
    for (std::size_t i = 0; i < indexParts.size(); ++i) {
        if (i > 0) name += u',';
        AppendIndex(name, indexParts[i].get());
    }
    name += u']';
}

Text VariableName::Canonical() const {
    Text name;
    CanonicalInto(name);
    return name;
}

namespace {

constexpr std::size_t kMaxCachedNames = 100'000;
std::unordered_map<Text, std::unique_ptr<VariableName>, TextHash, TextEqual> g_names;
AddressCache<VariableName> g_recentNames;

}  // namespace

const VariableName& NameOf(TextView name, std::unique_ptr<VariableName>& temporary) {
    if (const VariableName* recent = g_recentNames.Find(name)) return *recent;
    const auto found = g_names.find(name);
    if (found != g_names.end()) {
        g_recentNames.Remember(name, found->second.get());
        return *found->second;
    }
    auto made = std::make_unique<VariableName>(name);
    if (g_names.size() >= kMaxCachedNames) {
        temporary = std::move(made);
        return *temporary;
    }
    return *g_names.emplace(Text{name}, std::move(made)).first->second;
}

VarData* FindSubLocal(TextView name) {
    for (VarData& slot : Event::CurrentSubLocals()) {
        if (slot.Name == name) return &slot;
    }
    return nullptr;
}

VarData* FindStored(TextView name, std::uint32_t hash) {
    if (Event::CallDepth > 0) {
        if (VarData* slot = FindSubLocal(name)) return slot;
    }
    if (VarData* local = Event::LocalVariableList.Find(name, hash)) return local;
    return Event::GlobalVariableList.Find(name, hash);
}

namespace {

// A number read from a text is kept in the record itself, so that a text variable used in
// arithmetic is read as a number once, not at every use.
Value ReadStored(const VarData& variable, ValueType wanted) {
    if (wanted == ValueType::Numeric) return Value::Number(variable.value.AsNumber());
    return Value{variable.value}.As(wanted);
}

/// A system or formula variable; else `preset`, the name itself or nothing for an element.
Value ReadSystem(TextView name, ValueType wanted, TextView preset) {
    if (const SystemVariableReader reader = FindSystemVariableReader(name)) {
        Value value = reader(wanted);
        if (value.IsEmpty()) return value;
        return std::move(value).As(wanted == ValueType::String ? ValueType::String : ValueType::Undefined);
    }
    if (FormulaVariablePort* formulas = FormulaVariables()) {
        Value value = formulas->Read(name);
        if (!value.IsEmpty()) return std::move(value).As(wanted);
    }
    if (wanted == ValueType::Numeric) return Value::Number(0);
    return Value::String(Text{preset});
}

/// hp(…) and the other names whose assignment changes the game; false for an ordinary name.
bool AssignsToGame(TextView name, const Value& value) {
    const Text head = GameAssignmentHead(name);
    if (head.empty()) return false;
    const std::size_t open = name.find(u'(');
    const Text target = Expression::GetValueAsString(name.substr(open + 1, name.size() - open - 2));
    World().AssignUnitValue(head, target, value);
    return true;
}

void CreateVariable(const Text& name, const VariableName& reading, Value value) {
    if (reading.isElement) {
        const TextView base = TextView{reading.head}.substr(0, reading.head.size() - 1);
        if (!Event::LocalVariableList.Find(base)) {
            if (Event::GlobalVariableList.Find(base)) {
                Event::GlobalVariableList.Add(name, std::move(value));
                return;
            }
            Event::LocalVariableList.Add(base, Value::String({}));
        }
    }
    Event::LocalVariableList.Add(name, std::move(value));
    if (Contains(name, u'"')) {
        Event::DisplayEventErrorMessage(Event::CurrentLineNum, Concat(u"不正な変数「", name, u"」が作成されました"));
    }
}

/// CreateVariable for an element of a whole-number index written plainly, whose array's list
/// FindWholeElement has just looked for.
void CreateWholeElement(const Text& name, const VariableName& reading, std::int64_t index, Value value) {
    const TextView base = TextView{reading.head}.substr(0, reading.head.size() - 1);
    if (reading.localBaseEpoch != VariableEpoch) {
        if (!Event::LocalVariableList.Find(base)) {
            if (Event::GlobalVariableList.Find(base)) {
                Event::GlobalVariableList.Add(name, std::move(value));
                return;
            }
            Event::LocalVariableList.Add(base, Value::String({}));
        }
        reading.localBaseEpoch = VariableEpoch;
    }
    // The list found is still the local one: adding the array's plain name changed the epoch.
    const bool listKnown = reading.cachedArrayEpoch == VariableEpoch && reading.cachedArray != nullptr;
    Event::LocalVariableList.AddWholeElement(base, index, name, std::move(value),
                                             listKnown ? reading.cachedArray : nullptr);
    // Only the array's part of the name can hold a quote.
    if (Contains(reading.head, u'"')) {
        Event::DisplayEventErrorMessage(Event::CurrentLineNum, Concat(u"不正な変数「", name, u"」が作成されました"));
    }
}

/// Sub-local variables shadow every array element of the same name; when the running call has
/// none, an element is looked for in the local and the global variables alone.
bool NoSubLocalsHere() { return Event::CallDepth <= 0 || Event::CurrentSubLocals().empty(); }

TextView ArrayOf(const VariableName& element) { return TextView{element.head}.substr(0, element.head.size() - 1); }

/// The index of an element written with one plain variable holding a short whole number, or a
/// text that writes one plainly (as ForEach gives an array's indices): the element is then found
/// by that number, its name never made. None for any other index.
std::optional<std::int64_t> StoredWholeIndex(const VariableName& element) {
    if (element.indexParts.size() != 1) return std::nullopt;
    const Node& index = element.indexParts.front().get();
    if (index.kind != Node::Kind::Name || index.call || index.variable->isElement) return std::nullopt;
    const DepthGuard depth;  // as evaluating the index would take
    const VarData* stored = FindStoredPlain(*index.variable);
    if (stored == nullptr) return std::nullopt;
    const Value& value = stored->value;
    if (value.IsText()) return PlainWholeNumber(value.AsText());
    if (!value.IsNumber() || !IsShortWhole(value.AsNumber())) return std::nullopt;
    return static_cast<std::int64_t>(value.AsNumber());
}

/// The single index of an element when it is arithmetic, whose text is that of the number it
/// gives (IsComputedNumber); null for any other index.
const Node* ComputedIndex(const VariableName& element) {
    if (element.computedIndex < 0) {
        element.computedIndex =
            element.indexParts.size() == 1 && IsComputedNumber(element.indexParts.front().get()) ? 1 : 0;
    }
    return element.computedIndex == 1 ? &element.indexParts.front().get() : nullptr;
}

/// The canonical name of an element whose index gave that number, as CanonicalInto writes it.
void WriteElementName(const VariableName& element, double index, Text& name) {
    name = element.head;
    name += Value::Number(index).As(ValueType::String).AsText();
    name += u']';
}

/// The stored element of such an index, when no sub-local can shadow it.
VarData* FindWholeElement(const VariableName& element, std::int64_t index) {
    const TextView array = ArrayOf(element);
    if (element.cachedArrayEpoch != VariableEpoch) {
        element.cachedArray = Event::LocalVariableList.FindArray(array);
        // An array that the local variables lack may come to them with its first element, which
        // leaves the epoch alone: only a list found is kept.
        element.cachedArrayEpoch = element.cachedArray != nullptr ? VariableEpoch : 0;
    }
    if (element.cachedArray != nullptr) {
        if (VarData* local = VariableScope::FindElement(*element.cachedArray, index)) return local;
    }
    return Event::GlobalVariableList.FindElement(array, index);
}

}  // namespace

Text ResolveEvalName(TextView name) {
    if (!IsAssignmentHead(name, u"eval") || name.back() != u')') return Text{name};
    return Expression::GetValueAsString(TrimBlanks(name.substr(5, name.size() - 6)));
}

const NumberProgram* ComputedIndexProgram(const VariableName& element) {
    const Node* index = ComputedIndex(element);
    return index == nullptr ? nullptr : ProgramOf(*index);
}

/// The element of a computed index already read as a number: by the number itself when it is a
/// short whole one and no sub-local can shadow the element, else by the name it gives.
const VarData* FindElementAt(const VariableName& element, double index) {
    if (IsShortWhole(index) && NoSubLocalsHere()) return FindWholeElement(element, static_cast<std::int64_t>(index));
    ScratchText scratch;
    Text& name = scratch.get();
    WriteElementName(element, index, name);
    return FindStored(name, HashIgnoringCase(name));
}

bool ReadComputedElementNumber(const VariableName& element, double& number) {
    // What ReadVariable gives as a number, its index read through its form.
    const NumberProgram* program = ComputedIndexProgram(element);
    double index = 0;
    if (program == nullptr || !program->Run(index, 0)) return false;
    const VarData* stored = FindElementAt(element, index);
    number = stored != nullptr ? stored->value.AsNumber() : 0;
    return true;
}

VarData* FindStoredPlainAnew(const VariableName& reading) {
    VarData* found = FindStored(reading.written, reading.hash);
    reading.cachedEpoch = VariableEpoch;
    reading.cachedShape = Event::CurrentShape();
    const std::span<VarData> slots = Event::CurrentSubLocals();
    const bool subLocal =
        found != nullptr && !slots.empty() && found >= slots.data() && found < slots.data() + slots.size();
    reading.cachedSlot = subLocal ? static_cast<int>(found - slots.data()) : -1;
    reading.cached = subLocal ? nullptr : found;
    return found;
}

bool ReadWholeElementNumber(const VariableName& element, double& number) {
    if (!NoSubLocalsHere()) return false;
    const DepthGuard depth;  // as Evaluate takes
    const auto index = StoredWholeIndex(element);
    if (!index) return false;
    const VarData* stored = FindWholeElement(element, *index);
    number = stored != nullptr ? stored->value.AsNumber() : 0;
    return true;
}

bool ReadWholeElement(const VariableName& element, ValueType wanted, Value& value) {
    if (!NoSubLocalsHere()) return false;
    const auto index = StoredWholeIndex(element);
    if (!index) return false;
    const VarData* stored = FindWholeElement(element, *index);
    value = stored != nullptr ? ReadStored(*stored, wanted)
                              : (wanted == ValueType::Numeric ? Value::Number(0) : Value::String({}));
    return true;
}

Value ReadVariable(const VariableName& reading, ValueType wanted) {
    if (!reading.isElement) {
        if (const VarData* stored = FindStoredPlain(reading)) return ReadStored(*stored, wanted);
        return ReadSystem(reading.written, wanted, reading.written);
    }
    if (NoSubLocalsHere()) {
        if (const auto index = StoredWholeIndex(reading)) {
            if (const VarData* stored = FindWholeElement(reading, *index)) return ReadStored(*stored, wanted);
            return wanted == ValueType::Numeric ? Value::Number(0) : Value::String({});
        }
    }
    if (const Node* index = ComputedIndex(reading)) {
        // The index is read once, as a number.
        if (const VarData* stored = FindElementAt(reading, EvaluateNumber(*index))) return ReadStored(*stored, wanted);
        return wanted == ValueType::Numeric ? Value::Number(0) : Value::String({});
    }
    ScratchText scratch;
    Text& name = scratch.get();
    reading.CanonicalInto(name);
    if (const VarData* stored = FindStored(name, HashIgnoringCase(name))) return ReadStored(*stored, wanted);
    // No system or formula variable has an index.
    return wanted == ValueType::Numeric ? Value::Number(0) : Value::String({});
}

namespace {

/// The name of the element of a short whole index: the array's part as read, then the index.
void WriteWholeElementName(const VariableName& reading, std::int64_t index, Text& name) {
    name = reading.head;
    AppendWhole(name, index);
    name += u']';
}

/// Assigns the element of a short whole index where no sub-local can shadow it.
void AssignWholeElement(const VariableName& reading, std::int64_t index, Value&& value) {
    if (VarData* stored = FindWholeElement(reading, index)) {
        // Only the array's part of the name can be spelled otherwise than the index.
        if (!TextView{stored->Name}.starts_with(reading.head)) {
            ScratchText scratch;
            WriteWholeElementName(reading, index, scratch.get());
            stored->Name = scratch.get();
        }
        stored->value = std::move(value);
        return;
    }
    // Neither scope has it, and no system variable has an index: a new element, named by the
    // index just read, as CanonicalInto would name it.
    ScratchText scratch;
    WriteWholeElementName(reading, index, scratch.get());
    CreateWholeElement(scratch.get(), reading, index, std::move(value));
}

void AssignStored(const VariableName& reading, Value&& value) {
    if (!reading.isElement) {
        if (VarData* stored = Script::FindStoredPlain(reading)) {
            // A local or global variable takes the name as spelled now.
            stored->Respell(reading.written);
            stored->value = std::move(value);
            return;
        }
    } else if (NoSubLocalsHere()) {
        if (const auto index = StoredWholeIndex(reading)) return AssignWholeElement(reading, *index, std::move(value));
    }
    Script::ScratchText scratch;
    Text& name = scratch.get();
    if (const Node* index = reading.isElement ? ComputedIndex(reading) : nullptr) {
        // As ReadVariable reads such an index.
        const double number = EvaluateNumber(*index);
        if (IsShortWhole(number) && NoSubLocalsHere()) {
            return AssignWholeElement(reading, static_cast<std::int64_t>(number), std::move(value));
        }
        WriteElementName(reading, number, name);
    } else {
        reading.CanonicalInto(name);
    }

    if (Event::CallDepth > 0) {
        if (VarData* slot = Script::FindSubLocal(name)) {
            slot->value = std::move(value);
            return;
        }
        if (reading.isElement) {
            const TextView base = TextView{reading.head}.substr(0, reading.head.size() - 1);
            if (Script::FindSubLocal(base) != nullptr) {
                if (!Event::PushSubLocal(name, std::move(value))) {
                    Event::DisplayEventErrorMessage(
                        Event::CurrentLineNum,
                        Concat(u"作成したサブルーチンローカル変数の総数が", Event::kMaxSubLocals, u"個を超えています"));
                }
                return;
            }
        }
    }
    const std::uint32_t hash = HashIgnoringCase(name);
    VarData* stored = Event::LocalVariableList.Find(name, hash);
    if (stored == nullptr) stored = Event::GlobalVariableList.Find(name, hash);
    if (stored != nullptr) {
        stored->Respell(name);
        stored->value = std::move(value);
        return;
    }
    // No system variable has an index.
    if (!reading.isElement) {
        if (const Script::SystemVariableWriter writer = Script::FindSystemVariableWriter(name)) {
            writer(value);
            return;
        }
    }
    Script::CreateVariable(name, reading, std::move(value));
}

}  // namespace

void VariableNameDeleter::operator()(VariableName* name) const { delete name; }

void AssignVariable(const VariableName& reading, Value&& value) {
    if (reading.assignsElsewhere) return Expression::SetVariable(reading.written, std::move(value));
    if (!reading.isElement) {
        if (VarData* stored = FindStoredPlain(reading)) {
            // A local or global variable takes the name as spelled now.
            stored->Respell(reading.written);
            stored->value = std::move(value);
            return;
        }
    }
    AssignStored(reading, std::move(value));
}

void AssignNumber(const VariableName& reading, double number) {
    if (!reading.assignsElsewhere && !reading.isElement) {
        if (VarData* stored = FindStoredPlain(reading)) {
            stored->Respell(reading.written);
            stored->value.SetNumber(number);
            return;
        }
    }
    AssignVariable(reading, Value::Number(number));
}

}  // namespace Script

namespace Expression {

Text CanonicalName(TextView name) {
    std::unique_ptr<Script::VariableName> temporary;
    return Script::NameOf(name, temporary).Canonical();
}

Value GetVariable(TextView name, ValueType wanted) {
    std::unique_ptr<Script::VariableName> temporary;
    return Script::ReadVariable(Script::NameOf(name, temporary), wanted);
}

ValueType GetVariable(TextView name, ValueType wanted, Text& text, double& number) {
    Value value = GetVariable(name, wanted);
    const ValueType type = value.type();
    if (type == ValueType::Numeric) number = value.AsNumber();
    if (type == ValueType::String) {
        number = value.AsNumber();
        text = std::move(value).TakeText();
    }
    return type;
}

void SetVariable(TextView writtenName, Value value) {
    if (Script::AssignsToGame(writtenName, value)) return;
    std::optional<Text> evaluatedName;
    if (Script::IsEvalName(writtenName)) evaluatedName = Script::ResolveEvalName(writtenName);
    const TextView resolved = evaluatedName ? TextView{*evaluatedName} : writtenName;
    std::unique_ptr<Script::VariableName> temporary;
    Script::AssignStored(Script::NameOf(resolved, temporary), std::move(value));
}

void SetVariable(TextView name, ValueType type, TextView text, double number) {
    SetVariable(name, type == ValueType::Numeric ? Value::Number(number) : Value::String(Text{text}));
}

void SetVariableAsString(TextView name, TextView text) { SetVariable(name, Value::String(Text{text})); }
void SetVariableAsDouble(TextView name, double number) { SetVariable(name, Value::Number(number)); }
void SetVariableAsLong(TextView name, int number) { SetVariable(name, Value::Number(number)); }

}  // namespace Expression
}  // namespace qel
