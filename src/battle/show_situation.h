// The order of preference in which battle code shows a moment of a unit: its own battle animation,
// else its own special effect, else what the engine does by itself.
#pragma once

#include <concepts>

#include "base/text.h"
#include "battle_fx/unit_animations.h"

namespace qel {

class Unit;

/// What was played of the unit's own scripts.
enum class OwnShow { Animation, Effect, None };

/// The unit's animation for the situation when `animationWanted` holds, else its special effect
/// when one is defined. Nothing is played when neither applies.
OwnShow PlayOwnShow(Unit& unit, TextView situation, TextView subSituation, bool animationWanted);

/// The same, with the animation wanted when one is defined for the situation itself.
OwnShow PlayOwnShow(Unit& unit, TextView situation, TextView subSituation = {});

/// Animation, else effect, else `fallback`, which runs only when the unit has neither.
template <std::invocable Fallback>
void PlaySituation(Unit& unit, TextView situation, TextView subSituation, bool animationWanted, Fallback&& fallback) {
    if (PlayOwnShow(unit, situation, subSituation, animationWanted) == OwnShow::None) fallback();
}

}  // namespace qel
