// The damage of a hit applied: drain, display, the automatic counter, reactions and narration.
#include <cstdint>
#include <optional>

#include "base/lists.h"
#include "base/numbers.h"
#include "battle/effects/hit_effects.h"
#include "battle/exchange/attack_state.h"
#include "battle/exchange/destroyed_target.h"
#include "battle/exchange/guard_record.h"
#include "battle/show_situation.h"
#include "battle/status_follow.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "platform/clock.h"
#include "rules/shot.h"
#include "rules/weapon_power.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

enum class Harm { Light, Medium, Heavy, BarrierPierced };

// Indexed by the value of Harm, so both lists must keep the same order.
constexpr TextView kHarmSituations[] = {u"ダメージ小", u"ダメージ中", u"ダメージ大", u"バリア貫通"};

TextView SituationOf(Harm harm) { return kHarmSituations[static_cast<int>(harm)]; }

/// The class of a surviving target's damage. The animation and the line part at exactly 80 %
/// of the maximum; only the line knows a pierced barrier.
Harm ClassOfDamage(AttackState& s, bool forLine) {
    Unit& target = *s.target;
    const double maxHP = target.MaxHP();
    const int hp = target.HP();
    const bool noEffect = s.effectList.empty();
    // HP here is what remains after the hit. With a maximum of 1000, damage of 50 is light while
    // at least 250 HP remain, and damage of 10 or less is light at whatever HP. A special effect
    // that took hold rules out light harm.
    if (((s.damage <= 0.05 * maxHP && hp >= 0.25 * maxHP) || s.damage <= 10) && noEffect) return Harm::Light;
    // Tested before the pierced barrier, so a target left below a quarter speaks its heavy-damage
    // line even then.
    if (hp < 0.25 * maxHP) return Harm::Heavy;
    if (forLine && s.barrierPierced && IsMessageDefined(target, u"バリア貫通")) return Harm::BarrierPierced;
    const bool slight = forLine ? hp >= 0.8 * maxHP : hp > 0.8 * maxHP;
    return slight && noEffect ? Harm::Light : Harm::Medium;
}

void Drain(AttackState& s) {
    Unit& attacker = *s.attacker;
    Unit& target = *s.target;
    if (!attacker.IsWeaponClassifiedAs(s.w, u"吸") || SpecialEffectImmune(target, u"吸") ||
        attacker.HP() >= attacker.MaxHP()) {
        return;
    }
    s.narration += Concat(attacker.Nickname(), u"は[", target.Nickname(), u"]の", Expression::Term(u"ＨＰ", &target, 0),
                          u"を吸収した。;");
    // A quarter of the HP actually lost is regained, not of the damage rolled: from 500 down to
    // 300 gives 50. The target's HP must already be lowered when this runs.
    attacker.SetHP(static_cast<std::int64_t>(attacker.HP()) + (s.hpBefore - target.HP()) / 4);
}

void RefreshAfterHit(AttackState& s) {
    if (s.IsMapAttack()) Sleep(150);
    if (s.IsReflection()) {
        GUI::UpdateMessageForm(s.attacker);
    } else {
        GUI::UpdateMessageForm(s.attacker, s.target);
    }
    FollowFightersOnStatus({s.attacker, s.target});
    // The option that keeps pictures on screen during battle does not hold for map attacks, which
    // clear them regardless.
    if (GUI::IsPictureDrawn && (!Expression::IsOptionDefined(u"戦闘中画面初期化無効") || s.IsMapAttack())) {
        GUI::ClearPicture();
        GUI::RefreshView();
    }
}

void DisplayDamage(AttackState& s) {
    // A map attack displays its damage even with the option set.
    if (Expression::IsOptionDefined(u"ダメージ表示無効") && !s.IsMapAttack()) return;
    Unit& attacker = *s.attacker;
    const Text own = Concat(s.weaponName, u"(ダメージ表示)");
    if (IsAnimationDefined(attacker, own)) {
        PlayAnimation(attacker, own);
    } else if (IsAnimationDefined(attacker, u"ダメージ表示")) {
        PlayAnimation(attacker, u"ダメージ表示");
    } else if (WeaponPower(attacker, s.w, {}) > 0 || !Qel::BattleAnimation || s.damage > 0) {
        // With battle animation off, a guard's damage is drawn at its home square instead of its
        // present position.
        const bool atHome = s.guard && !Qel::BattleAnimation;
        const int x = atHome ? s.guardHomeX : s.target->X;
        const int y = atHome ? s.guardHomeY : s.target->Y;
        GUI::DrawSysString(x, y, ToText(s.damage), false);
    }
}

void SayLastLine(AttackState& s) {
    Unit& target = *s.target;
    // A destroyed target is silent here if a guard line or a shield message was already given.
    if (s.IsMapAttack() || s.guardLineSpoken || s.shieldMessageShown || target.HP() > 0) return;
    if (!s.separation) {
        PilotMessage(target, u"破壊");
        return;
    }
    // When the target separates instead of being destroyed, the first defined separation line is
    // spoken, with the heavy-damage line as the fallback.
    for (const Text& situation : SeparationSituations(target)) {
        if (IsMessageDefined(target, situation)) {
            PilotMessage(target, situation);
            return;
        }
    }
    PilotMessage(target, u"ダメージ大");
}

void ShowReactions(AttackState& s) {
    Unit& attacker = *s.attacker;
    Unit& target = *s.target;
    const bool survives = target.HP() > 0;
    if (!s.quiet) PilotMessage(attacker, Concat(s.weaponName, survives ? u"(ダメージ)" : u"(とどめ)"));
    if (survives) {
        // The class is worked out twice, here for the animation and below for the spoken line,
        // because the two can differ.
        const TextView situation = SituationOf(ClassOfDamage(s, false));
        PlayOwnShow(target, situation);
    } else if (!s.IsMapAttack() && !s.IsReflection()) {
        PlayOwnShow(attacker, Concat(s.weaponName, u"(とどめ)"));
    }
    if (!s.IsMapAttack() && !s.guardLineSpoken && !s.shieldMessageShown && survives) {
        PilotMessage(target, SituationOf(ClassOfDamage(s, true)));
    }
}

struct ShieldKind {
    TextView feature;
    TextView ending;
};

// Names the shield that served a surviving target. The features are tried in order and the first
// that fits is used, so a unit with several shields gets one message.
void NarrateShield(AttackState& s) {
    Unit& target = *s.target;
    if (target.HP() <= 0 || !s.shieldUsed) return;
    const Unit& attacker = *s.attacker;
    std::optional<ShieldKind> kind;
    if (target.IsFeatureAvailable(u"シールド")) {
        // The energy shield needs more than 5 EN and pays 5 at this point: 6 EN leaves 1, while 5
        // EN falls through to the next kind of shield.
        kind = ShieldKind{u"シールド", u"]で防御した。;"};
    } else if (target.IsFeatureAvailable(u"エネルギーシールド") && target.EN() > 5 &&
               !attacker.IsWeaponClassifiedAs(s.w, u"無") && !attacker.IsUnderSpecialPowerEffect(u"防御能力無効化")) {
        target.SetEN(target.EN() - 5);
        kind = ShieldKind{u"エネルギーシールド", u"]を展開した。;"};
    } else if (target.IsFeatureAvailable(u"小型シールド")) {
        kind = ShieldKind{u"小型シールド", u"]で防御した。;"};
    } else if (target.IsFeatureAvailable(u"大型シールド")) {
        kind = ShieldKind{u"大型シールド", u"]で防御した。;"};
    } else if (target.IsFeatureAvailable(u"アクティブシールド")) {
        // The active shield has wording of its own, with the shield as the subject, so it returns
        // before the common sentence.
        const Text name = target.FeatureName(u"アクティブシールド");
        if (IsSysMessageDefined(target, u"シールド防御", name)) {
            SysMessage(target, u"シールド防御", name);
        } else if (target.IsHero()) {
            s.narration += Concat(name, u"が[", target.Nickname(), u"]を守った。;");
        } else {
            s.narration += Concat(target.Nickname(), u"の[", name, u"]が機体を守った。;");
        }
        return;
    }
    if (!kind) return;
    const Text name = target.FeatureName(kind->feature);
    if (IsSysMessageDefined(target, u"シールド防御", name)) {
        SysMessage(target, u"シールド防御", name);
    } else {
        // Only appended here; NarrateSurvivor displays it together with the damage.
        s.narration += Concat(target.Nickname(), u"は[", name, kind->ending);
    }
}

// Reached when the target survived with no damage and no effect. Stealing and learning weapons
// explain their failure in their own words; the two attributes excluded at the end display nothing
// here.
void NarrateUnharmed(AttackState& s) {
    Unit& attacker = *s.attacker;
    Unit& target = *s.target;
    const Text& said = s.narration;
    if (attacker.IsWeaponClassifiedAs(s.w, u"盗")) {
        GUI::DisplaySysMessage(Concat(said, target.Nickname(),
                                      target.IsConditionSatisfied(u"すかんぴん") ? u"は盗める物を持っていなかった。"
                                                                                 : u"は素早く持ち物を守った。"));
    } else if (attacker.IsWeaponClassifiedAs(s.w, u"習")) {
        if (!target.IsFeatureAvailable(u"ラーニング可能技")) {
            GUI::DisplaySysMessage(Concat(said, target.Nickname(), u"は習得可能な技を持っていなかった。"));
            return;
        }
        const Text& data = target.FeatureData(u"ラーニング可能技");
        const TextView second = LIndex(data, 2);
        // The second item is the name to show, unless it is empty or the word "表示"; then the first
        // item, the skill itself, is shown.
        const TextView shown = second != u"表示" && !second.empty() ? second : LIndex(data, 1);
        Pilot* learner = CommanderOf(attacker);
        // With nobody aboard the skill counts as not known and the name is left empty.
        const bool known = learner && learner->IsSkillAvailable(Symbol{LIndex(data, 1)});
        GUI::DisplaySysMessage(Concat(said, learner ? learner->Nickname() : Text{}, u"は「", shown,
                                      known ? u"」を既に習得していた。" : u"」を習得出来なかった。"));
    } else if (!attacker.IsWeaponClassifiedAs(s.w, u"写") && !attacker.IsWeaponClassifiedAs(s.w, u"化")) {
        GUI::DisplaySysMessage(Concat(said, target.Nickname(), u"は攻撃による影響を受けなかった。"));
    }
}

void GoBerserkWhenUnstable(Unit& target) {
    // The quarter is an integer division: with a maximum of 1003 the limit is 250, so 250 HP sets
    // it off and 251 does not. A unit already berserk is left as it is, so the message is not
    // repeated.
    if (!target.IsFeatureAvailable(u"不安定") || target.HP() > target.MaxHP() / 4 ||
        target.IsConditionSatisfied(u"暴走")) {
        return;
    }
    target.AddCondition(u"暴走", UnitCondition::kPermanent);
    target.Update(false);
    const Text name = target.FeatureName(u"不安定");
    if (target.IsHero()) {
        GUI::DisplaySysMessage(Concat(target.Nickname(), u"は暴走した。"));
    } else if (name.empty()) {
        GUI::DisplaySysMessage(Concat(target.Nickname(), u"は制御不能に陥った。"));
    } else {
        GUI::DisplaySysMessage(Concat(target.Nickname(), u"は[", name, u"]の暴走のために制御不能に陥った。"));
    }
}

void WakeUp(AttackState& s) {
    Unit& target = *s.target;
    // A weapon with the sleep attribute does not wake its target, or it would undo the condition
    // it inflicts. Freezing below follows the same rule.
    if (target.IsConditionSatisfied(u"睡眠") && !s.attacker->IsWeaponClassifiedAs(s.w, u"眠")) {
        target.DeleteCondition(u"睡眠");
        GUI::DisplaySysMessage(Concat(target.Nickname(), u"は眠りから覚めた。"));
    }
    if (target.IsConditionSatisfied(u"凍結") && !s.attacker->IsWeaponClassifiedAs(s.w, u"凍")) {
        target.DeleteCondition(u"凍結");
        GUI::DisplaySysMessage(Concat(target.Nickname(), u"は凍結状態から開放された。"));
    }
}

void NarrateSurvivor(AttackState& s) {
    Unit& target = *s.target;
    if (s.damage != 0) {
        AddHitCount(s);
        Text text = Concat(s.narration, target.Nickname(), u"は[", s.damage, u"]のダメージを受けた。");
        if (!target.IsConditionSatisfied(u"データ不明")) {
            const int maxHP = target.MaxHP();
            // The loss is multiplied by 100 in 64 bits before dividing, which keeps the percentage
            // from being rounded to 0: 2000 left of 3000 gives 100000 / 3000 = 33. A target with
            // unknown data shows neither its HP nor this rate.
            text += Concat(u";残りＨＰは", target.HP(), u"（損傷率 = ",
                           static_cast<std::int64_t>(maxHP - target.HP()) * 100 / maxHP, u"％）");
        }
        GUI::DisplaySysMessage(text);
    } else if (s.effectList.empty()) {
        NarrateUnharmed(s);
    } else {
        GUI::DisplaySysMessage(s.narration);
    }
    // Both checks follow all three branches, so even a hit without damage can wake the target.
    GoBerserkWhenUnstable(target);
    WakeUp(s);
}

}  // namespace

void ApplyDamage(AttackState& s) {
    Unit& target = *s.target;
    // Subtracted in 64 bits so that huge damage cannot wrap round into a gain of HP.
    target.SetHP(static_cast<std::int64_t>(target.HP()) - s.damage);
    Drain(s);
    RefreshAfterHit(s);
    DisplayDamage(s);
    if (s.target->HP() > 0) {
        // Holds on to the form that struck: the counter may change which form is current, and the
        // status test below must look at the one that was hit by it.
        Unit& countered = *s.attacker;
        {
            const KeepGuardRecord keep{s};
            CheckAutoAttack(countered, s.w, s.target, s.attackMode, s.defMode, s.damage, s.QuietOrCovered());
        }
        s.attacker = &countered.CurrentForm();
        // An attacker that the counter destroyed, or broke into another form, has no more to show
        // of this hit, even when the form it left carries the same weapon.
        if (countered.Status != UnitStatus::Deployed) return;
        // Also refreshes s.w for the current form, since the messages below look the weapon up by
        // number. Returning here skips no destruction, because the target still had HP when the
        // counter was checked.
        if (s.CurrentWeapon() == 0) return;
    }
    if (s.target->HP() == 0) PlayOwnShow(*s.target, u"破壊");
    // Comes before SayLastLine, which chooses between the destruction and separation lines by
    // s.separation.
    RollSeparation(s);
    SayLastLine(s);
    ShowReactions(s);
    // Must precede NarrateSurvivor, which displays the narration that this adds to.
    NarrateShield(s);
    if (s.target->HP() > 0) {
        NarrateSurvivor(s);
    } else {
        DestroyTarget(s);
    }
}

}  // namespace qel
