// Script variables: sub-local ones in the frame of the running call, local ones of the scenario
// and global ones of the whole game. Each scope reaches a variable through a hash of its name and
// an array's elements through their array, so no operation scans unrelated variables.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "script/call_frames.h"
#include "script/value.h"

namespace qel {

/// One variable.
struct VarData {
    /// As assigned; an array element's name holds its canonical index. Empty marks a dead
    /// sub-local slot.
    Text Name;
    /// A text or a number; never empty for a live variable.
    Value value = Value::String({});

    ValueType VariableType() const { return value.type(); }
    const Text& StringValue() const { return value.AsText(); }
    double NumericValue() const { return value.AsNumber(); }
    /// Takes the name as an assignment spells it now.
    void Respell(const Text& spelled) {
        if (!SameSpelling(Name, spelled)) Name = spelled;
    }

    /// Whether two names are spelled alike. The usual assignment spells a name as before, which a
    /// short loop tells sooner than the general comparison.
    static bool SameSpelling(TextView a, TextView b) {
        const std::size_t size = a.size();
        bool same = size == b.size();
        for (std::size_t i = 0; same && i < size; ++i) same = a[i] == b[i];
        return same;
    }
};

/// The local or the global variables: reached by name ignoring letter case, walked in order of
/// insertion, an array's elements walked in theirs. Records keep their address until removed.
class VariableScope {
    struct Entry;
    class EntryRun;

public:
    /// The elements of one array: kept at its address until Clear.
    struct ArrayList;

    VariableScope();
    VariableScope(const VariableScope&) = delete;
    VariableScope& operator=(const VariableScope&) = delete;
    ~VariableScope();

    int Count() const { return count_; }
    VarData* Find(TextView name) const;
    /// The same with the name's hash (HashIgnoringCase) already known.
    VarData* Find(TextView name, std::uint32_t hash) const;
    /// The element base[index] of an index written as a whole number in its plain form ("12", "-3").
    VarData* FindElement(TextView base, std::int64_t index) const;
    /// The elements of base[…]; null while the scope has none.
    const ArrayList* FindArray(TextView base) const;
    /// The element of that whole-number index in the array's list.
    static VarData* FindElement(const ArrayList& array, std::int64_t index);
    /// Appends; the caller has made sure that the name is free.
    VarData& Add(TextView name, Value value);
    /// Appends the element `name` of the array `base`, whose index is the whole number `index`
    /// written plainly, as Add(name, value) would; `known` is the array's list when the caller
    /// has found it already. The caller has made sure that the element is free.
    VarData& AddWholeElement(TextView base, std::int64_t index, TextView name, Value value, const ArrayList* known);
    /// False when absent.
    bool Remove(TextView name);
    /// Removes the variable and every element name[…]; false when `name` itself is absent.
    bool RemoveWithElements(TextView name);
    void Clear();

    /// The elements base[…] in their order of insertion.
    std::vector<VarData*> ElementsOf(TextView base) const;
    int CountElementsOf(TextView base) const;

    class Iterator {
    public:
        explicit Iterator(Entry* entry) : entry_(entry) {}
        VarData& operator*() const;
        VarData* operator->() const { return &**this; }
        Iterator& operator++();
        bool operator==(const Iterator&) const = default;

    private:
        Entry* entry_;
    };
    /// Insertion order. Removing the variable under the iterator invalidates it.
    Iterator begin() const;
    Iterator end() const { return Iterator{nullptr}; }

private:
    /// A name whose hash is already known.
    struct HashedName {
        TextView text;
        std::uint32_t hash;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(TextView text) const { return HashIgnoringCase(text); }
        std::size_t operator()(HashedName name) const { return name.hash; }
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(TextView a, TextView b) const { return EqualsIgnoringCase(a, b); }
        bool operator()(HashedName a, TextView b) const { return EqualsIgnoringCase(a.text, b); }
        bool operator()(TextView a, HashedName b) const { return EqualsIgnoringCase(a, b.text); }
    };
    /// The list of base[…], made empty when the scope has none.
    ArrayList& ArrayListOf(TextView base);
    /// Put a new entry last in its array's order and in the scope's.
    static void LinkToArray(Entry& added, ArrayList& list);
    void LinkLast(Entry& added);
    void Unlink(Entry* entry);

    /// The variables whose names have no "[". The others are kept by their arrays.
    std::unordered_map<TextView, std::unique_ptr<Entry>, NameHash, NameEqual> index_;
    std::unordered_map<TextView, std::unique_ptr<ArrayList>, NameHash, NameEqual> arrays_;
    Entry* first_ = nullptr;
    Entry* last_ = nullptr;
    int count_ = 0;
};

namespace Script {
/// Changes whenever a variable is removed from any scope or a plain local or global one is added,
/// so that a plain name's cached record is known to be stale. Adding an array element leaves it alone: no plain
/// name can be spelled as an element, so no cached record is shadowed by one.
inline std::uint64_t VariableEpoch = 1;

/// Written as an array element: "base[index]" with something between the brackets.
inline bool IsElementName(TextView name) {
    const std::size_t bracket = name.find(u'[');
    return bracket != TextView::npos && name.back() == u']' && name.size() > bracket + 1;
}
}  // namespace Script

namespace Event {

inline constexpr int kMaxSubLocals = 2000;
inline VariableScope GlobalVariableList;
inline VariableScope LocalVariableList;
/// Sub-local slots 1 to kMaxSubLocals; [0] is unused.
inline std::vector<VarData> VarStack(kMaxSubLocals + 1);
/// The last slot in use, 0 when none.
inline int VarIndex = 0;

/// The sub-local slots of the running call level (none outside any call).
std::span<VarData> CurrentSubLocals();
/// Takes the next slot for a sub-local variable; false when all are taken. A line that takes
/// slots passes its `step`, which spares finding the shape after the slot.
/// The next slot, taken under `name`, its value left to the caller; null when all are taken.
/// Always inlined: a Local line runs it at every call of its label.
[[gnu::always_inline]] inline VarData* TakeSubLocal(TextView name, ShapeStep* step) {
    // No epoch to change: the level's shape is part of what a cached look-up was made for.
    if (VarIndex >= kMaxSubLocals) return nullptr;
    VarData& slot = VarStack[static_cast<std::size_t>(++VarIndex)];
    // A label called again takes its slots under the names they had last time.
    if (slot.Name != name) slot.Name.assign(name);
    std::uint64_t& shape = detail::RunningShape;
    if (step == nullptr) {
        shape = NextShape(shape, name);
    } else if (step->from == shape) {
        shape = step->to;
    } else {
        step->from = shape;
        shape = step->to = NextShape(shape, name);
    }
    return &slot;
}
inline bool PushSubLocal(TextView name, Value&& value, ShapeStep* step = nullptr) {
    VarData* slot = TakeSubLocal(name, step);
    if (slot == nullptr) return false;
    slot->value = std::move(value);
    return true;
}
inline bool PushSubLocal(TextView name, const Value& value) { return PushSubLocal(name, Value{value}); }
/// After a slot's name changed otherwise than by taking the slot.
inline void ReshapeSubLocals() { detail::RunningShape = FreshShape(); }

}  // namespace Event

/// Where a stored variable lives.
enum class VariableScopeKind { SubLocal, Local, Global };

namespace Expression {

/// The name with an array index replaced by its evaluated, canonical form: "a[1+1, x]" → "a[2,b]".
Text CanonicalName(TextView name);

/// A stored variable's value, else a system variable's, else the name itself (empty for an
/// element; 0 when a number is wanted). Never fails.
Value GetVariable(TextView name, ValueType wanted);
/// The same in the form of the three outputs: the produced type.
ValueType GetVariable(TextView name, ValueType wanted, Text& text, double& number);

void SetVariable(TextView name, Value value);
void SetVariable(TextView name, ValueType type, TextView text, double number);
void SetVariableAsString(TextView name, TextView text);
void SetVariableAsDouble(TextView name, double number);
void SetVariableAsLong(TextView name, int number);

bool IsSubLocalVariableDefined(TextView name);
bool IsLocalVariableDefined(TextView name);
// IsVariableDefined, IsGlobalVariableDefined and IsOptionDefined are declared in expression.h.

/// An empty text variable; the caller makes sure that the name is free.
void DefineLocalVariable(TextView name);
void DefineGlobalVariable(TextView name);
/// Removes a variable, with its elements when the name has no index; an unknown name is ignored.
void UndefineVariable(TextView name);

/// A stored variable itself, or a detached record holding a system variable's present value.
struct VariableObject {
    VarData* stored = nullptr;
    VarData detached;
    VarData& get() { return stored != nullptr ? *stored : detached; }
};
std::optional<VariableObject> GetVariableObject(TextView name);

/// The innermost scope in which a variable of exactly this (canonical) name is stored.
std::optional<VariableScopeKind> ScopeOf(TextView name);
/// The elements base[…] of one scope in the order the scope stores them.
std::vector<VarData*> ArrayElements(VariableScopeKind scope, TextView base);
/// Array elements of the innermost scope that has any: sub-local, local, then global.
int CountArrayElements(TextView base);

}  // namespace Expression
}  // namespace qel
