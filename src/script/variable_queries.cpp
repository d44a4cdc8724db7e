// Asking about script variables and managing them: whether a name is defined, in which scope,
// the options, and the defining and removing of variables and arrays.
#include <array>
#include <cstring>
#include <optional>

#include "base/numbers.h"
#include "script/call_frames.h"
#include "script/events.h"
#include "script/system_variables.h"
#include "script/variable_lookup.h"
#include "script/variables.h"

namespace qel::Expression {

namespace {
TextView WithoutDollar(TextView name) { return !name.empty() && name.front() == u'$' ? name.substr(1) : name; }
}  // namespace

bool IsVariableDefined(TextView name) {
    const Text canonical = CanonicalName(WithoutDollar(name));
    return Script::FindStored(canonical, HashIgnoringCase(canonical)) != nullptr;
}

bool IsSubLocalVariableDefined(TextView name) { return Event::CallDepth > 0 && Script::FindSubLocal(name); }
bool IsLocalVariableDefined(TextView name) { return Event::LocalVariableList.Find(name) != nullptr; }
bool IsGlobalVariableDefined(TextView name) { return Event::GlobalVariableList.Find(name) != nullptr; }

namespace {

/// The answers for the option names asked since the variables last changed. The rules ask the
/// same few names thousands of times between two changes.
class OptionAnswers {
public:
    std::optional<bool> Find(TextView name) const {
        const Slot& slot = slots_[SlotOf(name)];
        if (slot.epoch != Script::VariableEpoch || slot.size != name.size() ||
            std::memcmp(slot.name, name.data(), name.size() * sizeof(char16_t)) != 0) {
            return std::nullopt;
        }
        return slot.defined;
    }
    void Keep(TextView name, bool defined) {
        if (name.size() > kLongest) return;
        Slot& slot = slots_[SlotOf(name)];
        slot.epoch = Script::VariableEpoch;
        slot.size = name.size();
        name.copy(slot.name, name.size());
        slot.defined = defined;
    }

private:
    static constexpr std::size_t kLongest = 24;
    static constexpr std::size_t kSlots = 128;
    struct Slot {
        std::uint64_t epoch = 0;
        std::size_t size = 0;
        char16_t name[kLongest] = {};
        bool defined = false;
    };
    // Nearly every caller passes a literal, whose address picks its slot at no cost; the name is
    // compared in full all the same, as a text elsewhere may come to lie at that address.
    static std::size_t SlotOf(TextView name) {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(name.data()) * 0x9E3779B97F4A7C15U) >> 57);
    }
    std::array<Slot, kSlots> slots_{};
};

OptionAnswers optionAnswers;

bool LookUpOption(TextView name);

}  // namespace

bool IsOptionDefined(TextView name) {
    if (const auto known = optionAnswers.Find(name)) return *known;
    const bool defined = LookUpOption(name);
    optionAnswers.Keep(name, defined);
    return defined;
}

namespace {

bool LookUpOption(TextView name) {
    // Asked throughout the rules: a buffer on the stack for the usual short names spares an allocation.
    char16_t buffer[64];
    constexpr TextView kOpen = u"Option(";
    if (name.size() + kOpen.size() + 1 > std::size(buffer)) return IsGlobalVariableDefined(Concat(kOpen, name, u")"));
    std::size_t length = kOpen.copy(buffer, kOpen.size());
    length += name.copy(buffer + length, name.size());
    buffer[length++] = u')';
    return IsGlobalVariableDefined(TextView{buffer, length});
}

}  // namespace

void DefineLocalVariable(TextView name) { Event::LocalVariableList.Add(name, Value::String({})); }
void DefineGlobalVariable(TextView name) { Event::GlobalVariableList.Add(name, Value::String({})); }

void UndefineVariable(TextView writtenName) {
    const Text resolved = Script::ResolveEvalName(WithoutDollar(writtenName));
    std::unique_ptr<Script::VariableName> temporary;
    const Script::VariableName& reading = Script::NameOf(resolved, temporary);
    if (reading.isElement) {
        const Text name = reading.Canonical();
        if (Event::CallDepth > 0) {
            if (VarData* slot = Script::FindSubLocal(name)) {
                slot->Name.clear();
                ++Script::VariableEpoch;
                Event::ReshapeSubLocals();
                return;
            }
        }
        if (!Event::LocalVariableList.Remove(name)) Event::GlobalVariableList.Remove(name);
        return;
    }
    const TextView name = reading.written;
    if (IsSubLocalVariableDefined(name)) {
        const Text prefix = Concat(name, u"[");
        for (VarData& slot : Event::CurrentSubLocals()) {
            if (slot.Name == name || TextView{slot.Name}.starts_with(prefix)) slot.Name.clear();
        }
        ++Script::VariableEpoch;
        Event::ReshapeSubLocals();
        return;
    }
    if (!Event::LocalVariableList.RemoveWithElements(name)) Event::GlobalVariableList.RemoveWithElements(name);
}

namespace {

/// A system variable's record holds its value as it stands: a numeric choice is a number, and
/// argnum counts from the level that UpVar names without following the callers' own lifts.
Value DetachedSystemValue(TextView name, Script::SystemVariableReader reader) {
    if (name == u"選択") {
        const std::optional<double> number = ParseNumber(Event::SelectedChoice);
        return number ? Value::Number(*number) : Value::String(Event::SelectedChoice);
    }
    if (EqualsIgnoringCase(name, u"argnum")) {
        const int level = Event::CallDepth - Event::UpVarLevel - 1;
        if (level < 0) return Value::Number(0);
        return Value::Number(Event::ArgIndex - Event::CallStack[static_cast<std::size_t>(level)].argIndex);
    }
    Value value = reader(ValueType::Undefined);
    return value.IsEmpty() ? Value::Number(0) : value;
}

}  // namespace

std::optional<VariableObject> GetVariableObject(TextView name) {
    const Text canonical = CanonicalName(name);
    if (VarData* stored = Script::FindStored(canonical, HashIgnoringCase(canonical))) {
        return VariableObject{stored, {}};
    }
    const Script::SystemVariableReader reader = Script::FindSystemVariableReader(canonical);
    if (reader == nullptr || IsOneOf(canonical, {u"サポートアタックユニットＩＤ", u"サポートガードユニットＩＤ"})) {
        return std::nullopt;
    }
    return VariableObject{nullptr, VarData{canonical, DetachedSystemValue(canonical, reader)}};
}

std::optional<VariableScopeKind> ScopeOf(TextView name) {
    if (IsSubLocalVariableDefined(name)) return VariableScopeKind::SubLocal;
    if (IsLocalVariableDefined(name)) return VariableScopeKind::Local;
    if (IsGlobalVariableDefined(name)) return VariableScopeKind::Global;
    return std::nullopt;
}

std::vector<VarData*> ArrayElements(VariableScopeKind scope, TextView base) {
    switch (scope) {
        case VariableScopeKind::Local: return Event::LocalVariableList.ElementsOf(base);
        case VariableScopeKind::Global: return Event::GlobalVariableList.ElementsOf(base);
        case VariableScopeKind::SubLocal: break;
    }
    std::vector<VarData*> elements;
    const Text prefix = Concat(base, u"[");
    for (VarData& slot : Event::CurrentSubLocals()) {
        if (TextView{slot.Name}.starts_with(prefix)) elements.push_back(&slot);
    }
    return elements;
}

int CountArrayElements(TextView base) {
    if (Event::CallDepth > 0) {
        const int subLocal = static_cast<int>(ArrayElements(VariableScopeKind::SubLocal, base).size());
        if (subLocal > 0) return subLocal;
    }
    const int local = Event::LocalVariableList.CountElementsOf(base);
    if (local > 0) return local;
    return Event::GlobalVariableList.CountElementsOf(base);
}

}  // namespace qel::Expression
