// A unit's features: the named properties gathered from its definition, its activated items, its
// crew and its feature-granting conditions, rebuilt by Unit::Update and read by every rule.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/symbol.h"
#include "base/text.h"
#include "data/feature.h"
#include "units/name_or_position.h"

namespace qel {

class Unit;
class FeatureList;
struct FeatureData;

/// Feature records in order under their keys. The key of the first record of a name is the bare
/// name; later ones are "name:n". Records belong to definitions (or to the unit, for those made
/// from conditions); the list only points at them.
class UnitFeatureList {
public:
    /// How a record that finds its bare name taken is keyed.
    enum class DuplicateKey {
        ByCount,     // ":" and the number of records already listed
        ByPosition,  // ":" and its own 1-based position
    };

    int Count() const { return static_cast<int>(entries_.size()); }
    /// By 1-based position or key; null when absent. Inline, as every rule asks it.
    const struct FeatureData* Find(NameOrPosition index) const {
        if (index.IsPosition()) {
            const int position = index.Position();
            return position >= 1 && position <= Count() ? entries_[position - 1].record : nullptr;
        }
        const int found = FindName(keys_, index.Name());
        return found == SymbolIndex::kAbsent ? nullptr : entries_[found].record;
    }
    bool ContainsKey(Symbol key) const { return FindName(keys_, key) != SymbolIndex::kAbsent; }
    bool ContainsRecord(const struct FeatureData& record) const;
    /// RangeError outside 1..Count(). Inline, as the walks over one name's records ask it for
    /// every feature.
    const struct FeatureData& At(int position) const {
        if (position < 1 || position > Count()) ThrowNoSuchFeature();
        return *entries_[static_cast<std::size_t>(position - 1)].record;
    }
    Symbol KeyAt(int position) const;
    /// The position of the first record after `after` whose name is exactly `name`; 0 when none.
    /// The walks over one name's records ask it instead of comparing every name.
    int NextNamed(Symbol name, int after) const {
        for (std::size_t i = static_cast<std::size_t>(std::max(after, 0)); i < entries_.size(); ++i) {
            const Entry& entry = entries_[i];
            if (entry.nameHash == name.hash() && entry.record->Name == name.text()) return static_cast<int>(i) + 1;
        }
        return 0;
    }
    void Append(const struct FeatureData& record, DuplicateKey rule);
    void Clear();
    /// Keys every record again: its name, or "name:position" when that is taken.
    void Rekey();

private:
    [[noreturn]] static void ThrowNoSuchFeature();
    struct Entry {
        Symbol key;
        const struct FeatureData* record;
        /// The hash of the record's name, which the key lacks from the second record of a name on.
        std::uint32_t nameHash;
    };
    std::vector<Entry> entries_;
    SymbolIndex keys_;
};

/// The part of a unit that holds its features and answers the questions asked of them.
/// An index is a 1-based position or a key; a bare name is the key of its first record.
class UnitFeatures {
public:
    // The active features: what the rules see.

    int CountFeature() const { return features_.Count(); }
    /// The name. RangeError when absent.
    Text Feature(NameOrPosition index) const;
    /// The name at a position, without a copy, for the walks over every record of one name.
    /// RangeError outside the list.
    const Text& FeatureAt(int position) const { return features_.At(position).Name; }
    /// The position of the next active record named `name` after `after`, 0 when none: walk one
    /// name's records with `for (int i = NextFeatureNamed(n, 0); i; i = NextFeatureNamed(n, i))`.
    int NextFeatureNamed(Symbol name, int after) const { return features_.NextNamed(name, after); }
    /// The display name; the index itself when absent; empty for internal features.
    Text FeatureName(NameOrPosition index) const;
    /// FeatureName cut before its first "Lv".
    Text FeatureName0(NameOrPosition index) const;
    /// 1 for a feature written without a level; 0 when absent.
    double FeatureLevel(NameOrPosition index) const { return LevelOrOne(features_.Find(index)); }
    /// Empty when absent.
    const Text& FeatureData(NameOrPosition index) const;
    const Text& FeatureNecessarySkill(NameOrPosition index) const;
    /// Asked everywhere: one bit answers most questions, and nothing is allocated.
    bool IsFeatureAvailable(Symbol name) const { return features_.ContainsKey(name); }
    bool IsFeatureLevelSpecified(NameOrPosition index) const;
    bool IsFeatureDefined(Symbol key) const { return features_.ContainsKey(key); }

    // Every gathered feature whose necessary skills hold, active or not: what the status shows.

    int CountAllFeature() const { return allFeatures_.Count(); }
    Text AllFeature(NameOrPosition index) const;
    Text AllFeatureName(NameOrPosition index) const;
    double AllFeatureLevel(NameOrPosition index) const { return LevelOrOne(allFeatures_.Find(index)); }
    const Text& AllFeatureData(NameOrPosition index) const;
    bool AllFeatureLevelSpecified(NameOrPosition index) const;
    bool IsAllFeatureLevelSpecified(NameOrPosition index) const { return AllFeatureLevelSpecified(index); }
    bool IsAllFeatureDefined(Symbol key) const { return allFeatures_.ContainsKey(key); }
    /// The very same record is also active (a record, not a name, is compared).
    bool IsFeatureActivated(NameOrPosition index) const;

    /// A script has switched the name off for every unit ("Disable(name)") or for units of this
    /// unit's name ("Disable(unit,name)"). False for an empty name.
    bool IsDisabled(TextView name) const;

    // What Unit::Update uses to fill and filter the lists.

    /// Starts an update: both lists emptied, the records made from conditions released.
    void ClearFeatures();
    /// The conditions whose names end in "付加", as features named without that ending.
    void AddConditionFeatures();
    /// Appends a definition's records. An item's own describing features are left out, and so is
    /// anything that a script has disabled.
    void AddFeatures(const FeatureList* list, bool isItem = false);
    /// With a name, drops that name's records whose skill or condition tests fail. With none, drops
    /// those whose skill test fails, takes the rest as all features, then drops those whose
    /// condition test fails.
    void FilterFeatures(Symbol name = {});
    /// How many records at the head were made from conditions.
    int AdditionalFeaturesNum = 0;

    const UnitFeatureList& ActiveFeatures() const { return features_; }
    const UnitFeatureList& AllFeatures() const { return allFeatures_; }

private:
    static double LevelOrOne(const struct FeatureData* record) {
        if (!record) return 0;
        return record->Level == kDefaultLevel ? 1 : record->Level;
    }
    Unit& AsUnit();
    const Unit& AsUnit() const;
    /// The display rule shared by FeatureName and AllFeatureName.
    Text FeatureNameOf(NameOrPosition index, const UnitFeatureList& list) const;

    UnitFeatureList features_;
    UnitFeatureList allFeatures_;
    /// Records made from conditions, owned here; the old ones are retired, not freed, at an update.
    std::vector<std::unique_ptr<struct FeatureData>> conditionFeatures_;
};

}  // namespace qel
