// What a script load brings besides its lines: the data folders it names, the scenario's own data
// files and the map of the event file's name, under the loading window.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel::Qel {

/// The map that goes with an event file: its path with ".map" in place of its extension.
Text MapFileOfEventFile(TextView eventFile);

/// Makes the script's loads bring their data and map. Replaces the data-only load of the data layer.
void LoadDataAndMapOnScriptLoads();

}  // namespace qel::Qel
