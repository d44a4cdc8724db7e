/*
 * Picks what is said and shown for a defence by asking first whether the unit has an entry of its
 * own, then falling back to something plainer.
 */
#include "battle/defence/defence_showing.h"

#include "battle/defence/defence_common.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "shell/sound.h"
#include "units/unit.h"

namespace qel {

void SayDefenceLine(Unit& unit, TextView word, TextView name) {
    const Text named = Situation(word, name);
    if (IsMessageDefined(unit, named)) {
        PilotMessage(unit, named);
    } else {
        PilotMessage(unit, word);
    }
}

bool NarrateOwn(Unit& unit, TextView word, TextView name) {
    if (!IsSysMessageDefined(unit, word, name)) return false;
    SysMessage(unit, word, name);
    return true;
}

void ShowHitTaken(Unit& attacker, int w, Unit& defender, bool beQuiet) {
    const Text weapon = attacker.WeaponNickname(w);
    const Text hit = Concat(weapon, u"(命中)");
    // Cleared before the hit line so that the last branch sees only sounds played from here on; if
    // one has played, the automatic effect is left out.
    Sound::IsWavePlayed = false;
    if (!beQuiet) PilotMessage(attacker, hit);
    // An animation under the bare weapon name is enough to enter here, though the (命中) name is the
    // one passed on.
    if (IsAnimationDefined(attacker, hit) || IsAnimationDefined(attacker, weapon)) {
        PlayAnimation(attacker, hit);
    } else if (IsSpecialEffectDefined(attacker, hit)) {
        SpecialEffect(attacker, hit);
    } else if (!Sound::IsWavePlayed) {
        Effect::HitEffect(attacker, w, defender, 0);
    }
}

}  // namespace qel
