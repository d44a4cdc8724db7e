// A stage made from a seed: units, pilots, special powers, a map and an event file whose labels
// transform, remove, create and reload units while the battle goes on.
#pragma once

#include <random>
#include <vector>

#include "harness/playthrough.h"

namespace qel::soak {

using Random = std::mt19937_64;

struct GeneratedStage {
    /// Relative to the installation folder; the event file is "scenario\start.eve".
    std::vector<ScenarioFile> files;
    int width = 0;
    int height = 0;
};

GeneratedStage GenerateStage(Random& random);

/// The variable that the event file raises after each attack.
inline constexpr TextView kBattleCounter = u"戦闘数";

}  // namespace qel::soak
