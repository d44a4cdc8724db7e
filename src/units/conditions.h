// A unit's timed states: its conditions, the special powers in effect on it, and the count of
// actions it has taken in the current phase.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/symbol.h"
#include "base/text.h"
#include "data/vocabulary.h"
#include "units/name_or_position.h"

namespace qel {

class Unit;
struct SpecialPowerData;

/// One condition ("毒", "麻痺", "ＨＰ回復付加" …) or one special power in effect on a unit.
struct UnitCondition {
    Symbol Name;
    /// Turns left. kPermanent lasts until removed; 0 ends at the next update of conditions.
    int Lifetime = 0;
    /// kDefaultLevel when the condition has none.
    double Level = kDefaultLevel;
    /// For a special power in effect: the ID of the pilot who used it.
    Text StrData;

    static constexpr int kPermanent = -1;
};

/// The ending of a condition that grants or raises a skill: 付加, 付加２, 強化 or 強化２.
enum class SkillEnding : std::uint8_t { Granted, Granted2, Raised, Raised2 };

/// A condition that grants or raises a skill: the skill's name, interned, the ending, and the
/// condition's 0-based position in its list.
struct SkillConditionEntry {
    Symbol skill;
    SkillEnding ending;
    int position;
};

/// An ordered list of conditions, at most one per name, names matched ignoring letter case.
/// Answering "absent" is the common case and costs one bit test.
class ConditionList {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    /// Null when absent. Inline, because absence is the common answer and costs one bit test.
    const UnitCondition* Find(NameOrPosition index) const {
        if (index.IsPosition()) {
            const int position = index.Position();
            return position >= 1 && position <= Count() ? &entries_[position - 1] : nullptr;
        }
        const int found = FindName(index_, index.Name());
        return found == SymbolIndex::kAbsent ? nullptr : &entries_[found];
    }
    UnitCondition* Find(NameOrPosition index) {
        return const_cast<UnitCondition*>(static_cast<const ConditionList&>(*this).Find(index));
    }
    /// Appends; the caller has made sure the name is not listed yet.
    UnitCondition& Append(UnitCondition condition);
    /// False when absent.
    bool Remove(NameOrPosition index);
    void Clear();
    /// A copy, for walks that may remove entries.
    std::vector<UnitCondition> Snapshot() const { return entries_; }
    const std::vector<UnitCondition>& Entries() const { return entries_; }
    /// False when no condition grants or raises the skill of that hash (`HashIgnoringCase` of its
    /// name); true means only that one may. One bit test.
    bool MayNameSkill(std::uint32_t skillHash) const { return (skillFilter_ & SkillBit(skillHash)) != 0; }
    /// The conditions that grant or raise a skill ("…付加", "…強化" and their "２" forms), in list
    /// order, so that a question about a skill looks at these few and builds no name.
    const std::vector<SkillConditionEntry>& SkillConditionEntries() const { return skillEntries_; }

private:
    void Reindex();
    void NoteSkillCondition(Symbol name, int position);
    static constexpr std::uint64_t SkillBit(std::uint32_t skillHash) { return std::uint64_t{1} << (skillHash % 64); }

    std::vector<UnitCondition> entries_;
    SymbolIndex index_;
    // What the conditions that grant or raise a skill name; rebuilt on every removal.
    std::vector<SkillConditionEntry> skillEntries_;
    std::uint64_t skillFilter_ = 0;
};

/// The part of a unit that holds its conditions and the special powers in effect on it.
class UnitConditions {
public:
    // Conditions. An index is a 1-based position or a name.

    /// Adds a condition, or renews one of that name: the longer lifetime wins, and a permanent one
    /// stays permanent; level and data become the new ones.
    void AddCondition(Symbol name, int lifetime, double level = kDefaultLevel, TextView data = {});
    /// Removes it and, for a feature-granting condition ("…付加" whose data does not mention
    /// パイロット能力付加), recomputes the unit. RangeError when absent.
    void DeleteCondition(NameOrPosition index);
    /// Removes it without recomputing. RangeError when absent.
    void DeleteCondition0(NameOrPosition index);
    int CountCondition() const { return conditions_.Count(); }
    /// The name. RangeError when absent.
    Text Condition(NameOrPosition index) const;
    bool IsConditionSatisfied(NameOrPosition index) const { return conditions_.Find(index) != nullptr; }
    /// Turns left; kPermanent (-1) also when absent.
    int ConditionLifetime(NameOrPosition index) const;
    /// 0 when absent; kDefaultLevel when present without a level.
    double ConditionLevel(NameOrPosition index) const;
    /// Nothing when absent.
    void SetConditionLevel(NameOrPosition index, double level);
    /// Empty when absent.
    Text ConditionData(NameOrPosition index) const;
    /// Counts lifetimes down (once a phase of the unit's side) and ends what has expired, with
    /// the consequences of 魅了, チャージ, 活動限界 and feature-granting conditions.
    void UpdateCondition(bool decrementLifetime = false);
    /// Any of the names.
    bool HasAnyCondition(std::initializer_list<Symbol> names) const;
    const ConditionList& Conditions() const { return conditions_; }
    /// For the save readers, which put records back as written.
    ConditionList& MutableConditions() { return conditions_; }

    // Special powers in effect. An index is a 1-based position or a power name.

    /// The data is the user's pilot ID. Nothing when the power already is in effect.
    void MakeSpecialPowerInEffect(Symbol name, TextView data = {});
    bool IsSpecialPowerInEffect(NameOrPosition index) const { return powers_.Find(index) != nullptr; }
    int CountSpecialPower() const { return powers_.Count(); }
    /// The definition of the power; null when absent or no longer defined.
    const struct SpecialPowerData* SpecialPower(NameOrPosition index) const;
    /// The data stored with the power (its user's pilot ID); empty when absent.
    Text SpecialPowerData(NameOrPosition index) const;
    /// Any power in effect has an effect of that type ("挑発", "行動不能" …).
    bool IsUnderSpecialPowerEffect(Symbol effectType) const;
    /// The highest level of that effect type among the powers in effect; 0 when none.
    double SpecialPowerEffectLevel(Symbol effectType) const;
    /// The short names shown in the status window.
    Text SpecialPowerInEffect() const;
    /// Ends the powers whose duration is `timing` ("ターン", "敵ターン" …), on the current form.
    void RemoveSpecialPowerInEffect(TextView timing);
    /// Nothing when absent.
    void RemoveSpecialPowerInEffect2(NameOrPosition index);
    void RemoveAllSpecialPowerInEffect() { powers_.Clear(); }
    /// Puts every power in effect here also in effect on `other`.
    void CopySpecialPowerInEffect(Unit& other) const;
    const ConditionList& SpecialPowersInEffect() const { return powers_; }

    // Actions of the current phase.

    /// Actions used in this phase.
    int UsedAction = 0;
    /// 0 when the unit cannot act; 1 or 2 otherwise.
    int MaxAction(bool ignoreEN = false) const;
    /// Actions left.
    int Action() const;
    /// Counts one more, never beyond the unit's limit.
    void UseAction();

private:
    Unit& AsUnit();
    const Unit& AsUnit() const;
    int ActionLimit() const;

    ConditionList conditions_;
    ConditionList powers_;
};

}  // namespace qel
