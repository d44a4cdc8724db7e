/*
 * Looks up, removes and swaps entries in a list of unit pointers. One private search turns an ID,
 * a name or a position into a 1-based position, with 0 for no match, and the look-ups and removals
 * by key build on it. The overloads that take a unit compare addresses instead, so IDs play no
 * part there. Removing or replacing an entry changes the list and leaves the unit itself alone.
 */
#include "units/unit_list.h"

#include <algorithm>

#include "base/errors.h"
#include "units/unit.h"

namespace qel {

// A number outside the range gives 0 at once, with no try by name. Names are compared exactly,
// after the whole list has failed by ID.
int UnitList::PositionOf(NameOrPosition index, bool byName) const {
    if (index.IsPosition()) {
        const int position = index.Position();
        return position >= 1 && position <= Count() ? position : 0;
    }
    const TextView key = index.Name().text();
    for (int i = 0; i < Count(); ++i) {
        if (EqualsIgnoringCase(units_[i]->ID, key)) return i + 1;
    }
    if (!byName) return 0;
    for (int i = 0; i < Count(); ++i) {
        if (units_[i]->Name() == key) return i + 1;
    }
    return 0;
}

Unit* UnitList::Find(NameOrPosition index) const {
    const int position = PositionOf(index, true);
    return position > 0 ? units_[position - 1] : nullptr;
}

Unit* UnitList::FindByID(NameOrPosition index) const {
    const int position = PositionOf(index, false);
    return position > 0 ? units_[position - 1] : nullptr;
}

bool UnitList::Contains(const Unit& unit) const { return std::ranges::find(units_, &unit) != units_.end(); }

Unit& UnitList::At(int position) const {
    if (position < 1 || position > Count()) throw RangeError{u"no such unit in the list"};
    return *units_[position - 1];
}

bool UnitList::Remove(NameOrPosition index) {
    const int position = PositionOf(index, true);
    if (position == 0) return false;
    units_.erase(units_.begin() + (position - 1));
    return true;
}

bool UnitList::Remove(const Unit& unit) {
    const auto found = std::ranges::find(units_, &unit);
    if (found == units_.end()) return false;
    units_.erase(found);
    return true;
}

void UnitList::Replace(const Unit& old, Unit& replacement) {
    std::ranges::replace(units_, const_cast<Unit*>(&old), &replacement);
}

}  // namespace qel
