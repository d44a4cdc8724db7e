/*
 * Plays a unit's own animation for a situation or, when none is wanted, its defined special
 * effect, and tells the caller which ran so that None can trigger its own display.
 */
#include "battle/show_situation.h"

namespace qel {

OwnShow PlayOwnShow(Unit& unit, TextView situation, TextView subSituation, bool animationWanted) {
    // The flag is taken at its word: a caller that passes true answers for an animation being
    // there.
    if (animationWanted) {
        PlayAnimation(unit, situation, subSituation);
        return OwnShow::Animation;
    }
    if (IsSpecialEffectDefined(unit, situation, subSituation)) {
        SpecialEffect(unit, situation, subSituation);
        return OwnShow::Effect;
    }
    return OwnShow::None;
}

OwnShow PlayOwnShow(Unit& unit, TextView situation, TextView subSituation) {
    return PlayOwnShow(unit, situation, subSituation, IsAnimationDefined(unit, situation, subSituation));
}

}  // namespace qel
