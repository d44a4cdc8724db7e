// A pilot's runtime skills: those of its definition at its level, those that scripts grant,
// less those that its unit disables. Pilot::Update rebuilds the list.
#pragma once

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
    /// By 1-based position or key; null when absent.
    const struct SkillData* Find(NameOrPosition index) const;
    bool ContainsKey(Symbol key) const { return keys_.FindIgnoringCase(key) != SymbolIndex::kAbsent; }
    const struct SkillData& At(int position) const;
    Symbol KeyAt(int position) const;
    void Append(Symbol key, const struct SkillData& record);
    /// Takes ownership of a record made for a granted skill, and appends it.
    void AppendOwned(Symbol key, std::unique_ptr<struct SkillData> record);
    /// Empties the list; owned records are retired, since a caller may still hold one.
    void Clear();

private:
    struct Entry {
        Symbol key;
        const struct SkillData* record;
    };
    std::vector<Entry> entries_;
    SymbolIndex keys_;
    std::vector<std::unique_ptr<struct SkillData>> owned_;
    std::vector<std::unique_ptr<struct SkillData>> retired_;
};

}  // namespace qel
