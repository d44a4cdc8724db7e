// The unit list of the status screens: while no map is loaded, the units are laid out on an empty
// map, each with its name and a value, sorted by a key.
#pragma once

#include "base/text.h"

namespace qel::Event {

/// Lays the units out sorted by the key; an empty key keeps the last one given.
void MakeUnitList(TextView sortKey);

}  // namespace qel::Event
