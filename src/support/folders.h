// The folders in which data, pictures and sounds are searched. Each ends in a backslash.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel::Qel {

inline Text AppPath;
inline Text ScenarioPath;
inline Text ExtDataPath;
inline Text ExtDataPath2;

/// The scenario folder, the two extra folders and the program folder, without empty or repeated ones.
std::vector<Text> SearchRoots();
/// The full path under the first root that has this file or folder; empty when none has.
Text FindInRoots(TextView relativePath);
/// The same for what only the scenario folder and the program folder may hold.
Text FindInScenarioOrApp(TextView relativePath);

/// The folder of the named data folder "Data\name" under the first root that holds it, with a
/// closing backslash; empty when none does.
Text SearchDataFolder(TextView name);

}  // namespace qel::Qel
