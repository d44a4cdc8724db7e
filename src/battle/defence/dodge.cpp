// Escaping a whole attack before any hit is rolled: a nearby ally's area interception, the
// afterimages of "分身", the evasion of "超回避", an emergency teleport, and the pilot's own
// "分身". The first that works ends the check.
#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/defence/defence_common.h"
#include "battle/defence/defence_showing.h"
#include "battle/defence/defence_steps.h"
#include "battle/defence/defences.h"
#include "battle/show_situation.h"
#include "battle_fx/effect.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "map/routes.h"
#include "rules/shot.h"
#include "shell/message_text.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

/// The afterimages need this much morale.
constexpr int kAfterimageMorale = 130;

/// What a successful dodge shows: the situation word, the name, and what comes after the
/// defender's own animation or effect.
enum class DodgeLook { Afterimage, Evasion, Teleport, PilotAfterimage };

/// The automatic animation that follows the unit's own: a name of its own is passed to it.
Text AutomaticAnimation(TextView animation, TextView plainName, TextView name) {
    return name == plainName ? Text{animation} : Concat(animation, u" - ", name);
}

/// The animation chain of one dodge; the dodge sound comes after it or as its last choice.
void ShowDodgeAnimation(const DefenceCase& hit, DodgeLook look, TextView word, TextView name) {
    const bool own = PlayOwnShow(hit.defender, word, name) != OwnShow::None;
    switch (look) {
        case DodgeLook::Afterimage:
            if (!own && Qel::BattleAnimation) Effect::ShowAnimation(AutomaticAnimation(u"分身発動", u"分身", name));
            Effect::DodgeEffect(hit.attacker, hit.w);
            break;
        case DodgeLook::Teleport:
            if (!own && Qel::BattleAnimation) {
                Effect::ShowAnimation(AutomaticAnimation(u"緊急テレポート発動", u"緊急テレポート", name));
            }
            Effect::DodgeEffect(hit.attacker, hit.w);
            break;
        case DodgeLook::Evasion:
        case DodgeLook::PilotAfterimage:
            if (own) break;
            if (Qel::BattleAnimation) {
                Effect::ShowAnimation(look == DodgeLook::Evasion ? u"回避発動" : u"分身発動");
            } else {
                Effect::DodgeEffect(hit.attacker, hit.w);
            }
            break;
    }
}

Text DefaultDodgeNarration(DodgeLook look, TextView name) {
    if (look == DodgeLook::PilotAfterimage || (look == DodgeLook::Afterimage && name == u"分身")) {
        return Text{u"は分身して攻撃をかわした。"};
    }
    // The afterimages of a feature with a name of its own end without a full stop.
    return Concat(u"は[", name,
                  look == DodgeLook::Afterimage ? u"]を使って攻撃をかわした" : u"]を使って攻撃をかわした。");
}

void SayAndNarrateDodge(const DefenceCase& hit, DodgeLook look, TextView word, TextView name) {
    if (!hit.beQuiet) SayDefenceLine(hit.defender, word, name);
    if (!NarrateOwn(hit.defender, word, name)) {
        GUI::DisplaySysMessage(Concat(hit.defender.Nickname(), DefaultDodgeNarration(look, name)));
    }
}

/// "分身" written without a level: a coin toss for a pilot in high spirits. The coin is tossed
/// whether or not the unit has the feature.
bool DodgesByAfterimages(const DefenceCase& hit) {
    Unit& defender = hit.defender;
    const int toss = Dice(2);
    if (!defender.IsFeatureAvailable(u"分身") || defender.IsFeatureLevelSpecified(u"分身")) return false;
    if (!CommanderOf(defender) || MoraleOf(defender) < kAfterimageMorale) return false;
    if (toss != 1 && !IsUnderSpecialDefence(defender)) return false;
    const Text name = defender.FeatureName(u"分身");
    ShowDodgeAnimation(hit, DodgeLook::Afterimage, u"分身", name);
    SayAndNarrateDodge(hit, DodgeLook::Afterimage, u"分身", name);
    return true;
}

/// The chance test of the evasion and the teleport: the level in ten, the energy and the morale.
/// A manual feature acts only when the defender chose to dodge.
bool PassesTenSidedTest(const DefenceCase& hit, Symbol feature, int costWord, int moraleWord, int manualWord) {
    Unit& defender = hit.defender;
    const TextView data = defender.FeatureData(feature);
    int chance = IsUnderSpecialDefence(defender) ? 10 : RoundToInt(defender.FeatureLevel(feature));
    if (LIndex(data, manualWord) == u"手動" && hit.defMode != u"回避") chance = 0;
    const bool affordable =
        defender.EN() >= DataNumber(data, costWord) && MoraleOf(defender) >= DataNumber(data, moraleWord);
    const int roll = Dice(10);
    return affordable && chance >= roll;
}

void PayForDodge(const DefenceCase& hit, int cost) {
    if (cost == 0) return;
    SpendEN(hit.defender, cost);
    RefreshPanels(hit.attacker, hit.defender, hit.attackMode);
}

bool DodgesByEvasion(const DefenceCase& hit) {
    Unit& defender = hit.defender;
    if (!defender.IsFeatureAvailable(u"超回避")) return false;
    if (!PassesTenSidedTest(hit, u"超回避", 2, 3, 4)) return false;
    PayForDodge(hit, DataNumber(defender.FeatureData(u"超回避"), 2));
    // Shown as afterimages, like the other evasions of a whole attack.
    const Text name = defender.FeatureName(u"超回避");
    ShowDodgeAnimation(hit, DodgeLook::Evasion, u"分身", name);
    SayAndNarrateDodge(hit, DodgeLook::Evasion, u"分身", name);
    return true;
}

bool DodgesByTeleport(const DefenceCase& hit) {
    Unit& defender = hit.defender;
    if (!defender.IsFeatureAvailable(u"緊急テレポート")) return false;
    if (!PassesTenSidedTest(hit, u"緊急テレポート", 3, 4, 5)) return false;
    const Text data = defender.FeatureData(u"緊急テレポート");
    Map::AreaInTeleport(defender, StrToLng(LIndex(data, 2)));
    const Square landing = Map::SearchSafetyPoint(defender, Square{0, 0});
    if (landing.x == 0 || landing.y == 0 || (landing.x == defender.X && landing.y == defender.Y)) return false;

    PayForDodge(hit, DataNumber(data, 3));
    const Text name = defender.FeatureName(u"緊急テレポート");
    ShowDodgeAnimation(hit, DodgeLook::Teleport, u"緊急テレポート", name);
    defender.Jump(landing.x, landing.y, true);
    SayAndNarrateDodge(hit, DodgeLook::Teleport, u"緊急テレポート", name);
    return true;
}

/// The pilot's own "分身": twice its level against the attacker's, in 32.
bool DodgesByPilotAfterimages(const DefenceCase& hit) {
    Pilot* pilot = CommanderOf(hit.defender);
    if (!pilot || !pilot->IsSkillAvailable(u"分身")) return false;
    int chance = RoundToInt(2 * pilot->SkillLevel(u"分身") - MainPilotSkillLevel(hit.attacker, u"分身"));
    if (IsUnderSpecialDefence(hit.defender)) chance = 32;
    if (chance < Dice(32)) return false;
    const Text name = pilot->SkillName0(u"分身");
    ShowDodgeAnimation(hit, DodgeLook::PilotAfterimage, u"分身", name);
    SayAndNarrateDodge(hit, DodgeLook::PilotAfterimage, u"分身", name);
    return true;
}

}  // namespace

bool CheckDodgeFeature(Unit& attacker, int w, Unit*& target, int tx, int ty, TextView attackMode, TextView defMode,
                       int dmg, bool beQuiet) {
    if (!MayDodgeOrParry(attacker, *target)) return false;
    const DefenceCase hit{attacker, w, *target, tx, ty, attackMode, defMode, beQuiet};
    if (!GoesThroughDefences(attacker, w) && IsStoppedByAreaInterception(hit, dmg)) return true;
    return DodgesByAfterimages(hit) || DodgesByEvasion(hit) || DodgesByTeleport(hit) || DodgesByPilotAfterimages(hit);
}

}  // namespace qel
