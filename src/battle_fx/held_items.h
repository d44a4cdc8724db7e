// The weapon a unit holds from its equipment, for weapons that take up whatever is in hand.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

namespace Effect {

/// The held-weapon type of the first working item worn on one or both hands or as a weapon, by
/// its shown name or else its class word; empty when that item names none or there is no such item.
Text HeldItemType(Unit& unit);

}  // namespace Effect
}  // namespace qel
