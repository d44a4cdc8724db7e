// The information commands on a 50 × 50 map with two hundred units: the unit list from the menu
// item to the drawn list, and a weapon's range from its row to the drawn mask.
#include <benchmark/benchmark.h>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/deploy.h"
#include "harness/stage_definitions.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "platform/answering.h"
#include "player/attribute_rows.h"
#include "player/commands.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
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
    u"バズーカ, 1800, 1, 6, +0, 2, -, -, AABA, +0, 実Ｍ投L2\n";

// The player closes each list as soon as it is drawn.
class CloseEachList final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        if (question.window != nullptr) Simulate::PressKey(*question.window, Key::Escape);
    }
};

Unit& Place(Side side, int x, int y) { return DeployOnGround(u"量産機", u"兵士(ザコ)", side, x, y); }

// Half of the units are allies, so the list has a hundred rows to write and sort.
void PrepareStage() {
    static const bool prepared = [] {
        StartOffscreen();
        LoadStageDefinitions(kUnit, kSoldierPilot, kPlainTerrain);
        Map::SetMapSize(50, 50);
        Map::MapFileName = u"stage.map";
        GUI::SetupMainForm();
        for (int n = 0; n < 200; ++n) Place(n % 2 == 0 ? Side::Ally : Side::Enemy, 1 + n % 50, 1 + n / 50 * 3);
        return true;
    }();
    (void)prepared;
}

void UnitListToShown(benchmark::State& state) {
    SetTarget(state, 5ms);
    PrepareStage();
    static CloseEachList player;
    SetAnswerer(&player);
    for (auto _ : state) Commands::UnitListCommand();
    SetAnswerer(nullptr);
}
BENCHMARK(UnitListToShown)->Unit(benchmark::kMillisecond);

void WeaponRangeToShown(benchmark::State& state) {
    SetTarget(state, 5ms);
    PrepareStage();
    Unit& unit = *Map::UnitAtPoint(25, 4);
    for (auto _ : state) {
        Commands::MarkRangeArea(unit, 2, false);
        GUI::Center(unit.X, unit.Y);
        GUI::MaskScreen();
    }
}
BENCHMARK(WeaponRangeToShown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
