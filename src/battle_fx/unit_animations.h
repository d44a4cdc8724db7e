// A unit's own special effects and battle animations: scripts of the effect and animation data
// looked up by situation and played by the battle animation player.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The effect script for the situation, or empty.
Text SpecialEffectData(Unit& unit, TextView mainSituation, TextView subSituation = {});
bool IsSpecialEffectDefined(Unit& unit, TextView mainSituation, TextView subSituation = {});

/// The animation script for the situation, or empty; always empty while battle animations are off.
/// `extAnimeOnly` searches the extra animation list alone.
Text AnimationData(Unit& unit, TextView mainSituation, TextView subSituation = {}, bool extAnimeOnly = false);
bool IsAnimationDefined(Unit& unit, TextView mainSituation, TextView subSituation = {}, bool extAnimeOnly = false);

/// Play the script; `keepMessageForm` leaves the message window open at the end.
void PlayAnimation(Unit& unit, TextView mainSituation, TextView subSituation = {}, bool keepMessageForm = false);
void SpecialEffect(Unit& unit, TextView mainSituation, TextView subSituation = {}, bool keepMessageForm = false);

}  // namespace qel
