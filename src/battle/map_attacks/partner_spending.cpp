/*
 * Makes each partner of a combination weapon pay for it and then bear its after-effects. A partner
 * with a weapon of the same name is charged through UseWeapon, and that weapon's attributes decide
 * what follows; any other pays through PayUsersCosts, and the user's weapon decides. Payment has
 * to come before PartnerAfterEffects, because the fatal-loss case there reads the HP that the
 * payment left.
 */
#include "battle/map_attacks/partner_spending.h"

#include <algorithm>

#include "base/lists.h"
#include "base/numbers.h"
#include "battle/forms_after_use.h"
#include "data/weapon_data.h"
#include "rules/form_fit.h"
#include "rules/plana_spending.h"
#include "rules/weapon_availability.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {
namespace {

// Weapon numbers start at 1, so 0 can mean "not found" and reads as false in the caller. Of
// several weapons with the same name the first wins.
int FindWeapon(const Unit& unit, TextView name) {
    for (int j = 1; j <= unit.CountWeapon(); ++j) {
        if (unit.Weapon(j).Name == name) return j;
    }
    return 0;
}

/// A partner without the weapon pays what the user's costs would be.
void PayUsersCosts(Unit& partner, const Unit& user, int w) {
    const auto has = [&](TextView attribute) { return user.IsWeaponClassifiedAs(w, attribute); };
    if (user.Weapon(w).ENConsumption > 0) partner.SetEN(partner.EN() - user.WeaponENConsumption(w));
    if (has(u"消")) partner.AddCondition(u"消耗", 1);
    if (has(u"Ｃ") && partner.IsConditionSatisfied(u"チャージ完了")) partner.DeleteCondition(u"チャージ完了");
    if (has(u"気")) partner.IncreaseMorale(RoundToInt(-5 * user.WeaponLevel(w, u"気")));
    // A weapon with both attributes charges only for "霊".
    if (has(u"霊")) {
        SpendPlana(partner, RoundToInt(5 * user.WeaponLevel(w, u"霊")));
    } else if (has(u"プ")) {
        SpendPlana(partner, RoundToInt(5 * user.WeaponLevel(w, u"プ")));
    }
    if (has(u"失")) {
        // The division by 10 is an integer one after the rounding: 3456 maximum HP at level 1
        // loses 345.
        const int loss = RoundToInt(partner.MaxHP() * user.WeaponLevel(w, u"失")) / 10;
        partner.SetHP(std::max(partner.HP() - loss, 0));
    }
}

/// Self-destruction, a fatal loss of HP or a change of form, by the attributes of `source`'s
/// weapon `w`.
void PartnerAfterEffects(Unit& partner, const Unit& source, int w, TextView name, bool byTechnique) {
    // At most one effect applies, in this order. A "失" weapon that leaves the partner some HP can
    // still go on to the change of form.
    if (source.IsWeaponClassifiedAs(w, u"自")) {
        if (!SeparateBrokenParts(partner)) partner.Die();
    } else if (source.IsWeaponClassifiedAs(w, u"失") && partner.HP() == 0) {
        partner.Die();
    } else if (source.IsWeaponClassifiedAs(w, u"変")) {
        ChangeFormAfterUse(partner, name, byTechnique);
    }
}

}  // namespace

void ChargeWeaponPartners(Unit& user, int w, TextView name, const std::vector<Unit*>& partners) {
    for (Unit* each : partners) {
        if (!each) continue;
        Unit& partner = each->CurrentForm();
        if (const int own = FindWeapon(partner, name)) {
            UseWeapon(partner, own);
            PartnerAfterEffects(partner, partner, own, name, true);
        } else {
            PayUsersCosts(partner, user, w);
            PartnerAfterEffects(partner, user, w, name, false);
        }
    }
}

}  // namespace qel
