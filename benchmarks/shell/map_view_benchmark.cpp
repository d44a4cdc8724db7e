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
#include "shell/main_window.h"
#include "shell/main_window_chrome.h"
#include "shell/map_view.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "support/folders.h"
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

constexpr int kTerrains = 4;

/// A scenario with four terrains of eight chips each and ten unit pictures.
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
        for (int u = 0; u < 10; ++u) {
            units += Concat(u"機体", u, u"\n機体", u, u", きたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n",
                            u"3000, 100, 600, 60\nAAAA, unit", u, u".bmp\n\n");
            Surface picture{32, 32, Rgb(255, 255, 255)};
            picture.Fill({8, 8, 24, 24}, Rgb(25 * u, 0, 0));
            folder.WriteBytes(Concat(u"Bitmap\\Unit\\unit", u, u".bmp"), EncodePng(picture));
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

void LayFiftyByFifty() {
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
    Map::MapFileName = u"bench.map";
}

void BuildBackgroundOfFiftyByFifty(benchmark::State& state) {
    SetTarget(state, 30ms);
    LayFiftyByFifty();
    for (auto _ : state) GUI::SetupBackground(u"", u"非同期");
    state.counters["chips_decoded"] = GUI::BackgroundChipsDecoded;
}
BENCHMARK(BuildBackgroundOfFiftyByFifty)->Unit(benchmark::kMillisecond);

void RedrawWideViewWithHundredUnits(benchmark::State& state) {
    SetTarget(state, 1ms);
    static const bool laid = [] {
        LayFiftyByFifty();
        GUI::NewGUIMode = true;
        GUI::MainWidth = 20;
        GUI::MainPixelWidth = 640;
        GUI::SizeViewPictures();
        GUI::SetupBackground(u"", u"非同期");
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
