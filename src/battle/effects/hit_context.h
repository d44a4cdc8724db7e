// The state that the special effects of one hit share while they are tried in turn.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

struct HitContext {
    Unit& attacker;
    int w;
    Unit& target;
    Text& msg;
    Text& criticalType;
    TextView defMode;
    /// The chance of every effect of this hit, fixed before the first roll.
    int rate;

    /// Turns from the level written after the attribute, else the default.
    int Turns(TextView attribute, int defaultTurns) const;
    /// Appends the sentence and the effect word of an effect that took hold.
    void Took(TextView sentence, TextView word);
};

// Rows with a procedure of their own, each in the file of its topic.

/// 弱, 効 and 剋 with each element that follows them in the weapon's attributes.
void TryElementEffects(HitContext& hit);
/// 盗: an item or money changes hands.
void TryTheft(HitContext& hit);
/// 習: the attacker's pilot learns a skill; true when it did, which ends the effects of the hit.
bool TryLearning(HitContext& hit);

}  // namespace qel
