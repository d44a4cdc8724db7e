// Drawing the map: the whole map's background, plain and darkened, in the current draw mode, and
// the visible squares of the view with the units on them.
#pragma once

#include <optional>

#include "base/text.h"
#include "platform/surface.h"

namespace qel::GUI {

/// Refreshes draw the area mask of Map::MaskData.
inline bool IsScreenMasked = false;

/// Chip files read and decoded by the last rebuild of the background.
inline int BackgroundChipsDecoded = 0;

/// Rebuilds the background. `purpose` is empty (show it), "非同期" (build only) or "ステータス"
/// (a screen without a map: black).
void SetupBackground(TextView drawMode = {}, TextView purpose = {}, int filterColour = 0, double filterRatio = 0);

/// Runs the draw mode's filter over a chip; `keep` spares the transparent colour of layer chips.
void FilterForDrawMode(Surface& picture, bool keepTransparent);

/// Draws one square's chips again into both backgrounds; `withLayer` adds its layer's picture.
/// Answers the last chip drawn (for the view), or nothing when the base chip has no file.
std::optional<Surface> RepaintBackgroundSquare(int x, int y, bool withLayer);

/// Turns the area mask on and redraws.
void MaskScreen();

}  // namespace qel::GUI
