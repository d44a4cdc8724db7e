// The parts of the item exchange that its lists share.
#pragma once

#include "base/text.h"

namespace qel {
class Unit;
class Item;
}  // namespace qel

namespace qel::InterMission {

/// The unit's name, its pilot's and its values, after a list's own words.
Text ItemCaption(TextView words, Unit& unit);

/// Lets the player put an item into the slot of `kind` that `old` (possibly none) takes now;
/// true when the unit's equipment changed.
bool EquipSlot(Unit& unit, Item* old, TextView kind);

}  // namespace qel::InterMission
