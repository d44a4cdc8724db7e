// The items a unit has equipped, and the rules of its slots and classes.
#pragma once

#include <vector>

#include "base/text.h"
#include "units/name_or_position.h"

namespace qel {

class Unit;
class Item;

/// The part of a unit that holds its items. Inside Unit members the type is written `class Item`,
/// because the member function Item() hides it.
class UnitItems {
public:
    int CountItem() const { return static_cast<int>(items_.size()); }
    /// By ID or 1-based position, else the first equipped item of that name; null when none.
    class Item* Item(NameOrPosition index) const;
    bool IsEquiped(TextView itemName) const;
    /// Slots for 強化パーツ and アイテム items.
    int MaxItemNum() const;
    /// Room of an equipment part.
    int ItemSlotSize(TextView part) const;
    /// Word lists of the weapon and armour classes the unit may equip.
    Text WeaponProficiency() const;
    Text ArmorProficiency() const;
    bool IsAbleToEquip(const class Item& item) const;
    /// Adds without the part rules and without recomputing: for form changes and save readers.
    void AddItem0(class Item& item);
    /// Equips with the part rules, taking off what no longer fits, and recomputes the unit.
    void AddItem(class Item& item, bool withoutRefresh = false);
    /// Takes the item off and recomputes the unit.
    void DeleteItem(NameOrPosition index, bool withoutRefresh = false);

    /// The equipped items in order, for walks.
    const std::vector<class Item*>& Items() const { return items_; }
    std::vector<class Item*>& MutableItems() { return items_; }

private:
    Unit& AsUnit();
    const Unit& AsUnit() const;

    std::vector<class Item*> items_;
};

/// The activated item whose weapons reach position `w` of the unit's weapon list, counted in the
/// order the list is built; null when the weapon does not come from an item. Found by position, so
/// that of two items of one definition the one that fired is the one used up.
Item* ItemOfWeapon(Unit& unit, int w);

}  // namespace qel
