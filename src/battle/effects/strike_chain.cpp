/*
 * Turns the words of a striking feature into numbers, then shows the strike and takes its EN.
 * FeatureChance and NumberWord read the words, and FeatureSituation supplies a name under which
 * AnnounceStrike can look up lines, animations and narration. Nothing is kept between calls except
 * the shared wave flag, which AnnounceStrike clears for its own use.
 */
#include "battle/effects/strike_chain.h"

#include <algorithm>

#include "base/numbers.h"
#include "battle/effects/effect_roll.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

int FeatureChance(Unit& unit, TextView word) {
    if (IsNumber(word)) return StrToLng(word);
    const std::size_t plus = word.find(u'+');
    const std::size_t minus = word.find(u'-');
    std::size_t sign = TextView::npos;
    // npos is the largest size value, so std::max works only when both signs were found; the later
    // sign then splits the word.
    if (plus != TextView::npos && minus != TextView::npos) {
        sign = std::max(plus, minus);
    } else {
        sign = plus != TextView::npos ? plus : minus;
    }
    const TextView skill = word.substr(0, sign);
    double level = unit.SkillLevel(Symbol{skill});
    if (sign != TextView::npos) level += StrToLng(word.substr(sign));
    // For "X+2" and a level of 6 this gives 100 × 8 / 16 = 50.
    return RoundToInt(100 * level / 16);
}

int NumberWord(TextView word) { return IsNumber(word) ? StrToLng(word) : 0; }

int CommanderMorale(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->Morale() : 0;
}

Text FeatureSituation(Unit& unit, int feature) {
    Text name = unit.FeatureName0(feature);
    return name.empty() ? unit.Feature(feature) : name;
}

void AnnounceStrike(Unit& unit, const StrikeAnnouncement& a) {
    const Text qualified = Concat(a.situation, u"(", a.sub, u")");
    Sound::IsWavePlayed = false;
    if (!a.quiet) PilotMessage(unit, IsMessageDefined(unit, qualified) ? TextView{qualified} : a.situation);
    // A quiet strike leaves the flag false, so its animation or effect is shown even with
    // onlyWithoutSound.
    if (!a.onlyWithoutSound || !Sound::IsWavePlayed) {
        if (IsAnimationDefined(unit, a.situation, a.sub)) {
            PlayAnimation(unit, a.situation, a.sub);
        } else if (IsSpecialEffectDefined(unit, a.situation, a.sub)) {
            SpecialEffect(unit, a.situation, a.sub);
        }
    }
    if (IsSysMessageDefined(unit, a.situation, a.sub)) {
        SysMessage(unit, a.situation, a.sub);
    } else {
        GUI::DisplaySysMessage(a.fallback);
    }
}

void PayStrikeEN(Unit& unit, Unit& opponent, int en) {
    if (en <= 0) return;
    unit.SetEN(unit.EN() - en);
    GUI::UpdateMessageForm(&unit, &opponent);
}

}  // namespace qel
