// The world for the player's commands.
#pragma once

#include "data/special_power.h"
#include "harness/small_world.h"
#include "map/map_grid.h"
#include "script/functions.h"
#include "support/game_state.h"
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

/// Lets a script end the stage with EndStage(), as the stage commands do, and go on with the
/// labels that are loaded.
inline void LetScriptsEndTheStage() {
    Script::RegisterFunction(u"endstage", [](const FunctionCall&) {
        Qel::IsScenarioFinished = true;
        return Value::String({});
    });
}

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
