// A click on an allied unit, up to its command menu drawn on the screen, on a 50 × 50 map with
// two hundred units.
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

// The player closes each menu as soon as it is drawn.
class CloseEachMenu final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        // A question without a window is left unanswered, as there is nothing to send the key to.
        if (question.window != nullptr) Simulate::PressKey(*question.window, Key::Escape);
    }
};

void Place(Side side, int x, int y) { DeployOnGround(u"量産機", u"兵士(ザコ)", side, x, y); }

void ClickToUnitMenu(benchmark::State& state) {
    SetTarget(state, 5ms);
    static CloseEachMenu player;
    // Runs once for the process, since a second call would deploy the two hundred units again.
    static const bool prepared = [] {
        StartOffscreen();
        LoadStageDefinitions(kMassUnit, kSoldierPilot, kPlainTerrain);
        Map::SetMapSize(50, 50);
        Map::MapFileName = u"stage.map";
        GUI::SetupMainForm();
        // Sides alternate along rows 1, 4, 7 and 10, fifty units to a row: n = 57 puts an enemy at
        // 8, 4.
        for (int n = 0; n < 200; ++n) Place(n % 2 == 0 ? Side::Ally : Side::Enemy, 1 + n % 50, 1 + n / 50 * 3);
        return true;
    }();
    (void)prepared;
    SetAnswerer(&player);
    GUI::MouseX = 16;
    GUI::MouseY = 16;
    // Which square lies under pixel 16, 16 depends on the view, so it is asked for. If it is empty
    // an ally is put there, because the click needs a unit to open a menu for.
    const int x = GUI::PixelToMapX(16);
    const int y = GUI::PixelToMapY(16);
    if (Map::UnitAtPoint(x, y) == nullptr) Place(Side::Ally, x, y);
    GUI::UnlockGUI();
    for (auto _ : state) {
        // Set again in each iteration, so that every click starts from the choice of a unit,
        // whatever state the last one left.
        Commands::CommandState = u"ユニット選択";
        Commands::ProceedCommand(false);
    }
    SetAnswerer(nullptr);
}
BENCHMARK(ClickToUnitMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
