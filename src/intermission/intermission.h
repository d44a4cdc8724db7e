#pragma once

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

}  // namespace qel::InterMission
