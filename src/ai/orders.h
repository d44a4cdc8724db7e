// How a computer unit reads its action mode: a square to go to, a pilot to escort or attack, a
// side to fight, or one of the words that hold it back.
#pragma once

#include <optional>

#include "base/square.h"
#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::COM {

/// A mode of two whole numbers naming a square on the map.
std::optional<Square> PointOrder(TextView mode);
/// A mode of two words, whatever they are.
bool IsTwoWordMode(TextView mode);
/// The unit of the pilot that the mode names, when that unit is on the map.
Unit* OrderedUnit(TextView mode);
/// A mode naming a side lets the unit fight only units of that side (味方 also fights ＮＰＣ).
bool ModeAdmitsTarget(TextView mode, const Unit& target);

}  // namespace qel::COM

namespace qel::COM {

/// An escort that must stay beside its charge: every square of the mask more than one step from
/// the unit that the mode names leaves it.
void MaskAwayFromCharge(TextView mode);

}  // namespace qel::COM
