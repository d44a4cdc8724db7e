// The tests of sides and usage conditions that the special-power operations share.
#pragma once

#include <vector>

#include "base/symbol.h"
#include "data/vocabulary.h"

namespace qel {

class Pilot;
class Unit;
struct SpecialPowerData;

namespace SpecialPowers {

/// The side of the power's user.
Side UserSide(const Pilot* user, Unit& target);

/// Friendly for Execute with "全味方", and for Useful and CountTarget with "味方" and "全味方".
bool IsFriendly(Side userSide, Unit& unit);
/// Hostile for Execute with "全敵".
bool IsHostileForExecute(Side userSide, Unit& unit);
/// Hostile for Useful and CountTarget with "敵" and "全敵": both of a unit's sides must be the
/// same allied side for it to be spared.
bool IsHostileForUse(Side userSide, Unit& unit);

/// The usage conditions of the power's NecessaryCondition hold for `user` acting on `target`.
bool MeetsUsageConditions(const SpecialPowerData& power, const Pilot* user, Unit& target);

/// The conditions of the unit that "状態回復" cures, in the order it cures them: those with a
/// lifetime left, never permanent ones.
std::vector<Symbol> CurableConditions(Unit& unit);

}  // namespace SpecialPowers
}  // namespace qel
