// Emptying the unit and pilot rosters between tests, the retired ones included.
#pragma once

#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel {

inline void EmptyRosters() {
    Units::Clear();
    Units::ReleaseRetired();
    Pilots::Clear();
    Pilots::ReleaseRetired();
}

}  // namespace qel
