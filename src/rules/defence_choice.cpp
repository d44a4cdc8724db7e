/*
 * Decides how an attacked unit reacts and whether it has any weapon to counter with. SelectDefense
 * first settles the cases that conditions or the weapon force, then has Weigh estimate both blows,
 * ConsidersDefending compare them and DefendOrEvade choose the reaction. Returning kTakeIt means
 * that the unit neither defends nor evades, which is also the answer when countering looks better.
 * CanCounterAttack stands apart and goes through the unit's weapons until one would have an
 * effect.
 */
#include "rules/defence_choice.h"

#include <algorithm>
#include <cstdint>

#include "rules/critical.h"
#include "rules/damage.h"
#include "rules/expected_damage.h"
#include "rules/hit_probability.h"
#include "rules/shot.h"
#include "rules/support_attack.h"
#include "rules/weapon_availability.h"
#include "script/expression.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

constexpr TextView kDefend = u"防御";
constexpr TextView kEvade = u"回避";
constexpr TextView kTakeIt = u"";

bool Carries(const Unit& unit, int w, TextView attribute) { return unit.IsWeaponClassifiedAs(w, attribute); }

/// A decoy that has not been used up takes the blow.
bool HasWorkingDummy(const Unit& unit) { return unit.FeatureLevel(u"ダミー") > unit.ConditionLevel(u"ダミー破壊"); }

/// An enemy weighs its reaction only in scenarios that allow it, and only with a named pilot who
/// reads the battle well.
bool WeighsItsReaction(Unit& defender) {
    if (defender.Party() == Side::Ally) return true;
    if (!Expression::IsOptionDefined(u"敵ユニット防御使用")) return false;
    const Pilot* pilot = CommanderOf(defender);
    return pilot && !Contains(pilot->Name(), u"(ザコ)") && pilot->TacticalTechnique() >= 160;
}

/// What the attacker's blow and the defender's counter are expected to bring.
struct Exchange {
    std::int64_t blow = 0;     // a
    std::int64_t landing = 0;  // g: the blow's hit chance, 0 when something else takes it
    std::int64_t counter = 0;  // h
    std::int64_t answer = 0;   // l: the counter's hit chance
};

Exchange Weigh(Unit& attacker, int weapon, Unit& defender, int counterWeapon) {
    Exchange e;
    e.blow = ExpDamage(attacker, weapon, defender, true);
    e.landing = std::min(HitProbability(attacker, weapon, defender, true), 100);
    // A decoy or a supporting guard takes the blow, so the defender expects no loss and `taken`
    // becomes 0 later. That makes countering more attractive.
    if (HasWorkingDummy(defender) || LookForSupportGuard(defender, attacker, weapon) != nullptr) e.landing = 0;
    if (counterWeapon > 0) {
        e.counter = ExpDamage(defender, counterWeapon, attacker, true);
        e.answer = std::min(HitProbability(defender, counterWeapon, attacker, true), 100);
        if (HasWorkingDummy(attacker)) e.answer = 0;
    }
    return e;
}

/// Whether defending or evading beats countering.
bool ConsidersDefending(Unit& attacker, int weapon, Unit& defender, int counterWeapon, const Exchange& e) {
    if (counterWeapon <= 0) return true;
    const std::int64_t attackerHP = attacker.HP();
    // Both products are damage times percent, so they compare with each other but not with HP. The
    // wide type leaves room for them and for the doubling below.
    const std::int64_t given = e.counter * e.answer;
    const std::int64_t taken = e.blow * e.landing;
    bool worth;
    bool fair;
    if (defender.Party() != Side::Ally) {
        // Units outside the Ally side need a clearer disadvantage before they give up a counter.
        // With 40000 given and 60000 taken, an Ally unit finds defending worthwhile, while the
        // others do not, since half of the loss is 30000.
        worth = given < taken / 2 && e.counter < attackerHP;
        fair = given < taken;
    } else {
        worth = given < taken && e.counter < attackerHP;
        fair = given < 2 * taken;
    }
    // Against an attacker with this power the looser comparison is enough, provided the counter
    // would not destroy it.
    if (attacker.IsUnderSpecialPowerEffect(u"ダメージ増加")) worth = worth || (e.counter < attackerHP && fair);

    // A blow that would destroy the defender counts as a reason by itself once its hit chance
    // exceeds 10, however good the counter is.
    bool consider = (e.blow >= defender.HP() && e.landing > 10) || worth;
    if (!Carries(defender, counterWeapon, u"後")) {
        const bool firstStrike = Carries(defender, counterWeapon, u"先") || Carries(attacker, weapon, u"後") ||
                                 defender.UsedCounterAttack < MaxCounterAttack(defender);
        // Overrides even the danger of destruction: a counter that comes first, is likely to land
        // and destroys the attacker removes the blow altogether.
        if (firstStrike && e.counter >= attackerHP && e.answer > 70) consider = false;
    }
    return consider;
}

TextView DefendOrEvade(int weapon, Unit& attacker, Unit& defender, const Exchange& e) {
    const std::int64_t hp = defender.HP();
    const bool canDefend = !defender.IsFeatureAvailable(u"防御不可");
    const bool canEvade = !defender.IsConditionSatisfied(u"移動不能") && !defender.IsFeatureAvailable(u"回避不可");
    // Defending does not help against a weapon that kills outright.
    const bool defenceHelps = canDefend && !Carries(attacker, weapon, u"殺");
    // Defending is expected to halve the blow, so it goes first where that decides survival: with
    // 1000 HP, a blow of 1500 becomes 750. Otherwise a hit chance below 50 favours evading.
    if (e.blow > hp && e.blow / 2 < hp && defenceHelps) return kDefend;
    if (e.landing < 50 && canEvade) return kEvade;
    if (e.blow / 2 < hp && defenceHelps) return kDefend;
    if (canEvade) return kEvade;
    // Reached when evading is impossible and defending is not expected to save the unit; it still
    // defends if it can.
    if (canDefend) return kDefend;
    return kTakeIt;
}

}  // namespace

TextView SelectDefense(Unit& attacker, int weapon, Unit& defender, int counterWeapon) {
    // The order of these tests is their priority: this weapon attribute outranks every condition,
    // and a dancing unit evades even if it is also berserk.
    if (Carries(attacker, weapon, u"Ｍ")) return kTakeIt;
    if (defender.IsConditionSatisfied(u"踊り")) return kEvade;
    if (defender.IsConditionSatisfied(u"狂戦士") || defender.IsUnderSpecialPowerEffect(u"無防備")) return kTakeIt;
    if (!WeighsItsReaction(defender)) return kTakeIt;
    // A unit with no actions does not weigh a counter; it defends while charging or exhausted and
    // otherwise takes the blow.
    if (defender.MaxAction() == 0) {
        return defender.IsConditionSatisfied(u"チャージ") || defender.IsConditionSatisfied(u"消耗") ? kDefend : kTakeIt;
    }
    const Exchange e = Weigh(attacker, weapon, defender, counterWeapon);
    if (!ConsidersDefending(attacker, weapon, defender, counterWeapon, e)) return kTakeIt;
    return DefendOrEvade(weapon, attacker, defender, e);
}

bool CanCounterAttack(Unit& unit, Unit& attacker) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (!IsWeaponAvailable(unit, w, u"移動前")) continue;
        if (Carries(unit, w, u"Ｍ") || Carries(unit, w, u"合")) continue;
        if (!IsTargetWithinRange(unit, w, attacker)) continue;
        // Absorbed damage is negative and does not count as an effect. A weapon that does no
        // damage can still qualify below, as long as its special effect is not ruled out.
        if (Damage(unit, w, attacker, true) > 0) return true;
        if (!unit.IsNormalWeapon(w) && CriticalProbability(unit, w, attacker) > 0) return true;
    }
    return false;
}

}  // namespace qel::COM
