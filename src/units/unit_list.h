// A list of other units that a unit refers to without owning them: its other forms, the units it
// carries, its servants and its slaves.
#pragma once

#include <vector>

#include "units/name_or_position.h"

namespace qel {

class Unit;

/// Keeps insertion order and is keyed by unit ID, letter case ignored. Where the ID or position
/// fails, look-ups and removals fall back to the first entry whose unit name matches.
/// The units belong to the roster, which keeps them at stable addresses (see units_roster.h).
class UnitList {
public:
    int Count() const { return static_cast<int>(units_.size()); }
    bool IsEmpty() const { return units_.empty(); }
    /// Appends; a unit whose ID is already listed is added again, so callers check first.
    void Add(Unit& unit) { units_.push_back(&unit); }
    /// By ID or position, then by unit name; null when none matches.
    Unit* Find(NameOrPosition index) const;
    /// By ID or position only.
    Unit* FindByID(NameOrPosition index) const;
    bool Contains(const Unit& unit) const;
    /// The 1-based position; RangeError outside 1..Count().
    Unit& At(int position) const;
    /// As Find; false when nothing matched.
    bool Remove(NameOrPosition index);
    /// Removes this very unit wherever it stands.
    bool Remove(const Unit& unit);
    void Clear() { units_.clear(); }
    /// In place, keeping the position: for a unit object that another has replaced.
    void Replace(const Unit& old, Unit& replacement);

    /// A copy to walk while the list may change under the walk.
    std::vector<Unit*> Snapshot() const { return units_; }
    auto begin() const { return units_.begin(); }
    auto end() const { return units_.end(); }

private:
    int PositionOf(NameOrPosition index, bool byName) const;

    std::vector<Unit*> units_;
};

}  // namespace qel
