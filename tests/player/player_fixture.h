// The world for the player's commands.
#pragma once

#include "data/special_power.h"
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

/// "疾風": a power that lasts until the unit moves.
inline void LoadPowerLastingUntilAMove() {
    static const bool loaded = [] {
        IgnoreWarnings warnings;
        Qel::SpecialPowerDefList().LoadText(
            u"sp.txt", u"疾風, しっぷう\n疾, 10, 自分, 移動, -, -, -\n運動性UPLv1\n動くまで続く\n", warnings);
        return true;
    }();
    (void)loaded;
}

}  // namespace qel
