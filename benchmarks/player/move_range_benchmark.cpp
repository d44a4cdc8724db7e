// From the choice of a move in the unit's menu to its range drawn on the screen, on a 50 × 50 map
// with two hundred units: a walk, a jump, a teleport, and the two range displays.
#include <benchmark/benchmark.h>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/stage_definitions.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "platform/answering.h"
#include "platform/window.h"
#include "player/commands.h"
#include "shell/command_menu_window.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/view_pictures.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// A fast unit, so that its range covers a good part of the map.
constexpr TextView kUnit =
    u"高速機\n高速機, こうそくき, 汎用, 1, 1\n陸, 9, M, 1000, 100\n特殊能力\n"
    u"ジャンプLv2, テレポートLv2, ホバー移動\n2000, 100, 600, 60\nAAAA, fast.bmp\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"サーベル, 1600, 1, 1, +20, -, 5, -, AAAA, +10, 武\n";
constexpr TextView kTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n1\n森林, forest\n陸, 2, 15, 10\n\n";

Unit& Place(Side side, int x, int y) {
    Unit& unit = *Units::Add(u"高速機", 0, side);
    Pilots::Add(u"兵士(ザコ)", 1, side)->Ride(unit);
    unit.Update();
    unit.FullRecover();
    unit.X = x;
    unit.Y = y;
    unit.Area = Area::Ground;
    unit.Status = UnitStatus::Deployed;
    Map::UnitGrid(x, y) = &unit;
    return unit;
}

// Forests in stripes, allies and enemies in rows across the map, and the mover in the middle.
Unit& PrepareOnce() {
    static Unit* mover = [] {
        StartOffscreen();
        LoadStageDefinitions(kUnit, kSoldierPilot, kTerrain);
        Map::SetMapSize(50, 50);
        for (int x = 1; x <= 50; ++x) {
            for (int y = 1; y <= 50; ++y) Map::MapData(x, y).terrain = (x + 2 * y) % 7 == 0 ? 1 : 0;
        }
        Map::MapFileName = u"stage.map";
        GUI::SetupMainForm();
        GUI::SetupBackground(u"", u"非同期");
        for (int n = 0; n < 200; ++n) {
            const int x = 1 + n % 50;
            const int y = 1 + n / 50 * 12 + (n % 2) * 3;
            Place(n % 3 == 0 ? Side::Enemy : Side::Ally, x, y);
        }
        return &Place(Side::Ally, 25, 27);
    }();
    return *mover;
}

void RangeDrawn(benchmark::State& state, void (*start)()) {
    SetTarget(state, 5ms);
    Unit& mover = PrepareOnce();
    for (auto _ : state) {
        Commands::SelectedUnit = &mover;
        Commands::SelectedCommand.clear();
        Commands::SelectedUnitMoveCost = 0;
        Commands::CommandState = u"コマンド選択";
        start();
    }
    GUI::UnlockGUI();
}
BENCHMARK_CAPTURE(RangeDrawn, Walk, Commands::StartMoveCommand)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RangeDrawn, Jump, Commands::StartJumpCommand)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RangeDrawn, Teleport, Commands::StartTeleportCommand)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RangeDrawn, MoveRangeDisplay, Commands::ShowMoveRangeCommand)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RangeDrawn, AttackRangeDisplay, Commands::ShowAttackRangeCommand)->Unit(benchmark::kMillisecond);

// The player takes the move back from the after-move menu, as soon as it is drawn.
class CancelEachMenu final : public Answerer {
public:
    void Answer(const Question& question, Millis) override {
        GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
        if (question.window == &menu.window) Simulate::Click(menu.window, menu.RowPoint(0), Key::RightButton);
    }
};

// A click on a square of the range, up to the after-move menu drawn, and the step back that puts
// the unit on its square again with the range redrawn. The walk is not animated: its steps are
// paced by the clock on purpose.
void ClickToAfterMoveMenu(benchmark::State& state) {
    SetTarget(state, 5ms);
    Unit& mover = PrepareOnce();
    static CancelEachMenu player;
    SetAnswerer(&player);
    Qel::MoveAnimation = false;
    Commands::SelectedUnit = &mover;
    Commands::SelectedUnitMoveCost = 0;
    Commands::CommandState = u"コマンド選択";
    Commands::StartMoveCommand();
    GUI::MouseX = GUI::MapToPixelX(mover.X + 3) + 16;
    GUI::MouseY = GUI::MapToPixelY(mover.Y + 2) + 16;
    for (auto _ : state) Commands::ProceedCommand(false);
    if (mover.X != 25 || mover.Y != 27) state.SkipWithError("the move was not taken back");
    SetAnswerer(nullptr);
    GUI::UnlockGUI();
}
BENCHMARK(ClickToAfterMoveMenu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
