// The computer's turn on a crowded map: a whole enemy phase, battles and drawing included, the
// processor time of one action in it, and one unit's decision alone, for 25 to 200 units a side on
// 50 × 50 squares of mixed terrain. The engine runs as the program runs it: its ports registered as
// start-up registers them, in a copy of the installation, with the main window shown (off screen),
// so that the status panel follows the fighters, the message window opens, the music is looked up
// and every present reaches the window and the toolkit's repaint.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ai/action_steps.h"
#include "ai/com.h"
#include "app/startup.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/toolkit.h"
#include "shell/main_window.h"
#include "stage/stage_flow.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Five weapons of the usual kinds; one unit in ten also carries a map weapon.
constexpr TextView kArms =
    u"バルカン, 600, 1, 2, +30, 20, -, -, AAAA, +0, 実Ｐ\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"ビーム砲, 2000, 2, 6, +0, -, 20, -, AABA, +10, Ｂ\n"
    u"サーベル, 1600, 1, 1, +20, -, 5, -, AAAA, +10, 武Ｐ\n"
    u"麻痺弾, 1200, 1, 4, +0, 4, -, -, AAAA, +0, 実痺\n";
constexpr TextView kMapArm = u"拡散砲, 1400, 1, 4, +0, 2, -, -, AAAA, +0, Ｍ拡\n";

Text UnitDefinitions() {
    const auto unit = [](TextView name, TextView extra) {
        return Concat(name, u"\n", name, u", りょうさんき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力なし\n",
                      u"3500, 150, 1000, 90\nAAAA, mass.bmp\n", kArms, extra, u"\n");
    };
    return Concat(unit(u"量産機", u""), unit(u"砲撃機", kMapArm));
}

constexpr TextView kPilot =
    u"兵士(ザコ)\n兵士, へいし, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"140, 140, 140, 140, 140, 140, 普通\nＳＰ, 40\nsoldier.bmp, -\n";

constexpr TextView kTerrain =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n"
    u"1\n森林, forest\n陸, 2, 15, 10\n\n"
    u"2\n海, sea\n水, 2, 0, 0\n\n"
    u"3\n基地, base\n陸, 1, 10, 0\nＨＰ回復Lv1, ＥＮ回復Lv1\n\n"
    u"4\n山, mountain\n陸, 3, 20, 20\n\n";

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Every question of the engine is answered at once by letting it pass (on the virtual clock; on the
// real one, waits run out by themselves, as when nobody touches the program).
class NobodyAsks final : public Answerer {
public:
    void Answer(const Question&, Millis) override {}
};

namespace fs = std::filesystem;

// The pictures, sounds, data and libraries of the built installation, in a folder of the run's own,
// so that the settings the engine writes leave the build alone.
void UseCopyOfInstallation() {
    static const fs::path folder = fs::temp_directory_path() / ("qel-phase-bench-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path built = ToHostPath(ProgramFolder());
    for (const char* part : {"Bitmap", "Sound", "Midi", "Data", "Lib"}) {
        if (fs::exists(built / part)) fs::copy(built / part, folder / part, fs::copy_options::recursive);
    }
    // The units and pilots wear the example's pictures, so that moves glide and the panel shows a face.
    const fs::path example = built / ".." / "example" / "Bitmap";
    fs::create_directories(folder / "Bitmap" / "Unit");
    fs::create_directories(folder / "Bitmap" / "Pilot");
    fs::copy_file(example / "Unit" / "drone.bmp", folder / "Bitmap" / "Unit" / "mass.bmp");
    fs::copy_file(example / "Pilot" / "heishi.bmp", folder / "Bitmap" / "Pilot" / "soldier.bmp");
    std::atexit([] { fs::remove_all(folder); });
    Qel::AppPath = AsFolder(FromHostPath(folder.string()));
    Qel::ScenarioPath = Qel::AppPath;
}

// The whole phase and the decision run on the virtual clock, so that the waits of the drawing
// (glides, the gauges, the battle lines) cost no time; the action as played waits them out as the
// program does, its event loop running through them. The clock is the process's: run_benchmarks.py
// gives each benchmark a process of its own.
enum class Clock { Virtual, Real };

void Prepare(Clock clock) {
    static const bool prepared = [clock] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (clock == Clock::Virtual) UseVirtualClock();
        StartToolkit();
        UseCopyOfInstallation();
        Qel::RegisterEngine();
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", UnitDefinitions(), quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilot}, quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        GUI::SetupMainForm();
        GUI::ShowMainForm();
        return true;
    }();
    (void)prepared;
}

// A fixed pattern of forest, sea, bases and hills over the plain.
int TerrainAt(int x, int y) {
    if ((x * 7 + y * 13) % 23 == 0) return 3;
    if ((x + 2 * y) % 11 == 0) return 1;
    if (x > 30 && x < 34 && y % 9 != 0) return 2;
    if ((x * y) % 29 == 7) return 4;
    return 0;
}

void Place(Side side, int x, int y, bool mapWeapon) {
    Unit& unit = *Units::Add(mapWeapon ? u"砲撃機" : u"量産機", 0, side);
    Pilots::Add(u"兵士(ザコ)", 10, side)->Ride(unit);
    unit.FullRecover();
    unit.StandBy(x, y);
}

// The two sides face each other across a few squares, the enemy's front on column 12 and the
// allies' on column 18, each side one more column back for every fifty units: the front lines
// can strike at once, the rest must close in.
void LayOutBattle(int perSide) {
    Units::Clear();
    Units::ReleaseRetired();
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Map::SetMapSize(50, 50);
    Map::MapFileName = u"stage.map";
    for (int x = 1; x <= 50; ++x) {
        for (int y = 1; y <= 50; ++y) Map::MapData(x, y).terrain = TerrainAt(x, y);
    }
    for (int n = 0; n < perSide; ++n) {
        const int column = n / 50;
        const int row = 1 + n % 50;
        Place(Side::Enemy, 12 - column, row, n % 10 == 3);
        Place(Side::Ally, 18 + column, row, n % 10 == 8);
    }
    Commands::SelectedUnit = Commands::SelectedTarget = nullptr;
    Qel::IsScenarioFinished = Qel::IsCanceled = false;
}

void UseQuietSettings() {
    GUI::MessageWait = 0;
    Qel::AutoDefense = true;
    Qel::Turn = 1;
}

int StruckAllies() {
    int struck = 0;
    for (int i = 1; i <= Units::Count(); ++i) {
        const Unit& unit = Units::At(i);
        if (unit.Party0() == Side::Ally && (unit.Status != UnitStatus::Deployed || unit.HP() < unit.MaxHP())) ++struck;
    }
    return struck;
}

void WholePhase(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    // The target is for a hundred a side; the other sizes show how the cost grows.
    if (perSide == 100) SetTarget(state, 500ms);
    Prepare(Clock::Virtual);
    UseQuietSettings();
    static NobodyAsks nobody;
    SetAnswerer(&nobody);
    int struck = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LayOutBattle(perSide);
        state.ResumeTiming();
        Qel::StartTurn(u"敵");
        state.PauseTiming();
        struck = StruckAllies();
        state.ResumeTiming();
    }
    // How much fighting the phase held: the allies hit or destroyed in it.
    state.counters["allies_struck"] = struck;
    SetAnswerer(nullptr);
}
BENCHMARK(WholePhase)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each enemy acts once a phase: those that used their action, and those destroyed in it.
int EnemyActions() {
    int actions = 0;
    for (int i = 1; i <= Units::Count(); ++i) {
        const Unit& unit = Units::At(i);
        if (unit.Party0() == Side::Enemy && (unit.UsedAction > 0 || unit.Status != UnitStatus::Deployed)) ++actions;
    }
    return actions;
}

// The processor time of one computer action, its drawing included, over whole enemy phases: what the
// player waits for is the drawing as much as the thinking, and a crowded map must cost no more an
// action than a sparse one. The toolkit's threads count too: the processor time is the process's.
void ActionWithDrawing(benchmark::State& state) {
    SetTarget(state, 2ms);
    Prepare(Clock::Real);
    if (IsClockVirtual()) {
        state.SkipWithError("the action as played needs a process of its own, on the real clock");
        return;
    }
    UseQuietSettings();
    static NobodyAsks nobody;
    SetAnswerer(&nobody);
    const int perSide = static_cast<int>(state.range(0));
    double processor = 0;
    int actions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LayOutBattle(perSide);
        state.ResumeTiming();
        const double before = ProcessorSeconds();
        Qel::StartTurn(u"敵");
        processor += ProcessorSeconds() - before;
        state.PauseTiming();
        actions += EnemyActions();
        state.ResumeTiming();
    }
    state.counters["actions"] = static_cast<double>(actions) / static_cast<double>(state.iterations());
    state.counters["processor_ns"] = benchmark::Counter(processor * 1e9 / std::max(actions, 1));
    SetAnswerer(nullptr);
}
BENCHMARK(ActionWithDrawing)->Arg(25)->Arg(100)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();

// One unit weighs its options: a map attack, its move range and every target on the map.
void OneDecision(benchmark::State& state) {
    SetTarget(state, 1ms);
    Prepare(Clock::Virtual);
    UseQuietSettings();
    const int perSide = static_cast<int>(state.range(0));
    LayOutBattle(perSide);
    std::vector<Unit*> actors;
    for (int i = 1; i <= Units::Count(); ++i) {
        if (Units::At(i).Party0() == Side::Enemy) actors.push_back(&Units::At(i));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        Commands::SelectedUnit = actors[next];
        next = (next + 1) % actors.size();
        COM::ActionState action;
        benchmark::DoNotOptimize(COM::SearchTarget(action));
    }
}
BENCHMARK(OneDecision)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qel
