// The places under the scenario folder that scripts may name for the files they write.
#pragma once

#include "base/text.h"

namespace qel::Commands {

enum class Wording { File, Folder };

/// The scenario folder followed by the written name. A name that climbs out with ".." is refused
/// with a ScriptError that says which separator it used.
Text GuardedPath(TextView written, Wording wording);
/// ScriptError unless the path lies inside the scenario folder with every link followed; the
/// folder itself does not count.
void RequireInsideScenario(TextView path);

}  // namespace qel::Commands
