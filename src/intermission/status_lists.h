// The status screens lay the units or the pilots out on a blank map, sorted by a key, each with
// its name and a value beside its square.
#pragma once

#include "base/text.h"
#include "stage/unit_list_layout.h"

namespace qel::Event {

/// The last key a unit layout was given; an empty key lays the units out by it again.
inline Text UnitListSortKey;

// MakeUnitList (stage/unit_list_layout.h), which the form commands call too, withdraws the units
// from the map and lays out every deployed and waiting unit on a blank one.
/// Lays out the living pilots, each in a unit of its own: pilots are moved into stand-in units,
/// and the unit each sat in is kept in the variable 搭乗ユニット[pilot ID].
void MakePilotList(TextView key);

}  // namespace qel::Event
