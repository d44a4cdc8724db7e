// How much memory a stage holds: the picture cache against its setting, and the whole process
// through a stage's worth of map, units and pictures.
#include <sys/resource.h>

#include <algorithm>

#include "harness/target.h"
#include "harness/temp_folder.h"
#include "map/map_grid.h"
#include "shell/draw_picture.h"
#include "shell/fifty_square_scene.h"
#include "shell/main_window.h"
#include "shell/main_window_chrome.h"
#include "shell/map_view.h"
#include "shell/picture_cache.h"
#include "shell/view_pictures.h"
#include "support/folders.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

constexpr int kTerrains = 6;
constexpr int kEventPictures = 80;
constexpr int kUnitKinds = 20;
constexpr std::int64_t kMegabyte = 1 << 20;

using bench::EventPicture;

/// A scenario as a stage would have it: terrain chips, unit pictures, and large event pictures.
const TempFolder& Scenario() {
    static const TempFolder folder;
    [[maybe_unused]] static const bool written = [] {
        bench::WriteScene(folder, {.terrains = kTerrains, .unitKinds = kUnitKinds, .eventPictures = kEventPictures});
        return true;
    }();
    return folder;
}

void LayStage() {
    bench::LayFiftyByFifty(Scenario(), kTerrains, u"stage.map");
    GUI::SetupBackground(u"", u"非同期");
}

void DeployUnits(int count) {
    for (int i = 0; i < count; ++i) {
        Unit& unit = *Units::Add(Concat(u"機体", i % kUnitKinds), 0, i % 3 == 0 ? Side::Enemy : Side::Ally);
        Pilot& pilot = *Pilots::Add(u"兵士", 10, unit.Party0(), Concat(u"兵士", i));
        pilot.Unit = &unit;
        unit.AddPilot(pilot);
        unit.Update();
        unit.FullRecover();
        unit.Status = UnitStatus::Deployed;
        unit.X = 1 + i % 50;
        unit.Y = 1 + i / 50 * 7;
        Map::UnitGrid(unit.X, unit.Y) = &unit;
    }
}

std::int64_t LargestSlotBytes() {
    std::int64_t largest = 0;
    for (int i = 0; i < GUI::PicBufCount(); ++i) largest = std::max(largest, GUI::PicBuf(i).bytes);
    return largest;
}

struct CacheHeld {
    std::int64_t bytes = 0;
    std::int64_t largestPicture = 0;
};

/// Each event picture as a stage shows it: plainly, see-through, filtered and stretched.
CacheHeld ShowEventPictures() {
    CacheHeld held;
    for (int n = 0; n < kEventPictures; ++n) {
        for (const auto& [width, options] :
             {std::pair{-1000, u""}, std::pair{-1000, u"透過"}, std::pair{-1000, u"白黒"}, std::pair{640, u""}}) {
            Text name = EventPicture(n);
            GUI::DrawPicture(name, 0, 0, width, width == -1000 ? -1000 : 480, 0, 0, 0, 0, options);
            held.bytes = std::max(held.bytes, GUI::PicBufBytes());
            held.largestPicture = std::max(held.largestPicture, LargestSlotBytes());
        }
    }
    return held;
}

std::int64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} * 1024;
}

/// After a few hundred pictures of 0.9 MB each, what the cache holds stays within its setting and
/// the one picture just read, whose size the budget sees at the next allocation.
void PictureCacheKeepsToItsSetting(benchmark::State& state) {
    Qel::ScenarioPath = Scenario().path();
    GUI::ResetPictureDrawing();
    GUI::InitPicBuf();
    CacheHeld largest;
    for (auto _ : state) {
        const CacheHeld held = ShowEventPictures();
        largest.bytes = std::max(largest.bytes, held.bytes);
        largest.largestPicture = std::max(largest.largestPicture, held.largestPicture);
    }
    state.counters["cache_bytes"] = static_cast<double>(largest.bytes);
    state.counters["target_bytes"] = static_cast<double>(Qel::MaxImageBufferSize + largest.largestPicture);
}
BENCHMARK(PictureCacheKeepsToItsSetting)->Unit(benchmark::kMillisecond)->Iterations(1);

/// A 50 × 50 map with 200 units, redrawn as the player scrolls, and every event picture shown.
void StageStaysUnderItsMemoryBudget(benchmark::State& state) {
    for (auto _ : state) {
        LayStage();
        DeployUnits(200);
        GUI::NewGUIMode = true;
        GUI::MainWidth = 20;
        GUI::MainPixelWidth = 640;
        GUI::SizeViewPictures();
        for (int step = 0; step < 40; ++step) {
            GUI::MapX = 1 + step % 40;
            GUI::MapY = 1 + step * 3 % 40;
            GUI::RedrawScreen(true);
        }
        ShowEventPictures();
    }
    state.counters["peak_rss_bytes"] = static_cast<double>(PeakResidentBytes());
    state.counters["target_bytes"] = 200.0 * kMegabyte;
}
BENCHMARK(StageStaysUnderItsMemoryBudget)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace qel
