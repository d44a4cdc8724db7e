// A click on an allied unit, up to its command menu drawn on the screen, on a 50 × 50 map with
// two hundred units.
#include <benchmark/benchmark.h>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "platform/answering.h"
#include "player/commands.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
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

// The player closes each menu as soon as it is drawn.
class CloseEachMenu final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        if (question.window != nullptr) Simulate::PressKey(*question.window, Key::Escape);
    }
};

void Place(Side side, int x, int y) {
    Unit& unit = *Units::Add(u"量産機", 0, side);
    Pilots::Add(u"兵士(ザコ)", 1, side)->Ride(unit);
    unit.X = x;
    unit.Y = y;
    unit.Area = Area::Ground;
    unit.Status = UnitStatus::Deployed;
    Map::UnitGrid(x, y) = &unit;
}

void ClickToUnitMenu(benchmark::State& state) {
    SetTarget(state, 5ms);
    static CloseEachMenu player;
    static const bool prepared = [] {
        StartOffscreen();
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnit}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilot}, quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        Map::SetMapSize(50, 50);
        Map::MapFileName = u"stage.map";
        GUI::SetupMainForm();
        for (int n = 0; n < 200; ++n) Place(n % 2 == 0 ? Side::Ally : Side::Enemy, 1 + n % 50, 1 + n / 50 * 3);
        return true;
    }();
    (void)prepared;
    SetAnswerer(&player);
    GUI::MouseX = 16;
    GUI::MouseY = 16;
    const int x = GUI::PixelToMapX(16);
    const int y = GUI::PixelToMapY(16);
    if (Map::UnitAtPoint(x, y) == nullptr) Place(Side::Ally, x, y);
    GUI::UnlockGUI();
    for (auto _ : state) {
        Commands::CommandState = u"ユニット選択";
        Commands::ProceedCommand(false);
    }
    SetAnswerer(nullptr);
}
BENCHMARK(ClickToUnitMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
