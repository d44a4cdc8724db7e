// What must hold between any two actions of the player: the map and the rosters tell the same
// story, and every value stays within its bounds.
#pragma once

#include <string>
#include <vector>

namespace qel::soak {

/// Every unit on a square stands deployed on that square, and every deployed unit is on its own.
std::vector<std::string> GridAndRosterFaults();
/// HP, EN, bullets, uses, morale, SP and plana within 0 (or their floor) and their maximum.
std::vector<std::string> BoundFaults();

}  // namespace qel::soak
