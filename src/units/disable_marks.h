// Scripts switch features, items and units off by defining global variables named "Disable(…)".
// Most games define none, and every recomputation asks about every feature, so the question whether
// there is any such variable at all is answered first, and kept until the variables change.
#pragma once

namespace qel {

/// True when some global variable's name begins with "Disable(".
bool AnyDisableMark();

}  // namespace qel
