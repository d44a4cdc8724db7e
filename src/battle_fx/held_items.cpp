/*
 * Goes through the unit's items in order and derives a weapon type from the first active one in a
 * fitting place.
 */
#include "battle_fx/held_items.h"

#include "battle_fx/weapon_classes.h"
#include "units/item.h"
#include "units/unit.h"

namespace qel::Effect {

Text HeldItemType(Unit& unit) {
    for (int i = 1; i <= unit.CountItem(); ++i) {
        const Item* item = unit.Items()[static_cast<std::size_t>(i - 1)];
        if (item == nullptr || !item->Activated) continue;
        if (!IsOneOf(item->Part(), {u"両手", u"片手", u"武器"})) continue;
        Text type = WeaponType(item->Nickname(), u"");
        if (type.empty()) type = WeaponType(item->Class0(), u"");
        // Returned even when empty; later items are not tried.
        return type;
    }
    return {};
}

}  // namespace qel::Effect
