// Spending the main pilot's 霊力, which also sets the unit's maxima.
#pragma once

namespace qel {

class Unit;

/// Takes `cost` from the main pilot's 霊力 (nothing without a pilot); HP and EN keep the share of
/// their new maxima that they had of the old ones, rounded half to even.
void SpendPlana(Unit& unit, int cost);

}  // namespace qel
