/*
 * Takes the costs of one ability use from its unit without asking whether they can be met, so
 * IsAbilityAvailable belongs before it, and the formulas of both must stay alike. SpendUse handles
 * counted uses, where an attribute links the stock of one ability to that of others.
 */
#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "data/weapon_data.h"
#include "rules/availability.h"
#include "rules/plana_spending.h"
#include "rules/power_seals.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

bool Carries(const Unit& unit, int a, TextView attribute) { return unit.IsAbilityClassifiedAs(a, attribute); }

/// A volley of uses ("斉") empties its companions in step with it.
void SpendUse(Unit& unit, int a) {
    unit.SetStock(a, unit.Stock(a) - 1);
    const bool volley = Carries(unit, a, u"斉");
    const int left = unit.Stock(a);
    const int max = unit.MaxStock(a);
    for (int i = 1; i <= unit.CountAbility(); ++i) {
        // A volley ability lowers all the others; any other ability lowers only those with 斉.
        if (!volley && !Carries(unit, i, u"斉")) continue;
        // Stocks follow in proportion and are never raised: going from 4 to 3 of 4 takes 8 of 8
        // down to 6, while 5 of 8 stays 5.
        unit.SetStock(i, std::min(MulDiv(unit.MaxStock(i), left, max), unit.Stock(i)));
    }
    unit.SyncBullet();
}

}  // namespace

void UseAbility(Unit& unit, int a) {
    const AbilityData& ability = unit.Ability(a);
    if (ability.ENConsumption > 0) unit.SetEN(unit.EN() - unit.AbilityENConsumption(a));
    if (ability.Stock > 0) SpendUse(unit, a);
    if (Carries(unit, a, u"消")) unit.AddCondition(u"消耗", 1);
    if (Carries(unit, a, u"尽")) unit.SetEN(0);
    if (Carries(unit, a, u"Ｃ") && unit.IsConditionSatisfied(u"チャージ完了")) unit.DeleteCondition(u"チャージ完了");
    // The level is how long the charge lasts, under the name that IsCharging looks for.
    if (unit.AbilityLevel(a, u"Ａ") > 0) {
        unit.AddCondition(ChargingCondition(unit.AbilityNickname(a)), RoundToInt(unit.AbilityLevel(a, u"Ａ")));
    }
    if (Carries(unit, a, u"気")) unit.IncreaseMorale(RoundToInt(-5 * unit.AbilityLevel(a, u"気")));
    // The 霊力 left is rounded, not the cost.
    if (Carries(unit, a, u"霊")) {
        SpendPlana(unit, 5 * unit.AbilityLevel(a, u"霊"));
    } else if (Carries(unit, a, u"プ")) {
        SpendPlana(unit, 5 * unit.AbilityLevel(a, u"プ"));
    }
    if (unit.Party() == Side::Ally && Carries(unit, a, u"銭")) {
        const int level = std::max(RoundToInt(unit.AbilityLevel(a, u"銭")), 1);
        Qel::IncrMoney(-static_cast<std::int64_t>(MulDiv(level, unit.Value(), 10)));
    }
    if (Carries(unit, a, u"失")) {
        // Rounded first, then divided with the remainder dropped: 3456 maximum HP at level 2 loses
        // 691.
        const int loss = RoundToInt(unit.MaxHP() * unit.AbilityLevel(a, u"失")) / 10;
        unit.SetHP(std::max(unit.HP() - loss, 0));
    }
}

}  // namespace qel
