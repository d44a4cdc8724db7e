// Suspending and resuming a large battle: two hundred units with their pilots and ten thousand
// variables, written to suspend data and brought back as a quick load does.
#include <benchmark/benchmark.h>

#include "base/cp932.h"
#include "commands/registry.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/stage_definitions.h"
#include "harness/target.h"
#include "harness/temp_folder.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/registration.h"
#include "script/variables.h"
#include "stage/save_files.h"
#include "stage/stage_flow.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/units_roster.h"

namespace qel {
namespace {

constexpr int kUnits = 200;
constexpr int kVariables = 10'000;

Text BattleScene() {
    Text script = u"プロローグ:\n";
    for (int n = 0; n < kUnits; ++n) {
        script += Concat(u"Create 敵 量産機 0 兵士(ザコ) 10 ", 1 + n % 40, u" ", 1 + n / 40 * 2, u" アニメ非表示\n");
    }
    return script + u"Exit\n";
}

void FillVariables() {
    for (int n = 0; n < kVariables; ++n) {
        const Text name = Concat(n % 2 == 0 ? u"全体" : u"地", n);
        if (n % 2 == 0) Expression::DefineGlobalVariable(name);
        Expression::SetVariableAsString(name, Concat(u"値「", n, u"」と\"引用\""));
    }
}

/// The scene, set once a process; answers the suspend file of it.
const Text& PreparedScene() {
    static const Text path = [] {
        StartOffscreen();
        Script::RegisterLanguage();
        Commands::RegisterScriptCommands();
        InstallUnitScriptWorld();
        LoadStageDefinitions(kMassUnit, kSoldierPilot, kPlainTerrain);
        // Another benchmark of the same process may have left its units on the map.
        Units::Clear();
        Pilots::Clear();
        static TempFolder folder;
        Qel::ScenarioPath = folder.path();
        Qel::ScenarioFileName = folder.Write(u"scene.eve", BattleScene());
        Map::SetMapSize(50, 50);
        Event::InitEventData();
        Event::LoadEventData(Qel::ScenarioFileName);
        Event::HandleEvent(u"プロローグ");
        FillVariables();
        Qel::Turn = 2;
        const Text file = Concat(folder.path(), u"_クイックセーブ.qel");
        Qel::TryDumpData(file);
        return file;
    }();
    return path;
}

// What reaches the file, encoded; the flush to the disk is left out.
void WriteSuspendData(benchmark::State& state) {
    SetTarget(state, 30ms);
    PreparedScene();
    if (Units::Count() != kUnits) state.SkipWithError("the scene was not set");
    for (auto _ : state) benchmark::DoNotOptimize(EncodeCp932(Qel::SuspendDataText()));
}
BENCHMARK(WriteSuspendData)->Unit(benchmark::kMillisecond);

void RestoreSuspendData(benchmark::State& state) {
    SetTarget(state, 150ms);
    const Text& path = PreparedScene();
    for (auto _ : state) Qel::RestoreData(path, true);
    if (Units::Count() != kUnits) state.SkipWithError("the scene was not restored");
}
BENCHMARK(RestoreSuspendData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
