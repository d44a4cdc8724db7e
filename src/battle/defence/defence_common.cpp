/*
 * Answers the small questions that the dodge and parry checks ask while weighing a feature.
 * MayDodgeOrParry is their first gate, and GoesThroughDefences then decides which of the later
 * steps run. The pilot readings go through CommanderOf, so a missing pilot reads as morale or
 * level 0.
 */
#include "battle/defence/defence_common.h"

#include "base/lists.h"
#include "base/numbers.h"
#include "rules/shot.h"
#include "shell/message_window.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

bool IsUnderSpecialDefence(const Unit& defender) { return defender.IsUnderSpecialPowerEffect(u"特殊防御発動"); }

bool MayDodgeOrParry(const Unit& attacker, const Unit& defender) {
    const bool sureHit =
        attacker.IsUnderSpecialPowerEffect(u"絶対命中") || attacker.IsUnderSpecialPowerEffect(u"回避能力無効化");
    // Special defence cancels a sure hit only; a defenceless defender, or one with no actions, is
    // still refused below.
    if (sureHit && !IsUnderSpecialDefence(defender)) return false;
    if (defender.IsUnderSpecialPowerEffect(u"無防備")) return false;
    return defender.MaxAction() > 0;
}

bool GoesThroughDefences(const Unit& attacker, int w) {
    return attacker.IsWeaponClassifiedAs(w, u"無") || attacker.IsUnderSpecialPowerEffect(u"防御能力無効化");
}

int DataNumber(TextView data, int n, int defaultValue) {
    const TextView word = LIndex(data, n);
    return IsNumber(word) ? StrToLng(word) : defaultValue;
}

int MoraleOf(Unit& unit) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->Morale() : 0;
}

double MainPilotSkillLevel(Unit& unit, Symbol skill) {
    const Pilot* pilot = CommanderOf(unit);
    return pilot ? pilot->SkillLevel(skill) : 0;
}

bool Covers(Unit& owner, TextView attributes, const Unit& attacker, int w) {
    return owner.IsAttributeClassified(attributes, attacker.WeaponClass(w));
}

// Widened to 64 bits so that the subtraction cannot overflow int. No lower bound is applied here,
// so a cost above the current energy passes a negative value on.
void SpendEN(Unit& unit, int cost) { unit.SetEN(static_cast<std::int64_t>(unit.EN()) - cost); }

void RefreshPanels(Unit& attacker, Unit& defender, TextView attackMode) {
    if (attackMode == u"反射") {
        GUI::UpdateMessageForm(&attacker);
    } else {
        GUI::UpdateMessageForm(&attacker, &defender);
    }
}

Text ShownFeatureName(const Unit& unit, Symbol feature, bool withLevel) {
    if (!unit.IsFeatureAvailable(feature)) return {};
    return withLevel ? unit.FeatureName(feature) : unit.FeatureName0(feature);
}

Text Situation(TextView word, TextView name) { return Concat(word, u"(", name, u")"); }

}  // namespace qel
