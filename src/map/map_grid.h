#pragma once

#include <cstdint>

#include "base/text.h"

namespace qel::Map {

/// The map file of the stage; empty while none is loaded.
inline Text MapFileName;
/// "夜", "白黒", "セピア", "夕焼け", "水中", "フィルタ", or empty for normal colours.
inline Text MapDrawMode;
/// The colour (red in the low byte) and strength of the mode フィルタ.
inline std::uint32_t MapDrawFilterColor = 0;
inline double MapDrawFilterTransparency = 0.5;
/// Events have drawn on the map background, so it no longer shows the plain map.
inline bool IsMapDirty = false;

/// An empty map of the view's size.
void InitMap();

}  // namespace qel::Map
