#pragma once

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::InterMission {

/// With `skipUpdate` the rosters are not updated for the end of a stage, as after loading a save.
void RunInterMission(bool skipUpdate);
/// The money the unit's next upgrade costs; 999999999 when it can rise no further.
int RankUpCost(Unit& unit);
/// The highest upgrade rank the unit may reach.
int MaxRank(Unit& unit);

/// The screens of the menu; each runs until the player cancels it.
void RankUpCommand();
/// Pilots change units.
void ExchangeUnitCommand();
/// Items are put on and taken off: with no unit, the player first picks one; a part word limits
/// the slots shown.
void ExchangeItemCommand(Unit* unit = nullptr, TextView part = {});
/// Waiting units switch between their interchangeable forms.
void ExchangeFormCommand();

}  // namespace qel::InterMission
