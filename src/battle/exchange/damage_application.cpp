// The damage of a hit applied: drain, display, the automatic counter, both sides' reactions and
// the narration of the result; a destroyed target's revival, separation of a part or removal.
#include <algorithm>

#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/effects/hit_effects.h"
#include "battle/exchange/attack_state.h"
#include "battle/exchange/guard_record.h"
#include "battle/show_situation.h"
#include "battle/status_follow.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "map/map_grid.h"
#include "platform/clock.h"
#include "rules/attribute_defences.h"
#include "rules/form_fit.h"
#include "rules/shot.h"
#include "rules/weapon_power.h"
#include "script/events.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {
namespace {

enum class Harm { Light, Medium, Heavy, BarrierPierced };

constexpr TextView kHarmSituations[] = {u"ダメージ小", u"ダメージ中", u"ダメージ大", u"バリア貫通"};

TextView SituationOf(Harm harm) { return kHarmSituations[static_cast<int>(harm)]; }

/// The class of a surviving target's damage. The animation and the line part at exactly 80 %
/// of the maximum; only the line knows a pierced barrier.
Harm ClassOfDamage(AttackState& s, bool forLine) {
    Unit& target = *s.target;
    const double maxHP = target.MaxHP();
    const int hp = target.HP();
    const bool noEffect = s.effectList.empty();
    if (((s.damage <= 0.05 * maxHP && hp >= 0.25 * maxHP) || s.damage <= 10) && noEffect) return Harm::Light;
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
    if (GUI::IsPictureDrawn && (!Expression::IsOptionDefined(u"戦闘中画面初期化無効") || s.IsMapAttack())) {
        GUI::ClearPicture();
        GUI::RefreshView();
    }
}

void DisplayDamage(AttackState& s) {
    if (Expression::IsOptionDefined(u"ダメージ表示無効") && !s.IsMapAttack()) return;
    Unit& attacker = *s.attacker;
    const Text own = Concat(s.weaponName, u"(ダメージ表示)");
    if (IsAnimationDefined(attacker, own)) {
        PlayAnimation(attacker, own);
    } else if (IsAnimationDefined(attacker, u"ダメージ表示")) {
        PlayAnimation(attacker, u"ダメージ表示");
    } else if (WeaponPower(attacker, s.w, {}) > 0 || !Qel::BattleAnimation || s.damage > 0) {
        const bool atHome = s.guard && !Qel::BattleAnimation;
        const int x = atHome ? s.guardHomeX : s.target->X;
        const int y = atHome ? s.guardHomeY : s.target->Y;
        GUI::DrawSysString(x, y, ToText(s.damage), false);
    }
}

/// The feature パーツ分離 names the form that is left; none when it cannot stand on the square.
Text SurvivingPart(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"パーツ分離")) return {};
    const Text form{LIndex(unit.FeatureData(u"パーツ分離"), 2)};
    return CanFormStandHere(unit, form) ? form : Text{};
}

void RollSeparation(AttackState& s) {
    Unit& target = *s.target;
    if (target.HP() > 0 || SurvivingPart(target).empty()) return;
    if (target.IsFeatureLevelSpecified(u"パーツ分離")) {
        s.separation = 10 * target.FeatureLevel(u"パーツ分離") >= Dice(100);
    } else {
        s.separation = true;
    }
}

/// The six situations of a separation, from the most particular.
std::vector<Text> SeparationSituations(Unit& unit) {
    const Text part = unit.FeatureName(u"パーツ分離");
    return {Concat(u"破壊時分離(", unit.Name(), u")"), Concat(u"破壊時分離(", part, u")"), Text{u"破壊時分離"},
            Concat(u"分離(", unit.Name(), u")"),       Concat(u"分離(", part, u")"),       Text{u"分離"}};
}

void SayLastLine(AttackState& s) {
    Unit& target = *s.target;
    if (s.IsMapAttack() || s.guardLineSpoken || s.shieldMessageShown || target.HP() > 0) return;
    if (!s.separation) {
        PilotMessage(target, u"破壊");
        return;
    }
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

void NarrateShield(AttackState& s) {
    Unit& target = *s.target;
    if (target.HP() <= 0 || !s.shieldUsed) return;
    const Unit& attacker = *s.attacker;
    std::optional<ShieldKind> kind;
    if (target.IsFeatureAvailable(u"シールド")) {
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
        s.narration += Concat(target.Nickname(), u"は[", name, kind->ending);
    }
}

void AddHitCount(AttackState& s) {
    if (s.hits > 1) s.narration += Concat(s.hitsLanded, u"回命中し、");
}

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
        const TextView shown = second != u"表示" && !second.empty() ? second : LIndex(data, 1);
        Pilot* learner = CommanderOf(attacker);
        const bool known = learner && learner->IsSkillAvailable(Symbol{LIndex(data, 1)});
        GUI::DisplaySysMessage(Concat(said, learner ? learner->Nickname() : Text{}, u"は「", shown,
                                      known ? u"」を既に習得していた。" : u"」を習得出来なかった。"));
    } else if (!attacker.IsWeaponClassifiedAs(s.w, u"写") && !attacker.IsWeaponClassifiedAs(s.w, u"化")) {
        GUI::DisplaySysMessage(Concat(said, target.Nickname(), u"は攻撃による影響を受けなかった。"));
    }
}

void GoBerserkWhenUnstable(Unit& target) {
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
            text += Concat(u";残りＨＰは", target.HP(), u"（損傷率 = ",
                           static_cast<std::int64_t>(maxHP - target.HP()) * 100 / maxHP, u"％）");
        }
        GUI::DisplaySysMessage(text);
    } else if (s.effectList.empty()) {
        NarrateUnharmed(s);
    } else {
        GUI::DisplaySysMessage(s.narration);
    }
    GoBerserkWhenUnstable(target);
    WakeUp(s);
}

Text ShownSkillName(Pilot& pilot, Symbol skill) {
    Text name = pilot.SkillName0(skill);
    return name == u"非表示" ? Text{skill.text()} : name;
}

void ShowRevival(AttackState& s, TextView sysSituation, TextView skillName, const Text& fallback) {
    Unit& target = *s.target;
    if (IsMessageDefined(target, u"復活")) PilotMessage(target, u"復活");
    PlayOwnShow(target, u"復活");
    if (IsSysMessageDefined(target, sysSituation, skillName)) {
        SysMessage(target, sysSituation, skillName);
    } else {
        GUI::DisplaySysMessage(fallback);
    }
}

/// The attacker's pilot that can purify, or null.
Pilot* FindPurifier(Unit& attacker) {
    if (attacker.CountPilot() == 0) return nullptr;
    Pilot* main = attacker.MainPilot();
    if (main->IsSkillAvailable(u"浄化")) return main;
    for (int seat = 2; seat <= attacker.CountPilot(); ++seat) {
        if (attacker.Pilot(seat).IsSkillAvailable(u"浄化")) return &attacker.Pilot(seat);
    }
    for (int i = 1; i <= attacker.CountSupport(); ++i) {
        if (attacker.Support(i).IsSkillAvailable(u"浄化")) return &attacker.Support(i);
    }
    return attacker.IsHero() ? main : nullptr;
}

void Purify(AttackState& s, Pilot& purifier) {
    Unit& attacker = *s.attacker;
    struct Rite {
        TextView word;
    };
    for (const Rite rite : {Rite{u"浄化"}, Rite{u"浄解"}}) {
        const Text own = Concat(rite.word, u"(", s.weaponName, u")");
        const TextView line = IsMessageDefined(attacker, own)         ? TextView{own}
                              : IsMessageDefined(attacker, rite.word) ? rite.word
                                                                      : TextView{};
        if (line.empty()) continue;
        PilotMessage(attacker, line);
        PlayOwnShow(attacker, rite.word, s.weaponName);
        break;
    }
    if (IsSysMessageDefined(attacker, u"浄化")) {
        SysMessage(attacker, u"浄化");
    } else {
        GUI::DisplaySysMessage(
            Concat(purifier.Nickname(), u"は浄化を行って[", s.target->Nickname(), u"]の復活を防いだ。"));
    }
}

enum class Revival { Revived, Destroyed };

Revival TryRevival(AttackState& s) {
    Unit& target = *s.target;
    if (target.IsUnderSpecialPowerEffect(u"復活")) {
        target.RemoveSpecialPowerInEffect(u"破壊");
        return Revival::Revived;
    }
    if (s.isEvent || s.attacker->IsUnderSpecialPowerEffect(u"絶対破壊")) return Revival::Destroyed;
    Pilot* pilot = CommanderOf(target);
    const double heroLevel = pilot ? pilot->SkillLevel(u"英雄") : 0;
    // Drawn for every pilot, with the skill or without, and also for a unit without a crew.
    if (heroLevel >= Dice(16) && pilot != nullptr) {
        target.SetHP(target.MaxHP() / 2);
        target.IncreaseMorale(10, false);
        const Text skill = ShownSkillName(*pilot, u"英雄");
        ShowRevival(s, u"復活", skill,
                    Concat(pilot->Nickname(), u"の熱き", skill, u"の心が[", target.Nickname(), u"]を復活させた！"));
        return Revival::Revived;
    }
    if (!pilot || !pilot->IsSkillAvailable(u"再生")) return Revival::Destroyed;
    if (s.attacker->IsWeaponClassifiedAs(s.w, u"浄")) {
        if (Pilot* purifier = FindPurifier(*s.attacker)) {
            Purify(s, *purifier);
            return Revival::Destroyed;
        }
    }
    if (pilot->SkillLevel(u"再生") >= Dice(16)) {
        target.SetHP(target.MaxHP() / 2);
        const Text skill = ShownSkillName(*pilot, u"再生");
        ShowRevival(s, u"再生", skill, Concat(target.Nickname(), u"は", skill, u"の力で一瞬にして復活した！"));
        return Revival::Revived;
    }
    return Revival::Destroyed;
}

void PlaySeparation(Unit& target) {
    const std::vector<Text> situations = SeparationSituations(target);
    const auto first = [&](int from, int to, bool animation) {
        for (int i = from; i < to; ++i) {
            const Text& situation = situations[static_cast<std::size_t>(i)];
            if (animation ? IsAnimationDefined(target, situation) : IsSpecialEffectDefined(target, situation)) {
                animation ? PlayAnimation(target, situation) : SpecialEffect(target, situation);
                return true;
            }
        }
        return false;
    };
    if (first(0, 3, true) || first(0, 3, false) || first(3, 6, true) || first(3, 5, false)) return;
    SpecialEffect(target, u"分離");
}

void Separate(AttackState& s) {
    Unit& old = *s.target;
    if (!old.IsHero()) {
        if (Qel::BattleAnimation) {
            Effect::ExplodeAnimation(old.Size(), old.X, old.Y);
        } else {
            Sound::PlayWave(u"Explode.wav");
        }
    }
    PlaySeparation(old);
    const std::vector<Text> situations = SeparationSituations(old);
    const Text oldNickname = old.Nickname();
    old.Transform(LIndex(old.FeatureData(u"パーツ分離"), 2));
    Unit& now = old.CurrentForm();
    now.SetHP(now.MaxHP());
    if (ToWord(now.Party()) == Qel::Phase) now.UsedAction = now.MaxAction();
    bool said = false;
    for (const Text& situation : situations) {
        if (IsSysMessageDefined(old, situation)) {
            SysMessage(old, situation);
            said = true;
            break;
        }
    }
    if (!said) {
        const Text newNickname = now.Nickname();
        if (!old.IsHero()) {
            GUI::DisplaySysMessage(Concat(oldNickname, u"は破壊されたパーツを分離させた。"));
        } else if (oldNickname != newNickname) {
            GUI::DisplaySysMessage(Concat(oldNickname, u"は", newNickname, u"に変化した。"));
        } else {
            GUI::DisplaySysMessage(Concat(oldNickname, u"は変化し、蘇った。"));
        }
    }
    s.target = &now;
    Commands::SelectedTarget = &now;
    Event::SelectedTargetForEvent = &now;
}

int MoraleForDestruction(const Pilot& pilot, Side attackerSide, Side targetSide) {
    int change = 0;
    const Text personality = pilot.Personality();
    if (pilot.Party == attackerSide) {
        if (personality != u"機械") change = 1;
    } else if (pilot.Party == targetSide) {
        if (personality == u"超強気") change = 2;
        if (personality == u"強気") change = 1;
        if (personality == u"弱気") change = -1;
    } else {
        return 0;
    }
    if (pilot.Party == Side::Ally && Expression::IsOptionDefined(u"破壊時味方気力変化５倍")) change *= 5;
    return change;
}

void GiveDestructionMorale(AttackState& s) {
    Unit* winner = s.attacker;
    if (s.CountsAsSupport() && Commands::AttackUnit) winner = &Commands::AttackUnit->CurrentForm();
    winner->IncreaseMorale(3, false);
    const Side attackerSide = s.attacker->Party();
    const Side targetSide = s.target->Party();
    for (Pilot* pilot : Pilots::Snapshot()) {
        if (!pilot->Unit || pilot->Unit->Status != UnitStatus::Deployed) continue;
        const int change = MoraleForDestruction(*pilot, attackerSide, targetSide);
        if (change != 0) pilot->SetMorale(pilot->Morale() + change);
    }
}

void Remove(AttackState& s) {
    Unit& target = *s.target;
    if (!s.IsMapAttack()) GiveDestructionMorale(s);
    if (IsMessageDefined(target, u"脱出") && !s.isEvent) {
        Pilot* pilot = CommanderOf(target);
        if (!pilot || !Event::IsEventDefined(Concat(u"破壊 ", pilot->ID), true)) PilotMessage(target, u"脱出");
    }
    if (!Qel::BattleAnimation && s.guard) {
        s.guard->X = s.guardHomeX;
        s.guard->Y = s.guardHomeY;
        s.guard->Area = s.guardHomeArea;
    }
    target.Die(false);
}

void Destroy(AttackState& s) {
    Unit& target = *s.target;
    AddHitCount(s);
    if (IsSysMessageDefined(target, u"破壊")) {
        SysMessage(target, u"破壊");
    } else {
        GUI::DisplaySysMessage(
            Concat(s.narration, target.Nickname(), u"は[", s.damage,
                   target.IsHero() ? u"]のダメージを受け倒された。" : u"]のダメージを受け破壊された。"));
    }
    if (TryRevival(s) == Revival::Revived) return;
    if (s.separation) {
        Separate(s);
        return;
    }
    Remove(s);
}

}  // namespace

void ApplyDamage(AttackState& s) {
    Unit& target = *s.target;
    target.SetHP(static_cast<std::int64_t>(target.HP()) - s.damage);
    Drain(s);
    RefreshAfterHit(s);
    DisplayDamage(s);
    if (s.target->HP() > 0) {
        {
            const KeepGuardRecord keep{s};
            CheckAutoAttack(*s.attacker, s.w, s.target, s.attackMode, s.defMode, s.damage, s.QuietOrCovered());
        }
        s.attacker = &s.attacker->CurrentForm();
        if (s.attacker->Status != UnitStatus::Deployed) return;
        if (s.CurrentWeapon() == 0) return;
    }
    if (s.target->HP() == 0) PlayOwnShow(*s.target, u"破壊");
    RollSeparation(s);
    SayLastLine(s);
    ShowReactions(s);
    NarrateShield(s);
    if (s.target->HP() > 0) {
        NarrateSurvivor(s);
    } else {
        Destroy(s);
    }
}

}  // namespace qel
