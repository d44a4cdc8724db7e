// The patterns of "like": ? one character, * any run, # one digit, [list] and [!list] one character,
// where a list holds characters and ranges such as a-z.
#pragma once

#include "base/text.h"

namespace qel::Script {

bool MatchesLikePattern(TextView text, TextView pattern);

}  // namespace qel::Script
