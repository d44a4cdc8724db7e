// The quick way for the files that a loader reads on its own: the damaged file goes straight to the
// engine's loaders, with the rest of the scenario valid, and no game is started.
#pragma once

#include <vector>

#include "base_scenario.h"
#include "round.h"

namespace qel::soak {

/// Loads the files as start-up would (system data, the scenario's data folder, the map, the event
/// file, the settings, the pictures) and answers what went wrong.
Outcome LoadOnly(std::string description, const std::vector<InputFile>& files);

}  // namespace qel::soak
