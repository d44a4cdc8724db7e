// What applying a hit's damage shares with the fate of the target the hit destroyed.
#pragma once

#include <vector>

#include "base/text.h"
#include "battle/exchange/attack_state.h"

namespace qel {

class Unit;

/// Draws whether a destroyed target with a part to separate keeps the part's form.
void RollSeparation(AttackState& s);

/// The six situations of a separation, from the most particular.
std::vector<Text> SeparationSituations(Unit& unit);

/// Opens the narration with the number of hits of a weapon that strikes more than once.
inline void AddHitCount(AttackState& s) {
    if (s.hits > 1) s.narration += Concat(s.hitsLanded, u"回命中し、");
}

/// Reports the destruction, then revives, separates or removes the target.
void DestroyTarget(AttackState& s);

}  // namespace qel
