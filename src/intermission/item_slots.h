// The equipment slots of a unit as the item exchange shows them, and the rules that decide which
// items may leave a unit.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {
class Unit;
class Item;
}  // namespace qel

namespace qel::InterMission {

/// One slot: its kind, and the item that sits in it or covers it from the slot above.
struct ItemSlot {
    Text kind;
    Item* item = nullptr;
    /// The slot is taken by `item`, which sits in an earlier slot.
    bool covered = false;
};

/// The scenario, the item's class or a curse keeps the item on its unit.
bool IsFixedItem(const Item& item);
bool IsCursedItem(const Item& item);
/// Items that exist only for the rules; no list shows them.
bool IsHiddenItem(const Item& item);
/// Hands and shoulders have slots of their own names.
bool IsHandPart(TextView part);
bool IsShoulderPart(TextView part);
/// 強化パーツ and アイテム share their slots.
bool IsItemPart(TextView part);

/// The unit's slots with its items placed in them; a part word keeps only the slots that fit it.
std::vector<ItemSlot> UnitSlots(Unit& unit, TextView part);

/// How much of a slot kind is left for new items once the fixed ones have taken theirs.
struct SlotRoom {
    bool rightHand = true;
    bool leftHand = true;
    int size = 0;
};
SlotRoom RoomFor(Unit& unit, TextView kind);
/// An item of `part` fits the room left for `kind`.
bool FitsRoom(Unit& unit, TextView kind, const SlotRoom& room, TextView part, int size);

}  // namespace qel::InterMission
