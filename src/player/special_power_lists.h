// The lists that the special power commands share: the powers by reading and who may lend them.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {
class Pilot;
class Unit;
struct SpecialPowerData;
}  // namespace qel

namespace qel::Commands {

inline constexpr TextView kAllyPowerEffect = u"味方スペシャルパワー実行";

/// The power's first effect lets its user take any power that an ally knows.
bool IsAllyPowerCall(const SpecialPowerData& power);

/// Every defined power that is shown (short name not "非表示"), ordered by reading without regard
/// to case; the powers that call an ally's power are left out unless `withAllyPowerCalls`.
std::vector<const SpecialPowerData*> PowersByReading(bool withAllyPowerCalls);

/// The pilots of a unit on the map who take part in its fighting: the main pilot, the pilots of
/// the later seats, the supports and the additional support.
std::vector<Pilot*> FightingCrew(Unit& unit);

/// An allied pilot on the map who takes part in its unit's fighting, in a unit that nobody has
/// possessed, knows the power.
bool IsKnownByAllyOnTheMap(TextView power);

/// Shows the powers in the four-column list, each with its comment, the unavailable ones marked;
/// answers the chosen power or null for a cancel.
const SpecialPowerData* ChooseFromPowerList(const std::vector<const SpecialPowerData*>& powers,
                                            const std::vector<bool>& unavailable);

}  // namespace qel::Commands
