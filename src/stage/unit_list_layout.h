// The unit list of the status screens: while no map is loaded, the units are laid out on an empty
// map, each with its name and a value, sorted by a key.
#pragma once

#include "base/text.h"

namespace qel::Event {

/// Withdraws the units from the map and lays out every deployed and waiting unit on a blank one,
/// sorted by the key; an empty key keeps the last one given.
void MakeUnitList(TextView key);

}  // namespace qel::Event
