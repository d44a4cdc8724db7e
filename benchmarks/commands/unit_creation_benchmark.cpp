// Setting a scene: a script line that creates one unit with its pilot and stands it on the map,
// two hundred times, as a large battle's opening does.
#include <benchmark/benchmark.h>

#include "commands/registry.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/stage_definitions.h"
#include "harness/target.h"
#include "harness/temp_folder.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "script/line_table.h"
#include "script/registration.h"
#include "support/folders.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Must match what the script creates, and the layout below must keep this many units on the map.
constexpr int kUnits = 200;

Text TwoHundredCreates() {
    Text script = u"プロローグ:\n";
    for (int n = 0; n < kUnits; ++n) {
        // Fills columns 1 to 40 on every second row. Unit 199 stands at column 199 % 40 + 1 = 40
        // and row 199 / 40 * 2 + 1 = 9, well inside the 50 × 50 map, and no two units share a
        // square.
        script += Concat(u"Create 敵 量産機 0 兵士(ザコ) 10 ", 1 + n % 40, u" ", 1 + n / 40 * 2, u" アニメ非表示\n");
    }
    return script + u"Exit\n";
}

void EmptyTheWorld() {
    // The cells hold plain pointers to units, so they are emptied before the rosters let the units
    // go.
    for (int y = 1; y <= Map::MapHeight; ++y) {
        for (int x = 1; x <= Map::MapWidth; ++x) Map::UnitGrid(x, y) = nullptr;
    }
    Units::Clear();
    Units::ReleaseRetired();
    Pilots::Clear();
    Pilots::ReleaseRetired();
}

void CreateTwoHundredUnits(benchmark::State& state) {
    SetTarget(state, 30ms);
    static const bool prepared = [] {
        Script::RegisterLanguage();
        Commands::RegisterScriptCommands();
        InstallUnitScriptWorld();
        LoadStageDefinitions(kMassUnit, kSoldierPilot, kPlainTerrain);
        // Static so that the folder object outlives this set-up, as ScenarioPath goes on naming
        // its path.
        static TempFolder folder;
        Qel::ScenarioPath = folder.path();
        Event::InitEventData();
        Event::LoadEventData(folder.Write(u"scene.eve", TwoHundredCreates()));
        Map::SetMapSize(50, 50);
        return true;
    }();
    (void)prepared;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyTheWorld();
        state.ResumeTiming();
        Event::HandleEvent(u"プロローグ");
    }
    // The world is emptied before each pass and not after it, so this counts the units of the last
    // pass alone.
    state.counters["units"] = Units::Count();
}
BENCHMARK(CreateTwoHundredUnits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
