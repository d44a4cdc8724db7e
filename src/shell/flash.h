// Flash movies. No Flash player exists on this platform, so a movie is never shown: asking for one
// tells the player so, and the script goes on.
#pragma once

#include "base/text.h"

namespace qel::Flash {

/// Would play a movie of the scenario folder at that place of the map view.
void PlayFlash(TextView file, int x, int y, int width, int height, TextView options);
/// Would clear the movie kept on screen; without a player there is none.
void ClearFlash();

}  // namespace qel::Flash
