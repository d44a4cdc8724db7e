// Setting a scene: a script line that creates one unit with its pilot and stands it on the map,
// two hundred times, as a large battle's opening does.
#include <benchmark/benchmark.h>

#include "commands/registry.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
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

constexpr TextView kUnit =
    u"量産機\n量産機, りょうさんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ＨＰ回復Lv1, 格闘強化Lv1, 射撃強化Lv1, ホバー移動\n2000, 100, 600, 60\nAAAA, mass.bmp\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"サーベル, 1600, 1, 1, +20, -, 5, -, AAAA, +10, 武\n";
constexpr TextView kPilot =
    u"兵士(ザコ)\n兵士, へいし, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"120, 120, 120, 120, 120, 120, 普通\nＳＰ, 40\nsoldier.bmp, -\n";
constexpr TextView kTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n";

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

constexpr int kUnits = 200;

Text TwoHundredCreates() {
    Text script = u"プロローグ:\n";
    for (int n = 0; n < kUnits; ++n) {
        script += Concat(u"Create 敵 量産機 0 兵士(ザコ) 10 ", 1 + n % 40, u" ", 1 + n / 40 * 2, u" アニメ非表示\n");
    }
    return script + u"Exit\n";
}

void EmptyTheWorld() {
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
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnit}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilot}, quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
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
    state.counters["units"] = Units::Count();
}
BENCHMARK(CreateTwoHundredUnits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
