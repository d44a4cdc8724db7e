// What the defender's body does with a hit that its barriers let through: turn part of it into
// energy, swallow a beam, catch it on a physical shield that wears down, or take it in whole.
#include <algorithm>

#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/defence/defence_common.h"
#include "battle/defence/defence_showing.h"
#include "battle/defence/defence_steps.h"
#include "battle/show_situation.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "rules/shot.h"
#include "shell/message_text.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

constexpr int kFusionDie = 16;

bool Carries(const DefenceCase& hit, TextView attribute) { return hit.attacker.IsWeaponClassifiedAs(hit.w, attribute); }

bool IsMelee(const DefenceCase& hit) { return Carries(hit, u"武") || Carries(hit, u"突") || Carries(hit, u"接"); }

bool MayUsePhysicalShield(const DefenceCase& hit) {
    Unit& defender = hit.defender;
    if (defender.MaxAction() <= 0 || !defender.IsFeatureAvailable(u"盾")) return false;
    const Pilot* pilot = CommanderOf(defender);
    if (!pilot || !pilot->IsSkillAvailable(u"Ｓ防御")) return false;
    if (Carries(hit, u"精") || Carries(hit, u"浸") || Carries(hit, u"殺")) return false;
    if (hit.attacker.IsUnderSpecialPowerEffect(u"シールド防御無効化")) return false;
    if (defender.IsUnderSpecialPowerEffect(u"無防備")) return false;
    // Worn out, unless a granted shield still has hits left.
    return defender.FeatureLevel(u"盾") > defender.ConditionLevel(u"盾ダメージ") ||
           defender.IsConditionSatisfied(u"盾付加");
}

/// Each damaging hit wears the shield, a breaking one twice: a granted shield counts its hits
/// down, the unit's own counts its wear up.
void WearPhysicalShield(const DefenceCase& hit) {
    Unit& defender = hit.defender;
    const int wear = Carries(hit, u"破") ? 2 : 1;
    if (defender.IsConditionSatisfied(u"盾付加")) {
        const double left = defender.ConditionLevel(u"盾付加") - wear;
        if (left <= 0) {
            defender.DeleteCondition(u"盾付加");
        } else {
            defender.SetConditionLevel(u"盾付加", left);
        }
    } else if (defender.IsConditionSatisfied(u"盾ダメージ")) {
        defender.SetConditionLevel(u"盾ダメージ", defender.ConditionLevel(u"盾ダメージ") + wear);
    } else {
        defender.AddCondition(u"盾ダメージ", UnitCondition::kPermanent, wear);
    }
}

}  // namespace

void ConvertDamageToEnergy(const DefenceCase& hit, int dmg) {
    Unit& defender = hit.defender;
    if (!defender.IsFeatureAvailable(u"変換")) return;
    for (int i = 1; i <= defender.CountFeature(); ++i) {
        if (defender.Feature(i) != u"変換") continue;
        const TextView data = defender.FeatureData(i);
        if (MoraleOf(defender) < DataNumber(data, 3) || !Covers(defender, LIndex(data, 2), hit.attacker, hit.w))
            continue;
        defender.SetEN(RoundToInt(defender.EN() + 0.01 * defender.FeatureLevel(i) * dmg));
    }
}

bool IsBeamAbsorbed(const DefenceCase& hit, int dmg, TextView msg) {
    Unit& defender = hit.defender;
    if (!Carries(hit, u"Ｂ") || !defender.IsFeatureAvailable(u"ビーム吸収")) return false;
    defender.SetHP(static_cast<std::int64_t>(defender.HP()) + dmg);
    // The data "Ｂ" has the beam version of the nullification shown.
    Effect::NegateEffect(hit.attacker, defender, hit.w, hit.attacker.WeaponNickname(hit.w), dmg,
                         defender.FeatureName(u"ビーム吸収"), u"Ｂ", 0, msg, hit.beQuiet);
    return true;
}

bool IsStoppedByPhysicalShield(const DefenceCase& hit, int& dmg) {
    if (!MayUsePhysicalShield(hit)) return false;
    Unit& defender = hit.defender;
    const Text name = defender.FeatureName0(u"盾");
    if (!hit.beQuiet) PilotMessage(defender, u"シールド防御");
    if (PlayOwnShow(defender, u"シールド防御", name) == OwnShow::None) Effect::ShowAnimation(u"ミドルシールド発動");

    const double skill = MainPilotSkillLevel(defender, u"Ｓ防御");
    const int perLevel = Carries(hit, u"破") ? 50 : 100;
    dmg = std::max(0, RoundToInt(dmg - (skill + 4) * perLevel));
    if (!NarrateOwn(defender, u"シールド防御", name)) {
        GUI::DisplaySysMessage(Concat(defender.Nickname(), u"は[", name,
                                      dmg == 0 ? u"]を使って攻撃を防いだ。" : u"]を使ってダメージを軽減させた。"));
    }
    if (dmg == 0) {
        // Nothing got through: the shield is seen to take the hit, and does not wear.
        ShowHitTaken(hit.attacker, hit.w, defender, hit.beQuiet);
        return true;
    }
    WearPhysicalShield(hit);
    return false;
}

bool IsFused(const DefenceCase& hit, int dmg, TextView msg) {
    Unit& defender = hit.defender;
    if (!defender.IsFeatureAvailable(u"融合")) return false;
    const int roll = Dice(kFusionDie);
    if (IsMelee(hit)) return false;
    if (defender.FeatureLevel(u"融合") < roll && !IsUnderSpecialDefence(defender)) return false;

    defender.SetHP(static_cast<std::int64_t>(defender.HP()) + dmg);
    RefreshPanels(hit.attacker, defender, hit.attackMode);
    const Text name = defender.FeatureName(u"融合");
    if (!hit.beQuiet) SayDefenceLine(defender, u"攻撃無効化", name);
    if (PlayOwnShow(defender, u"攻撃無効化", name) == OwnShow::None)
        Effect::AbsorbEffect(hit.attacker, hit.w, defender);
    const Text weapon = hit.attacker.WeaponNickname(hit.w);
    PlayOwnShow(hit.attacker, Concat(weapon, u"(攻撃無効化)"));
    if (!NarrateOwn(defender, u"攻撃無効化", name)) {
        GUI::DisplaySysMessage(Concat(msg, defender.Nickname(), u"は[", weapon,
                                      Carries(hit, u"実") ? u"]を取り込んだ。" : u"]の攻撃を吸収した。"));
    }
    return true;
}

}  // namespace qel
