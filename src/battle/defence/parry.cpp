// Stopping an attack that has hit: shooting it down, blocking it, catching it and striking back,
// parrying it with a melee weapon, or throwing it back at the attacker. The first that works ends
// the check; a counter technique and a reflection strike again from inside the attack.
#include <algorithm>

#include "base/dice.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/attack.h"
#include "battle/defence/defence_common.h"
#include "battle/defence/defence_options.h"
#include "battle/defence/defence_showing.h"
#include "battle/defence/defence_steps.h"
#include "battle/defence/defences.h"
#include "battle/show_situation.h"
#include "battle_fx/effect.h"
#include "battle_fx/unit_animations.h"
#include "data/weapon_data.h"
#include "platform/clock.h"
#include "rules/shot.h"
#include "rules/weapon_availability.h"
#include "shell/message_text.h"
#include "shell/sound.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

/// Skill levels are measured against these dice.
constexpr int kInterceptionDie = 16;
constexpr int kParryDie = 32;

bool Carries(const DefenceCase& hit, TextView attribute) { return hit.attacker.IsWeaponClassifiedAs(hit.w, attribute); }

/// A close-quarters weapon or a solid one: caught with a clash of metal, not a beam's hiss.
void PlayCatchSound(const DefenceCase& hit) {
    const bool solid = Carries(hit, u"武") || Carries(hit, u"突") || Carries(hit, u"接") || Carries(hit, u"実");
    Sound::PlayWave(solid ? u"Sword.wav" : u"BeamCoat.wav");
}

/// The defender stopped the attack with the feature or weapon `shownWith`; the attacker's own
/// animation for that comes first, then the defender's.
bool PlayStopAnimation(const DefenceCase& hit, TextView word, TextView shownWith) {
    if (PlayOwnShow(hit.attacker, Situation(hit.attacker.WeaponNickname(hit.w), word)) != OwnShow::None) return true;
    return PlayOwnShow(hit.defender, word, shownWith) != OwnShow::None;
}

/// Before a stop that shows only what no line has sounded already.
void SayStopLine(const DefenceCase& hit, TextView word, TextView name) {
    if (hit.beQuiet) {
        Sound::IsWavePlayed = false;
    } else {
        SayDefenceLine(hit.defender, word, name);
    }
}

void NarrateStop(const DefenceCase& hit, TextView with, TextView ending) {
    GUI::DisplaySysMessage(
        Concat(hit.defender.Nickname(), u"は[", with, u"]で[", hit.attacker.WeaponNickname(hit.w), ending));
}

/// A weapon that lasts ("永") loses a round when it is stopped, and so does the map attack it is
/// part of.
void StopLastingWeapon(const DefenceCase& hit) {
    Unit& attacker = hit.attacker;
    if (!Carries(hit, u"永") || attacker.Weapon(hit.w).Bullet <= 0) return;
    attacker.SetBullet(hit.w, attacker.Bullet(hit.w) - 1);
    attacker.SyncBullet();
    attacker.IsMapAttackStopped = true;
}

// Interception.

/// The name of the melee weapon the defender would parry with before shooting anything down.
Text ReadyMeleeWeapon(Unit& defender) {
    if (defender.IsFeatureAvailable(u"格闘武器")) return defender.FeatureData(u"格闘武器");
    for (int i = 1; i <= defender.CountWeapon(); ++i) {
        if (defender.IsWeaponClassifiedAs(i, u"武") && IsWeaponAvailable(defender, i, u"移動前")) {
            return defender.WeaponNickname(i);
        }
    }
    return {};
}

/// A light, quick weapon with ammunition or energy to spare.
bool IsAutomaticInterceptor(Unit& defender, int i) {
    const WeaponData& weapon = defender.Weapon(i);
    if (!IsWeaponAvailable(defender, i, u"移動後")) return false;
    if (!defender.IsWeaponClassifiedAs(i, u"移動後攻撃可") || !defender.IsWeaponClassifiedAs(i, u"射撃系"))
        return false;
    if (weapon.Bullet < 10 && !(weapon.Bullet <= 0 && weapon.ENConsumption <= 5)) return false;
    return MoraleOf(defender) >= weapon.NecessaryMorale;
}

/// The weapon that shoots the attack down; 0 when there is none.
int Interceptor(Unit& defender) {
    int chosen = 0;
    bool automatic = true;
    if (defender.IsFeatureAvailable(u"迎撃武器")) {
        const TextView named = defender.FeatureData(u"迎撃武器");
        int found = 0;
        for (int i = 1; i <= defender.CountWeapon() && found == 0; ++i) {
            if (defender.Weapon(i).Name == named) found = i;
        }
        // A named weapon the unit lacks rules interception out; one it cannot use now does not.
        if (found == 0) return 0;
        if (IsWeaponAvailable(defender, found, u"移動前")) {
            chosen = found;
            automatic = false;
        }
    }
    if (automatic) {
        for (int i = 1; i <= defender.CountWeapon() && chosen == 0; ++i) {
            if (IsAutomaticInterceptor(defender, i)) chosen = i;
        }
    }
    if (chosen != 0 && !IsWeaponAvailable(defender, chosen, u"ステータス")) return 0;
    return chosen;
}

void ShowInterception(const DefenceCase& hit, int interceptor) {
    Unit& defender = hit.defender;
    const Text interceptorName = defender.Weapon(interceptor).Name;
    SayStopLine(hit, u"迎撃", interceptorName);
    if (!Sound::IsWavePlayed) {
        if (PlayStopAnimation(hit, u"迎撃", {})) {
            // The unit's own animation shows the interception.
        } else if (IsSpecialEffectDefined(defender, interceptorName)) {
            SpecialEffect(defender, interceptorName);
        } else {
            Effect::AttackEffect(defender, interceptor);
        }
    }
    NarrateStop(hit, defender.WeaponNickname(interceptor), u"]を阻止した。");
}

bool Intercepts(const DefenceCase& hit) {
    Unit& defender = hit.defender;
    const double skill = defender.SkillLevel(u"迎撃", 1);
    const Text melee = ReadyMeleeWeapon(defender);
    const double parry = MainPilotSkillLevel(defender, u"切り払い");
    if (!Carries(hit, u"実")) return false;
    if (!(skill > parry || (skill > 0 && melee.empty()))) return false;

    const int interceptor = Interceptor(defender);
    const int roll = Dice(kInterceptionDie);
    if (interceptor == 0 || (skill < roll && !IsUnderSpecialDefence(defender))) return false;

    ShowInterception(hit, interceptor);
    StopLastingWeapon(hit);
    UseWeapon(defender, interceptor);
    return true;
}

// Blocks, counter techniques and reflections: features with a chance, a cost and options, that
// stop hits up to a limit of damage.

struct StoppingFeature {
    Symbol name;
    int attributesWord;
    int chanceWord;
    int costWord;
    int moraleWord;
    int firstOption;
};

constexpr StoppingFeature kBlock{u"阻止", 2, 3, 4, 5, 6};
constexpr StoppingFeature kCounter{u"当て身技", 3, 4, 5, 6, 7};
constexpr StoppingFeature kReflection{u"反射", 2, 3, 4, 5, 6};

/// One feature weighed: its chance after the options, and the damage it can take.
struct StoppingOdds {
    int chance;
    double damageLimit;
};

StoppingOdds WeighStopping(const DefenceCase& hit, const StoppingFeature& kind, int feature, TextView name, Text& msg) {
    Unit& defender = hit.defender;
    const TextView data = defender.FeatureData(feature);
    const double level = defender.FeatureLevel(feature);
    const bool able = Covers(defender, LIndex(data, kind.attributesWord), hit.attacker, hit.w) &&
                      defender.EN() >= DataNumber(data, kind.costWord) &&
                      MoraleOf(defender) >= DataNumber(data, kind.moraleWord);
    int chance = 0;
    if (able) {
        if (IsUnderSpecialDefence(defender)) {
            chance = 100;
        } else {
            chance = ChanceWordValue(defender, LIndex(data, kind.chanceWord));
            // A reflected attack comes back only half as readily.
            if (kind.name == kReflection.name && hit.attackMode == u"反射") chance /= 2;
        }
    }
    const DefenceOptionQuery query{hit.attacker, hit.w, defender,         hit.tx, hit.ty, hit.defMode,
                                   kind.name,    data,  kind.firstOption, name,   msg};
    // Without a level a stopping feature takes any damage.
    const DefenceOptionResult options = ReadDefenceOptions(query, level == 1 ? 10000 : level, chance == 0);
    if (options.off) chance = 0;
    return {chance, 500 * options.limitLevel + options.bonus};
}

/// `panelMode` is the attack mode when the panels follow it, else empty: both units are shown.
void PayForStop(const DefenceCase& hit, TextView data, const StoppingFeature& kind, TextView panelMode) {
    const int cost = DataNumber(data, kind.costWord);
    if (cost == 0) return;
    SpendEN(hit.defender, cost);
    RefreshPanels(hit.attacker, hit.defender, panelMode);
}

bool Blocks(const DefenceCase& hit, int dmg, Text& msg) {
    Unit& defender = hit.defender;
    for (int i = 1; i <= defender.CountFeature(); ++i) {
        if (defender.Feature(i) != kBlock.name.text()) continue;
        const Text name = defender.FeatureName0(i);
        const StoppingOdds odds = WeighStopping(hit, kBlock, i, name, msg);
        if (odds.chance < Dice(100) || dmg > odds.damageLimit) continue;

        PayForStop(hit, defender.FeatureData(i), kBlock, hit.attackMode);
        if (!hit.beQuiet) SayDefenceLine(defender, u"阻止", name);
        PlayStopAnimation(hit, u"阻止", name);
        if (!NarrateOwn(defender, u"阻止", name)) NarrateStop(hit, name, u"]を防いだ。");
        return true;
    }
    return false;
}

/// The weapon the counter technique strikes back with; 0 when the defender cannot use it.
int CounterWeapon(Unit& defender, TextView weaponName) {
    for (int i = 1; i <= defender.CountWeapon(); ++i) {
        if (defender.Weapon(i).Name != weaponName) continue;
        return IsWeaponAvailable(defender, i, u"必要技能無視") ? i : 0;
    }
    return 0;
}

void ShowCatch(const DefenceCase& hit, TextView word, TextView name, TextView automaticAnimation) {
    SayStopLine(hit, word, name);
    if (Sound::IsWavePlayed || PlayStopAnimation(hit, word, name)) return;
    if (Qel::BattleAnimation) {
        Effect::ShowAnimation(automaticAnimation);
    } else {
        PlayCatchSound(hit);
    }
}

bool CountersWithTechnique(const DefenceCase& hit, int dmg, Text& msg, Unit*& target) {
    // No counter to a reflection or to another counter.
    if (hit.attackMode == u"反射" || hit.attackMode == u"当て身技") return false;
    Unit& defender = hit.defender;
    for (int i = 1; i <= defender.CountFeature(); ++i) {
        if (defender.Feature(i) != kCounter.name.text()) continue;
        Text name = defender.FeatureName0(i);
        if (name.empty()) name = kCounter.name.text();
        const Text data = defender.FeatureData(i);
        const StoppingOdds odds = WeighStopping(hit, kCounter, i, name, msg);
        const int weapon = CounterWeapon(defender, LIndex(data, 2));
        const int roll = Dice(100);
        if (weapon == 0 || odds.chance < roll || dmg > odds.damageLimit) continue;

        PayForStop(hit, data, kCounter, {});
        ShowCatch(hit, u"当て身技", name, u"打突命中");
        if (!NarrateOwn(defender, u"当て身技", name)) NarrateStop(hit, name, u"]を受け止めた。");
        Attack(defender, weapon, hit.attacker, u"当て身技", {}, false);
        target = &defender.CurrentForm();
        return true;
    }
    return false;
}

Text ReflectionName(Unit& defender, int feature) {
    Text name = defender.FeatureName0(feature);
    if (name.empty()) name = ShownFeatureName(defender, u"バリアシールド", false);
    if (name.empty()) name = kReflection.name.text();
    return name;
}

bool Reflects(const DefenceCase& hit, int dmg, Text& msg) {
    if (hit.attackMode == u"当て身技") return false;
    Unit& defender = hit.defender;
    for (int i = 1; i <= defender.CountFeature(); ++i) {
        if (defender.Feature(i) != kReflection.name.text()) continue;
        const Text name = ReflectionName(defender, i);
        const StoppingOdds odds = WeighStopping(hit, kReflection, i, name, msg);
        if (odds.chance < Dice(100) || dmg > odds.damageLimit) continue;

        PayForStop(hit, defender.FeatureData(i), kReflection, {});
        ShowCatch(hit, u"反射", name, name == u"反射" ? Text{u"反射発動"} : Concat(u"反射発動 - ", name));
        if (!NarrateOwn(defender, u"反射", name)) {
            const Text weapon = hit.attacker.WeaponNickname(hit.w);
            GUI::DisplaySysMessage(
                name == u"反射" ? Concat(defender.Nickname(), u"は[", weapon, u"]を弾き返した。")
                                : Concat(defender.Nickname(), u"は[", name, u"]で[", weapon, u"]を弾き返した。"));
        }
        // A reflection is not thrown back again, and a map weapon strikes nobody in return.
        if (hit.attackMode != u"反射" && !Carries(hit, u"Ｍ")) {
            Attack(hit.attacker, hit.w, hit.attacker, u"反射", {}, false);
        }
        return true;
    }
    return false;
}

// Parrying with a melee weapon.

/// The melee weapon the pilot parries with; empty when it has none it can wield.
Text ParryWeapon(Unit& defender) {
    if (defender.IsFeatureAvailable(u"格闘武器")) return defender.FeatureData(u"格闘武器");
    const int morale = MoraleOf(defender);
    for (int i = 1; i <= defender.CountWeapon(); ++i) {
        if (!defender.IsWeaponClassifiedAs(i, u"武") || defender.IsWeaponClassifiedAs(i, u"合")) continue;
        if (!defender.IsWeaponMastered(i) || defender.IsDisabled(defender.Weapon(i).Name)) continue;
        if (morale >= defender.Weapon(i).NecessaryMorale) return defender.WeaponNickname(i);
    }
    return {};
}

enum class ParryKind { None, KnockDown, Deflect, Catch };

ParryKind KindOfParry(const DefenceCase& hit) {
    if (Carries(hit, u"実")) return ParryKind::KnockDown;
    if (Carries(hit, u"接")) return ParryKind::None;
    if (Carries(hit, u"突")) return ParryKind::Deflect;
    if (Carries(hit, u"武")) return ParryKind::Catch;
    return ParryKind::None;
}

/// A weapon guided by the attacker's senses is harder to knock down for a pilot who senses less;
/// sharper senses give no bonus.
int SenseCorrection(const DefenceCase& hit) {
    if (!Carries(hit, u"サ")) return 0;
    const double own =
        RoundToInt(MainPilotSkillLevel(hit.defender, u"超感覚") + MainPilotSkillLevel(hit.defender, u"知覚強化"));
    const int correction =
        RoundToInt(own - MainPilotSkillLevel(hit.attacker, u"超感覚") - MainPilotSkillLevel(hit.attacker, u"知覚強化"));
    return std::min(correction, 0);
}

int ParryChance(const DefenceCase& hit, ParryKind kind, double skill) {
    if (IsUnderSpecialDefence(hit.defender)) return kParryDie;
    if (kind == ParryKind::KnockDown) return RoundToInt(SenseCorrection(hit) + 2 * skill);
    return RoundToInt(2 * skill - MainPilotSkillLevel(hit.attacker, u"切り払い"));
}

void ShowParry(const DefenceCase& hit, ParryKind kind, TextView weaponName) {
    SayStopLine(hit, u"切り払い", weaponName);
    if (!Sound::IsWavePlayed && !PlayStopAnimation(hit, u"切り払い", weaponName)) {
        if (kind == ParryKind::KnockDown) {
            Effect::ParryEffect(hit.attacker, hit.w, hit.defender);
        } else {
            Effect::DodgeEffect(hit.attacker, hit.w);
            Sleep(190);
            Sound::PlayWave(u"Sword.wav");
        }
    }
    const TextView ending = kind == ParryKind::KnockDown ? u"]を叩き落とした。"
                            : kind == ParryKind::Deflect ? u"]を受け流した。"
                                                         : u"]を受けとめた。";
    NarrateStop(hit, weaponName, ending);
}

bool Parries(const DefenceCase& hit) {
    const Text weaponName = ParryWeapon(hit.defender);
    const double skill = MainPilotSkillLevel(hit.defender, u"切り払い");
    if (skill <= 0 || weaponName.empty()) return false;
    const ParryKind kind = KindOfParry(hit);
    if (kind == ParryKind::None) return false;
    if (ParryChance(hit, kind, skill) < Dice(kParryDie)) return false;

    ShowParry(hit, kind, weaponName);
    StopLastingWeapon(hit);
    return true;
}

}  // namespace

bool CheckParryFeature(Unit& attacker, int w, Unit*& target, int tx, int ty, TextView attackMode, TextView defMode,
                       int dmg, Text& msg, bool beQuiet) {
    if (!MayDodgeOrParry(attacker, *target)) return false;
    const DefenceCase hit{attacker, w, *target, tx, ty, attackMode, defMode, beQuiet};
    if (Intercepts(hit)) return true;
    const bool throughDefences = GoesThroughDefences(attacker, w);
    if (!throughDefences && Blocks(hit, dmg, msg)) return true;
    if (!throughDefences && !attacker.IsWeaponClassifiedAs(w, u"Ｍ") && CountersWithTechnique(hit, dmg, msg, target)) {
        return true;
    }
    if (Parries(hit)) return true;
    return !throughDefences && Reflects(hit, dmg, msg);
}

}  // namespace qel
