// How much memory a stage holds: the picture cache against its setting, and the whole process
// through a stage's worth of map, units and pictures.
#include <sys/resource.h>

#include <algorithm>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/target.h"
#include "harness/temp_folder.h"
#include "map/map_grid.h"
#include "map/terrain_images.h"
#include "platform/images.h"
#include "shell/draw_picture.h"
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

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

constexpr int kTerrains = 6;
constexpr int kUnitKinds = 20;
constexpr int kEventPictures = 80;
constexpr std::int64_t kMegabyte = 1 << 20;

Text EventPicture(int n) { return Concat(u"scene", n, u".png"); }

/// A scenario as a stage would have it: terrain chips, unit pictures, and large event pictures.
const TempFolder& Scenario() {
    static const TempFolder folder;
    [[maybe_unused]] static const bool written = [] {
        StartOffscreen();
        Text terrain;
        for (int t = 0; t < kTerrains; ++t) {
            terrain += Concat(t, u"\n地形", t, u", chip", t, u"\n陸, 1, 0, 0\n\n");
            for (int n = 0; n < 8; ++n) {
                folder.WriteBytes(Concat(u"Bitmap\\Map\\chip", t, u"\\chip", t, u"000", n, u".bmp"),
                                  EncodePng(Surface{32, 32, Rgb(40 * t, 20 * n, 90)}));
            }
        }
        Text units;
        for (int u = 0; u < kUnitKinds; ++u) {
            units += Concat(u"機体", u, u"\n機体", u, u", きたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n",
                            u"3000, 100, 600, 60\nAAAA, unit", u, u".bmp\n\n");
            Surface picture{32, 32, Rgb(255, 255, 255)};
            picture.Fill({8, 8, 24, 24}, Rgb(12 * u, 0, 0));
            folder.WriteBytes(Concat(u"Bitmap\\Unit\\unit", u, u".bmp"), EncodePng(picture));
        }
        for (int n = 0; n < kEventPictures; ++n) {
            Surface picture{480, 480, Rgb(255, 255, 255)};
            picture.Fill({n, n, 480 - n, 240}, Rgb(3 * n, 100, 200 - 2 * n));
            folder.WriteBytes(Concat(u"Bitmap\\Event\\", EventPicture(n)), EncodePng(picture));
        }
        Quiet quiet;
        Qel::TerrainList().LoadText(u"terrain.txt", terrain, quiet);
        Qel::UnitDefList().LoadText(u"unit.txt", units, quiet);
        Qel::PilotDefList().LoadText(
            u"pilot.txt",
            Text{u"兵士\n兵士, へいし, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
                 u"ＳＰ, 40\nsoldier.bmp, -\n"},
            quiet);
        return true;
    }();
    return folder;
}

void LayStage() {
    Qel::ScenarioPath = Scenario().path();
    Map::ForgetTerrainImageFolders();
    Map::SetMapSize(50, 50);
    GUI::ResizeMapPictures();
    for (int y = 1; y <= 50; ++y) {
        for (int x = 1; x <= 50; ++x) {
            Map::MapData(x, y).terrain = (x / 7 + y / 5) % kTerrains;
            Map::MapData(x, y).picture = (x * 3 + y) % 8;
        }
    }
    Map::MapFileName = u"stage.map";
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

/// Each event picture as a stage shows it: plainly, see-through, filtered and stretched.
std::int64_t ShowEventPictures() {
    std::int64_t largestCache = 0;
    for (int n = 0; n < kEventPictures; ++n) {
        for (const auto& [width, options] :
             {std::pair{-1000, u""}, std::pair{-1000, u"透過"}, std::pair{-1000, u"白黒"}, std::pair{640, u""}}) {
            Text name = EventPicture(n);
            GUI::DrawPicture(name, 0, 0, width, width == -1000 ? -1000 : 480, 0, 0, 0, 0, options);
            largestCache = std::max(largestCache, GUI::PicBufBytes());
        }
    }
    return largestCache;
}

std::int64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} * 1024;
}

/// After a few hundred pictures of 0.9 MB each, what the cache holds stays within its setting.
void PictureCacheKeepsToItsSetting(benchmark::State& state) {
    Qel::ScenarioPath = Scenario().path();
    GUI::ResetPictureDrawing();
    GUI::InitPicBuf();
    std::int64_t largest = 0;
    for (auto _ : state) largest = std::max(largest, ShowEventPictures());
    state.counters["cache_bytes"] = static_cast<double>(largest);
    state.counters["target_bytes"] = static_cast<double>(Qel::MaxImageBufferSize);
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
