// Partners for a combination weapon or ability.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// The partners of weapon or ability `w` ("武装" or "アビリティ" as `kind`) around (tx, ty); 0
/// for either means the unit's own square. `checkFormation` tests only position, state and
/// relation; without it every partner must also be able to pay. Empty when there are none. A unit
/// that is not on the map only learns whether its partners exist: the list then holds as many
/// nulls as there are partner names, and none of them joins.
std::vector<Unit*> CombinationPartner(Unit& unit, TextView kind, int w, int tx = 0, int ty = 0,
                                      bool checkFormation = false);

/// A partner set exists from where the unit stands, for a weapon ("武装") or an ability.
bool IsCombinationAvailable(Unit& unit, TextView kind, int w, bool checkFormation);
bool IsCombinationAttackAvailable(Unit& unit, int w, bool checkFormation = false);

}  // namespace qel
