/*
 * Works out, as a percentage, how likely a hit is to be critical or to bring its special effect.
 * CriticalProbability sends normal weapons through CriticalRate and the others through EffectRate;
 * both start from RateBeforeBonuses, where a script formula can replace the attack value, the
 * defence value or their difference. The order of the later steps matters: situational bonuses
 * come first, then the conditions that can halve or cancel an effect, then guarding, the final
 * formula and the clamp. An empty optional from a helper means that the chance is ruled out, and
 * it becomes 0 instead of the usual minimum of 1.
 */
#include "rules/critical.h"

#include <algorithm>
#include <cstdint>

#include "base/general_lib.h"
#include "base/numbers.h"
#include "rules/battle_formula.h"
#include "rules/shot.h"
#include "script/expression.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

// The formula names for one kind of weapon. Passing a set of them lets RateBeforeBonuses and the
// final step serve both kinds with the same code.
struct Steps {
    const char16_t* attack;
    const char16_t* defence;
    const char16_t* rate;
    const char16_t* final;
};
constexpr Steps kCriticalSteps{u"クリティカル攻撃補正", u"クリティカル防御補正", u"クリティカル発生率",
                               u"最終クリティカル発生率"};
constexpr Steps kEffectSteps{u"特殊効果攻撃補正", u"特殊効果防御補正", u"特殊効果発生率", u"最終特殊効果発生率"};

// A side may have no pilot; technique and skill levels then count as 0 and no skill is present.
int TechniqueOf(const Pilot* pilot) { return pilot ? pilot->Technique : 0; }
double SkillOf(const Pilot* pilot, TextView skill) { return pilot ? pilot->SkillLevel(Symbol{skill}) : 0; }
bool Has(const Pilot* pilot, Symbol skill) { return pilot && pilot->IsSkillAvailable(skill); }

/// The critical and special-effect formulas give 16-bit whole numbers; a larger result is held
/// at the edge of that range rather than failing the attack.
std::optional<int> Formula16(TextView step, const FormulaValues& values) {
    // An empty result is passed on unchanged, so that the caller's value_or can fall back on the
    // built-in rule.
    const std::optional<int> result = BattleFormula(step, values);
    if (!result) return std::nullopt;
    return std::clamp(*result, INT16_MIN, INT16_MAX);
}

bool IsMinorEnemy(const Pilot* pilot) { return pilot && pilot->Name().find(u"(ザコ)") != Text::npos; }

/// Attack and defence values and their difference, each replaceable by the author's formula.
int RateBeforeBonuses(const Shot& shot, const Steps& steps, int attackValue, int defenceValue, int minorEnemyModifier) {
    Unit* a = &shot.attacker;
    Unit* t = &shot.target;
    const int critical = shot.attacker.WeaponCritical(shot.w);
    // A formula receives just the weapon's own critical value, while the fallback already has the
    // pilot's technique in it. A formula that replaces this step therefore replaces the technique
    // share as well.
    const int attack =
        Formula16(steps.attack, {.me = a, .attacker = a, .defender = t, .weapon = shot.w, .attackValue = critical})
            .value_or(attackValue);
    // Here `me` is the target, because this value belongs to the defending side; the other two
    // steps use the attacker.
    const int defence =
        Formula16(steps.defence,
                  {.me = t, .attacker = a, .defender = t, .weapon = shot.w, .minorEnemyModifier = minorEnemyModifier})
            .value_or(defenceValue);
    return Formula16(steps.rate, {.me = a,
                                  .attacker = a,
                                  .defender = t,
                                  .weapon = shot.w,
                                  .attackerModifier = attack,
                                  .defenderModifier = defence})
        .value_or(attack - defence);
}

std::optional<int> CriticalRate(const Shot& shot) {
    const bool spiritCancels = Expression::IsOptionDefined(u"スペシャルパワー使用時クリティカル無効") ||
                               Expression::IsOptionDefined(u"精神コマンド使用時クリティカル無効");
    // The empty result makes CriticalProbability return 0 before any bonus or minimum is applied.
    if (spiritCancels && shot.attacker.IsUnderSpecialPowerEffect(u"ダメージ増加")) return std::nullopt;
    const Pilot* p = shot.AttackerPilot();
    const Pilot* q = shot.TargetPilot();
    const int attack = TechniqueOf(p) + shot.attacker.WeaponCritical(shot.w);
    int h = RateBeforeBonuses(shot, kCriticalSteps, attack, TechniqueOf(q), 0);
    // Each level is worth two points, and the two sides offset each other: level 3 against level 1
    // adds 4.
    h = RoundToInt(h + 2 * SkillOf(p, u"超反応") - 2 * SkillOf(q, u"超反応"));
    if (Has(p, u"超能力")) h += 5;
    Unit& a = shot.attacker;
    // Holding several of these skills still gives a single 50. The quarter is a whole-number
    // division, so a maximum of 4999 puts the limit at 1249 HP.
    if (a.HP() <= a.MaxHP() / 4 && (Has(p, u"底力") || Has(p, u"超底力") || Has(p, u"覚悟"))) h += 50;
    return RoundToInt(h + 10 * a.SpecialPowerEffectLevel(u"クリティカル率増加"));
}

int EffectRate(const Shot& shot) {
    const Pilot* q = shot.TargetPilot();
    const bool minor = IsMinorEnemy(q);
    const int attack = shot.attacker.WeaponCritical(shot.w) + TechniqueOf(shot.AttackerPilot()) / 2;
    // Taking 30 from the defence raises the default rate by 30. The same 30 is also handed to the
    // defence formula, which would otherwise lose it by replacing this value.
    const int defence = TechniqueOf(q) / 2 - (minor ? 30 : 0);
    const int h = RateBeforeBonuses(shot, kEffectSteps, attack, defence, minor ? 30 : 0);
    return RoundToInt(h - 10 * shot.target.FeatureLevel(u"抵抗力"));
}

bool IsHelpless(const Unit& target) {
    return target.HasAnyCondition({u"行動不能", u"石化", u"凍結", u"麻痺", u"睡眠"}) ||
           target.IsUnderSpecialPowerEffect(u"行動不能");
}

/// A sealed effect works only through the target's weaknesses; a limited one only through those
/// written after its "限".
bool ReachesAWeakness(const Shot& shot, std::size_t after) {
    const Text& attributes = shot.attacker.WeaponClass(shot.w);
    const Text list = Concat(shot.target.strWeakness, shot.target.strEffective);
    for (int position = 1; position <= Length(list); ++position) {
        const TextView element = GetClassBundle(list, position);
        if (element.empty() || element == u"物" || element == u"魔") continue;
        if (!CarriesAttribute(attributes, element)) continue;
        // With npos any match is enough. Otherwise the first place where the element occurs must
        // lie after the given position: in "火限水" with `after` 1, "水" at 2 counts and "火" at 0 does
        // not.
        if (after == Text::npos || attributes.find(element) > after) return true;
    }
    return false;
}

/// The attributes that the effect brings: what its "弱" and "効" give, then the weapon's own.
Text EffectAttributes(const Text& attributes) {
    Text weak, effective;
    for (int position = 1; position <= Length(attributes); ++position) {
        const TextView element = GetClassBundle(attributes, position);
        // A single letter has nothing after it to give. From "弱火" the part "火" is collected, so
        // the attack is then judged as carrying "火" too.
        if (element.size() < 2) continue;
        if (element.front() == u'弱') weak += element.substr(1);
        if (element.front() == u'効') effective += element.substr(1);
    }
    return Concat(weak, effective, attributes);
}

/// What only an effect weapon must pass; none when the effect cannot take hold.
std::optional<int> WithEffectConditions(const Shot& shot, int b) {
    Unit& t = shot.target;
    const Pilot* q = shot.TargetPilot();
    const Text& attributes = shot.attacker.WeaponClass(shot.w);
    const bool sealed = shot.Carries(u"封");
    const bool limited = shot.Carries(u"限");
    if (sealed && !ReachesAWeakness(shot, Text::npos)) return std::nullopt;
    if (limited && !ReachesAWeakness(shot, attributes.find(u'限'))) return std::nullopt;
    if (shot.Carries(u"対")) {
        const int level = RoundToInt(shot.attacker.WeaponLevel(shot.w, u"対"));
        // The target pilot's level must be a multiple of the weapon's: at 5, a level 20 pilot is
        // affected and a level 23 pilot is not. Testing for a positive level first keeps the
        // remainder from dividing by zero, and a target without a pilot passes.
        if (level > 0 && q && q->Level() % level != 0) return std::nullopt;
    }
    const Text a = EffectAttributes(attributes);
    // The order sets precedence: a weakness adds 10 and an effective attribute leaves the rate
    // alone, and both skip the tests for absorption, immunity and resistance.
    if (Weakness(t, a)) {
        b += 10;
    } else if (!Effective(t, a)) {
        if (sealed || limited || Absorb(t, a) || Immune(t, a)) return std::nullopt;
        if (Resist(t, a)) b /= 2;
    }
    if (shot.Carries(u"視") && t.IsConditionSatisfied(u"盲目")) return std::nullopt;
    if (q) {
        if (shot.Carries(u"精") && q->Personality() == u"機械") return std::nullopt;
        if (shot.Carries(u"♂") && q->Sex() != u"男性") return std::nullopt;
        if (shot.Carries(u"♀") && q->Sex() != u"女性") return std::nullopt;
    }
    return b;
}

}  // namespace

int CriticalProbability(Unit& attacker, int w, Unit& target, TextView defenseMode) {
    const Shot shot{attacker, w, target, true};
    const bool normal = attacker.IsNormalWeapon(w);
    int b = 0;
    if (normal) {
        const auto rate = CriticalRate(shot);
        if (!rate) return 0;
        b = *rate;
    } else {
        b = EffectRate(shot);
    }
    if (attacker.IsFeatureAvailable(u"ステルス") && !attacker.IsConditionSatisfied(u"ステルス無効") &&
        !target.IsFeatureAvailable(u"ステルス無効化") && shot.Carries(u"忍")) {
        b += 10;
    }
    if (IsHelpless(target)) b += 10;
    // This has to follow the bonuses above, so that resistance halves them as well. A rate of 31
    // plus 10 for a helpless target becomes 20 when resisted, and 10 if the target also guards.
    if (!normal) {
        const auto passed = WithEffectConditions(shot, b);
        if (!passed) return 0;
        b = *passed;
    }
    if (defenseMode == u"防御") b /= 2;
    const Steps& steps = normal ? kCriticalSteps : kEffectSteps;
    b = Formula16(steps.final,
                  {.me = &attacker, .attacker = &attacker, .defender = &target, .weapon = w, .lastValue = b})
            .value_or(b);
    // A rate that fell to zero or below still ends as 1, so a result of 0 comes solely from the
    // early returns. CanCounterAttack relies on this when it tests for more than 0.
    return std::clamp(b, 1, 100);
}

}  // namespace qel
