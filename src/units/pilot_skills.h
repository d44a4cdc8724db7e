// A pilot's runtime skills: those of its definition at its level, those that scripts grant,
// less those that its unit disables. Pilot::Update rebuilds the list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/symbol.h"
#include "data/pilot_data.h"
#include "units/name_or_position.h"

namespace qel {

struct SkillData;

/// Skill records in order under their keys (the name, or "name:n" for a repeated entry of a
/// repeatable skill). Records belong to the definitions, or to the list for granted skills.
class PilotSkillList {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    struct Entry {
        Symbol key;
        const struct SkillData* record;
        /// The record's name, interned: the unit's skill conditions keep their skills' names
        /// interned too, so that the usual match is one comparison of addresses.
        Symbol name;
    };

    /// By 1-based position or key; null when absent. Inline: a skill's level asks it every time.
    const Entry* FindEntry(const NameOrPosition& index) const {
        if (index.IsPosition()) {
            const int position = index.Position();
            return position >= 1 && position <= Count() ? &entries_[static_cast<std::size_t>(position - 1)] : nullptr;
        }
        const int found = keys_.FindIgnoringCase(index.Name());
        return found == SymbolIndex::kAbsent ? nullptr : &entries_[static_cast<std::size_t>(found)];
    }
    const struct SkillData* Find(const NameOrPosition& index) const {
        const Entry* entry = FindEntry(index);
        return entry ? entry->record : nullptr;
    }
    bool ContainsKey(Symbol key) const { return keys_.FindIgnoringCase(key) != SymbolIndex::kAbsent; }
    const struct SkillData& At(int position) const;
    Symbol KeyAt(int position) const;
    void Append(Symbol key, const struct SkillData& record);
    /// Takes ownership of a record made for a granted skill, and appends it.
    void AppendOwned(Symbol key, std::unique_ptr<struct SkillData> record);
    /// Empties the list; owned records are retired, since a caller may still hold one.
    void Clear();

private:
    std::vector<Entry> entries_;
    SymbolIndex keys_;
    std::vector<std::unique_ptr<struct SkillData>> owned_;
    std::vector<std::unique_ptr<struct SkillData>> retired_;
};

}  // namespace qel
