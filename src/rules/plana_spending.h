// Spending the main pilot's 霊力, which also sets the unit's maxima.
#pragma once

namespace qel {

class Unit;

/// Takes `cost` from the main pilot's 霊力 (nothing without a pilot); HP and EN keep the share of
/// their new maxima that they had of the old ones, rounded half to even. A cost with a fraction
/// leaves the rest rounded, so 11 less 5.5 leaves 6.
void SpendPlana(Unit& unit, double cost);

}  // namespace qel
