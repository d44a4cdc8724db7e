// The whole map reduced into the view, and the count of the units in play.
#pragma once

#include "platform/surface.h"

namespace qel::Commands {

/// The longer side of the map becomes 300 pixels, the other in proportion.
Size ReducedMapSize(int width, int height);
/// The whole map at full size with every unit that stands on a square.
Surface WholeMapPicture();

struct UnitCount {
    int allies = 0;
    int enemies = 0;
};
/// Units on the map or carried: allied and NPC units against all the others.
UnitCount CountUnitsInPlay();

}  // namespace qel::Commands
