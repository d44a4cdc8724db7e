// For each battle moment, the automatic effect of the mode in use, and what is shown when a
// defence stops an attack.
#include "base/lists.h"
#include "battle_fx/animation_calls.h"
#include "battle_fx/auto_effects.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/weapon_data.h"
#include "script/expression.h"
#include "shell/message_text.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Effect {
namespace {

// A script option. With it on, AbsorbEffect falls back to a sound and ShieldDefenseEffect to the
// plain shield animation.
bool IsAutomaticChoiceOff() { return Expression::IsOptionDefined(u"戦闘アニメ非自動選択"); }

/// The unit's own animation, else its own special effect, for the situation. True when it has one.
bool PlayOwnEffect(Unit& unit, TextView mainSituation, TextView subSituation = {}) {
    if (IsAnimationDefined(unit, mainSituation, subSituation)) {
        PlayAnimation(unit, mainSituation, subSituation);
        return true;
    }
    if (IsSpecialEffectDefined(unit, mainSituation, subSituation)) {
        SpecialEffect(unit, mainSituation, subSituation);
        return true;
    }
    return false;
}

struct ShieldAnimation {
    TextView feature;
    TextView animation;
};
// The order decides: a unit with several of these features gets the animation of the first. The
// number after the space reaches the script subroutine as an argument.
constexpr ShieldAnimation kShieldAnimations[] = {
    {u"エネルギーシールド", u"ビームシールド発動"},
    {u"小型シールド", u"シールド防御発動 28"},
    {u"大型シールド", u"シールド防御発動 40"},
};

// --- A defence that stops an attack -----------------------------------------------------------

struct Negation {
    // References and views into the arguments of NegateEffect, so a Negation must not outlive that
    // call.
    Unit& attacker;
    Unit& defender;
    int w;
    TextView weaponNickname;
    bool absorbed;
    TextView defenceName;
    TextView defenceData;
    int enCost;
    TextView messageSoFar;
    bool beQuiet;
};

// Looks at the first three elements of the defence's data and no further.
bool IsBeamDefence(TextView defenceData) {
    for (int i = 1; i <= 3; ++i) {
        if (LIndex(defenceData, i) == u"Ｂ") return true;
    }
    return false;
}

/// The crew's line: the one for this very defence when there is one.
void SpeakOfDefence(const Negation& n, TextView situation) {
    if (n.beQuiet) return;
    // For a defence called バリア and the situation 攻撃無効化 this is "攻撃無効化(バリア)".
    const Text specific = Concat(situation, u"(", n.defenceName, u")");
    PilotMessage(n.defender, IsMessageDefined(n.defender, specific) ? TextView{specific} : situation);
}

// A named defence is put in brackets as the subject of the sentence. Without a name the defender
// itself is the subject, and `beam` just changes the particle after it.
Text DefaultNarration(const Negation& n, bool beam) {
    const TextView verb = n.absorbed ? u"攻撃を吸収した。" : u"攻撃を防いだ。";
    const Text nickname = n.defender.Nickname();
    if (!n.defenceName.empty()) return Concat(nickname, u"の[", n.defenceName, u"]が", verb);
    return Concat(nickname, beam ? u"が" : u"は", verb);
}

void Narrate(const Negation& n, TextView situation, bool beam) {
    // The text gathered so far goes before the default sentence; a message defined for the unit is
    // shown without it.
    if (IsSysMessageDefined(n.defender, situation, n.defenceName)) {
        SysMessage(n.defender, situation, n.defenceName, {});
        return;
    }
    GUI::DisplaySysMessage(Concat(n.messageSoFar, DefaultNarration(n, beam)), false);
}

// True when an animation was called for. On false NegateGeneral may still let the attack be seen
// to land.
bool ShowBarrier(const Negation& n) {
    if (!Qel::BattleAnimation) return false;
    // A defence that costs no energy and carries this word in its data gets no barrier animation.
    if (n.enCost < 1 && Contains(n.defenceData, u"バリア無効化無効")) return false;
    if (n.defenceName == u"バリア") {
        ShowAnimation(u"バリア発動");
    } else if (!n.defenceName.empty()) {
        ShowAnimation(Concat(u"バリア発動 - ", n.defenceName));
    } else {
        ShowAnimation(u"バリア発動 - 攻撃無効化");
    }
    return true;
}

// Tries the defender's own effect, then a barrier or the absorption, and last the ordinary hit.
// `shown` carries the result from step to step, so at most one of them is played for the defence.
void NegateGeneral(const Negation& n) {
    SpeakOfDefence(n, u"攻撃無効化");
    bool shown = PlayOwnEffect(n.defender, u"攻撃無効化", n.defenceName);
    if (!shown && !n.absorbed) shown = ShowBarrier(n);
    if (!shown && n.absorbed) {
        AbsorbEffect(n.attacker, n.w, n.defender);
        // Counts as shown whatever AbsorbEffect did, so that an absorbed attack is not followed by
        // a hit.
        shown = true;
    }
    // Called on a line of its own because the attacker's effect is due even when the defence has
    // been shown; inside the condition below it would then be passed over.
    const bool attackerShown = PlayOwnEffect(n.attacker, Concat(n.weaponNickname, u"(攻撃無効化)"));
    // Nothing of the defence was seen: the attack is seen to land on it.
    if (!shown && !attackerShown) HitEffect(n.attacker, n.w, n.defender, 0);
    Narrate(n, u"攻撃無効化", false);
}

// Unlike NegateGeneral it never falls back to the ordinary hit, so the result of the attacker's
// effect is not needed.
void NegateBeam(const Negation& n) {
    SpeakOfDefence(n, u"ビーム無効化");
    if (!PlayOwnEffect(n.defender, u"ビーム無効化", n.defenceName)) {
        if (n.absorbed) {
            AbsorbEffect(n.attacker, n.w, n.defender);
        } else if (Qel::BattleAnimation) {
            // Reached when the attack is stopped but not absorbed. With battle animations off a
            // sound takes its place, unless a wave has been played already or effects are being
            // skipped.
            ShowAnimation(Concat(u"ビームコート発動 - ", n.defenceName));
        } else if (!Sound::IsWavePlayed && !IsSkipping()) {
            Sound::PlayWave(u"BeamCoat.wav");
        }
    }
    PlayOwnEffect(n.attacker, Concat(n.weaponNickname, u"(攻撃無効化)"));
    Narrate(n, u"ビーム無効化", true);
}

}  // namespace

void PrepareWeaponEffect(Unit& unit, int w) {
    if (IsSkipping()) return;
    if (Qel::BattleAnimation) {
        PrepareWeaponAnimation(unit, w);
    } else {
        PrepareWeaponSound(unit, w);
    }
}

void AttackEffect(Unit& unit, int w) {
    if (IsSkipping()) return;
    if (Qel::BattleAnimation) {
        AttackAnimation(unit, w);
    } else {
        AttackSound(unit, w);
    }
}

void HitEffect(Unit& attacker, int w, Unit& target, int hits) {
    if (IsSkipping()) return;
    if (Qel::BattleAnimation) {
        HitAnimation(attacker, w, target, hits);
    } else {
        HitSound(attacker, w, target, hits);
    }
}

void CriticalEffect(TextView criticalTypes, int w, bool skipInstantDeath) {
    const std::vector<TextView> types = LSplit(criticalTypes);
    // A critical hit without any named effect still gets the default animation.
    if (types.empty()) {
        ShowAnimation(u"デフォルトクリティカル");
        return;
    }
    // The types are shown one after another in the order of the list, so one hit can call several
    // animations.
    for (TextView type : types) {
        const Text name = Concat(type, u"クリティカル");
        if (skipInstantDeath && name == u"即死クリティカル") continue;
        // Only the effects that the library animates are shown; the others pass in silence.
        if (Event::FindNormalLabel(Concat(kAnimationPrefix, name)) == 0) continue;
        Unit* acting = Commands::SelectedUnit;
        // `w` is taken as a weapon of the selected unit. The order of the tests matters: the null
        // and range tests must come before the weapon is asked for its class.
        const bool cold =
            acting != nullptr && w >= 1 && w <= acting->CountWeapon() && acting->IsWeaponClassifiedAs(w, u"冷");
        if (name == u"ショッククリティカル" && cold) {
            // The second word becomes an argument of the same subroutine; shock by a weapon of
            // another class calls it without one.
            ShowAnimation(Concat(name, u" -.wav"));
        } else {
            ShowAnimation(name);
        }
    }
}

void AbsorbEffect(Unit& attacker, int w, Unit&) {
    if (IsSkipping()) return;
    // Without animations, or with the automatic choice off, absorption is just heard.
    if (!Qel::BattleAnimation || IsAutomaticChoiceOff()) {
        Sound::PlayWave(u"Charge.wav");
        return;
    }
    const Text name = attacker.WeaponNickname(w);
    const Text& weaponClass = attacker.Weapon(w).Class;
    Text colour = ElementColor(name, weaponClass);
    // BeamColor is asked when ElementColor found no colour for the weapon, so an element goes
    // before a beam.
    if (colour.empty()) BeamColor(name, weaponClass, colour);
    ShowAnimation(Concat(u"粒子集中発動 ", colour));
}

void ShieldDefenseEffect(Unit& unit) {
    if (IsAutomaticChoiceOff()) {
        ShowAnimation(u"シールド防御発動");
        return;
    }
    for (const ShieldAnimation& shield : kShieldAnimations) {
        if (unit.IsFeatureAvailable(shield.feature)) {
            ShowAnimation(shield.animation);
            return;
        }
    }
    // No listed feature was found, so the shield gets the same plain animation as with the
    // automatic choice off.
    ShowAnimation(u"シールド防御発動");
}

void NegateEffect(Unit& attacker, Unit& defender, int w, TextView weaponNickname, int damage, TextView defenceName,
                  TextView defenceData, int enCost, TextView messageSoFar, bool beQuiet) {
    // Of the damage just the sign is kept: -300 means absorbed, while 0 or 300 means merely
    // stopped.
    const Negation n{attacker,    defender,    w,      weaponNickname, damage < 0,
                     defenceName, defenceData, enCost, messageSoFar,   beQuiet};
    if (IsBeamDefence(defenceData)) {
        NegateBeam(n);
    } else {
        NegateGeneral(n);
    }
}

}  // namespace qel::Effect
