/*
 * Measures building the background of a 50 × 50 map and redrawing a view of it with a hundred
 * units. Both benchmarks take their files from one scenario folder, written at its first use and
 * kept for the whole process. They also share the global map and GUI state, so each lays the map
 * before it builds the background.
 */
#include "harness/target.h"
#include "harness/temp_folder.h"
#include "map/map_grid.h"
#include "shell/fifty_square_scene.h"
#include "shell/main_window.h"
#include "shell/main_window_chrome.h"
#include "shell/map_view.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

constexpr int kTerrains = 4;

/// A scenario with four terrains of eight chips each and ten unit pictures.
const TempFolder& Scenario() {
    static const TempFolder folder;
    [[maybe_unused]] static const bool written = [] {
        bench::WriteScene(folder, {.terrains = kTerrains, .unitKinds = 10});
        return true;
    }();
    return folder;
}

void LayFiftyByFifty() { bench::LayFiftyByFifty(Scenario(), kTerrains, u"bench.map"); }

void BuildBackgroundOfFiftyByFifty(benchmark::State& state) {
    SetTarget(state, 30ms);
    LayFiftyByFifty();
    for (auto _ : state) GUI::SetupBackground(u"", u"非同期");
    state.counters["chips_decoded"] = GUI::BackgroundChipsDecoded;
    // Each of the scene's chips (eight a terrain) is decoded once, however many squares show it.
    state.counters["target_chips_decoded"] = kTerrains * 8;
}
BENCHMARK(BuildBackgroundOfFiftyByFifty)->Unit(benchmark::kMillisecond);

void RedrawWideViewWithHundredUnits(benchmark::State& state) {
    SetTarget(state, 1ms);
    // The library may call this function several times while it settles the iteration count. The
    // static keeps the setup to one run; otherwise each call would add another hundred units.
    static const bool laid = [] {
        LayFiftyByFifty();
        GUI::NewGUIMode = true;
        GUI::MainWidth = 20;
        // 20 squares of 32 pixels.
        GUI::MainPixelWidth = 640;
        GUI::SizeViewPictures();
        GUI::SetupBackground(u"", u"非同期");
        // The units fill columns 1 to 20 of rows 1, 4, 7, 10 and 13. Unit 47, for example, is an
        // allied 機体7 on the ground at (8, 7), since 47 / 20 * 3 is 6.
        for (int i = 0; i < 100; ++i) {
            Unit& unit = *Units::Add(Concat(u"機体", i % 10), 0, i % 3 == 0 ? Side::Enemy : Side::Ally);
            Pilot& pilot = *Pilots::Add(u"兵士", 10, unit.Party0(), Concat(u"兵士", i));
            pilot.Unit = &unit;
            unit.AddPilot(pilot);
            unit.Update();
            unit.FullRecover();
            unit.Status = UnitStatus::Deployed;
            unit.X = 1 + i % 20;
            unit.Y = 1 + i / 20 * 3;
            unit.Area = i % 4 == 0 ? Area::Air : Area::Ground;
            Map::UnitGrid(unit.X, unit.Y) = &unit;
        }
        return true;
    }();
    (void)laid;
    GUI::MapX = 11;
    GUI::MapY = 8;
    for (auto _ : state) GUI::RedrawScreen(true);
}
BENCHMARK(RedrawWideViewWithHundredUnits)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qel
