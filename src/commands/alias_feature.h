// The feature or skill that a name stands for when it is an alias.
#pragma once

#include "base/text.h"

namespace qel::Commands {

/// When an alias has that name: the type of its first entry whose data begins with the name, or of
/// its first entry when none does (or when `firstEntryOnly`). Any other name is answered as it is.
Text FeatureOfAlias(TextView name, bool firstEntryOnly = false);

}  // namespace qel::Commands
