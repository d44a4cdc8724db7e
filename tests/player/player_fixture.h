// The world for the player's commands.
#pragma once

#include "harness/small_world.h"
#include "map/map_grid.h"
#include "units/selection.h"

namespace qel {

// The small world, with the map's file and the command state also back to their start.
class PlayerWorld : public SmallWorld {
protected:
    PlayerWorld() { Reset(); }
    ~PlayerWorld() override { Reset(); }

    static void Reset() {
        SmallWorld::Reset();
        Map::MapFileName.clear();
        Commands::CommandState = u"ユニット選択";
    }
};

}  // namespace qel
