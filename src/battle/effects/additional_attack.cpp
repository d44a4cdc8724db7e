// Additional attacks: after its attack, a unit strikes the same target again with a named weapon,
// as each of its "追加攻撃" features allows.
#include "base/dice.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "battle/attack.h"
#include "battle/effects/hit_effects.h"
#include "battle/effects/strike_chain.h"
#include "data/weapon_data.h"
#include "rules/weapon_availability.h"
#include "units/unit.h"

namespace qel {
namespace {

// Lets a unit strike again after its attack. CheckAdditionalAttack walks the attacker's features;
// for each additional attack, Chance gives a percentage, AdditionalWeapon a weapon number, and a
// die decides. FireAdditional then pays the energy, announces the strike and attacks. The feature
// data is a list: word 2 names the weapon, 3 the trigger, 4 the chance, 5 the energy and 6 the
// morale needed. The caller's target pointer is updated after each strike, and the walk ends once
// either unit is no longer deployed.
constexpr TextView kAdditional = u"追加攻撃";

/// What the trigger word is matched against: the weapon just used, noted before anything strikes.
struct UsedWeapon {
    Text name;
    Text nickname;
    Text attributes;
    Text necessarySkills;
};

// Attributes without 魔 count as physical, and so do those where 魔 is joined to a blow, such as 魔武;
// 魔 alone does not.
bool IsPhysical(TextView attributes) {
    if (InStrNotNest(attributes, u"魔") == 0) return true;
    for (const TextView blow : {u"魔武", u"魔突", u"魔接", u"魔銃", u"魔実"}) {
        if (InStrNotNest(attributes, blow) > 0) return true;
    }
    return false;
}

bool NamesWeapon(const UsedWeapon& used, TextView name) {
    if (name == used.name || name == used.nickname) return true;
    for (int k = 1; k <= LLength(used.necessarySkills); ++k) {
        const TextView skill = LIndex(used.necessarySkills, k);
        // The level is cut off before comparing, so a required 格闘Lv3 answers to the trigger @格闘. A
        // skill written without a level is compared whole.
        if (skill.substr(0, skill.find(u"Lv")) == name) return true;
    }
    return false;
}

bool IsTriggered(Unit& attacker, const UsedWeapon& used, TextView trigger) {
    if (trigger == u"全") return true;
    if (trigger == u"物") return IsPhysical(used.attributes);
    if (trigger.starts_with(u"@")) return NamesWeapon(used, trigger.substr(1));
    return attacker.IsAttributeClassified(trigger, used.attributes);
}

int Chance(Unit& attacker, const UsedWeapon& used, TextView data, TextView attackMode, int dmg, int madeSoFar) {
    if (!IsTriggered(attacker, used, LIndex(data, 3))) return 0;
    if (attacker.EN() < NumberWord(LIndex(data, 5)) || CommanderMorale(attacker) < NumberWord(LIndex(data, 6)))
        return 0;
    // "連鎖不可": once per attack, and never after an additional attack.
    if (data.find(u"連鎖不可") != TextView::npos && (madeSoFar > 0 || attackMode == kAdditional)) return 0;
    if (data.find(u"命中時限定") != TextView::npos && dmg < 1) return 0;
    return FeatureChance(attacker, LIndex(data, 4));
}

/// The attacker's first weapon of that name that it can use on the target now.
int AdditionalWeapon(Unit& attacker, Unit& target, TextView name) {
    for (int j = 1; j <= attacker.CountWeapon(); ++j) {
        if (attacker.Weapon(j).Name != name) continue;
        // An unusable or out-of-range weapon does not end the search, since a later one of the
        // same name may still serve.
        if (IsWeaponAvailable(attacker, j, u"必要技能無視") && IsTargetWithinRange(attacker, j, target)) return j;
    }
    return 0;
}

void FireAdditional(Unit& attacker, int feature, int weapon, Unit& target, bool beQuiet, TextView defMode) {
    const Text data = attacker.FeatureData(feature);
    PayStrikeEN(attacker, target, NumberWord(LIndex(data, 5)));
    AnnounceStrike(attacker, {.situation = kAdditional,
                              .sub = FeatureSituation(attacker, feature),
                              .quiet = beQuiet,
                              .onlyWithoutSound = false,
                              .fallback = Concat(attacker.Nickname(), u"はさらに[", attacker.WeaponNickname(weapon),
                                                 u"]で攻撃を加えた。")});
    // Named so that it lives until the function returns and spans the attack; an unnamed temporary
    // would be gone before Attack began.
    const Battle::ChainedStrike strike;
    Attack(attacker, weapon, target, kAdditional, defMode, false);
}

}  // namespace

void CheckAdditionalAttack(Unit& attacker, int w, Unit*& target, bool beQuiet, TextView attackMode, TextView defMode,
                           int dmg) {
    if (!target || Battle::IsChainFull()) return;
    const UsedWeapon used{attacker.Weapon(w).Name, attacker.WeaponNickname(w), attacker.WeaponClass(w),
                          attacker.Weapon(w).NecessarySkill};
    int made = 0;
    for (int i = 1; i <= attacker.CountFeature(); ++i) {
        if (attacker.Feature(i) != kAdditional) continue;
        const Text data = attacker.FeatureData(i);
        const int chance = Chance(attacker, used, data, attackMode, dmg, made);
        const int weapon = AdditionalWeapon(attacker, *target, LIndex(data, 2));
        // Drawn even when the chance is 0 or no weapon was found, so each additional attack uses
        // one die here. A die equal to the chance strikes: at 30 percent, 30 strikes and 31 does
        // not.
        const int die = Dice(100);
        if (weapon == 0 || die > chance) continue;
        FireAdditional(attacker, i, weapon, *target, beQuiet, defMode);
        // The strike can leave the target in another form, and both the later features and the
        // caller must work with the current one.
        target = &target->CurrentForm();
        if (attacker.Status != UnitStatus::Deployed || target->Status != UnitStatus::Deployed) return;
        ++made;
    }
}

}  // namespace qel
