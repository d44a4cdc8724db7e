// The scene the map-view and memory benchmarks share: a scenario folder with terrain chips, unit
// pictures and event pictures, and a 50 × 50 map laid over its terrains.
#pragma once

#include "base/text.h"

namespace qel {
class TempFolder;
}

namespace qel::bench {

/// What a scene holds: terrains of eight chips each, unit definitions with a picture each, and
/// event pictures of 480 × 480.
struct SceneSize {
    int terrains = 0;
    int unitKinds = 0;
    int eventPictures = 0;
};

/// Writes the scene into `folder` and loads its terrains, its units and the pilot "兵士".
void WriteScene(const TempFolder& folder, const SceneSize& size);

/// The file name of event picture `n`.
Text EventPicture(int n);

/// Makes `folder` the scenario and lays a 50 × 50 map of `terrains` terrains, named `mapFile`.
void LayFiftyByFifty(const TempFolder& folder, int terrains, TextView mapFile);

}  // namespace qel::bench
