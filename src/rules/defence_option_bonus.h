// The bonus that an option word of a defensive feature's data draws from the defender's crew:
// the synchro, plana, aura and psychic levels, or the level of any other skill. Both the battle
// and its estimates weigh barriers, blocks and reflections by this one table.
#pragma once

#include <optional>

#include "base/text.h"

namespace qel {

class Unit;

/// The bonus of one option: `option` is the word identified ("同調率", "霊力", "オーラ",
/// "超能力", or anything else for a skill), `skill` the skill whose level counts in the last case,
/// `multiplier` the factor written after a "*". The factors left unwritten are smaller for the
/// protections (`protection`), whose bonus is a percentage. A synchro level of 0 gives 0.
double DefenceOptionBonus(Unit& defender, TextView option, TextView skill, std::optional<double> multiplier,
                          bool protection);

}  // namespace qel
