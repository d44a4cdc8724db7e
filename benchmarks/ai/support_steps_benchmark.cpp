// The steps that a computer unit tries before it looks for a target: for the common unit, which
// has nothing to fire over an area, no one to repair and no form to change into, each must answer
// at once; a gunner with map weapons weighs its areas over a crowded field.
#include <cstdint>
#include <vector>

#include "ai/com.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/allocations.h"
#include "harness/deploy.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

constexpr TextView kUnits =
    u"兵機\n兵機, へいき, 汎用, 1, 2\n陸, 5, M, 1000, 100\n特殊能力なし\n4000, 200, 1200, 100\nAAAA, soldier.bmp\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"ビーム砲, 2000, 2, 6, +0, -, 20, -, AABA, +10, ＢL2\n"
    u"\n"
    u"砲撃機\n砲撃機, ほうげきき, 汎用, 1, 2\n陸, 5, M, 1000, 100\n特殊能力なし\n4000, 200, 1200, 100\nAAAA, "
    u"gunner.bmp\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"投擲弾, 2000, 1, 4, +0, -, -, -, AAAA, +0, Ｍ投L2\n"
    u"全周砲, 2000, 1, 3, +0, -, -, -, AAAA, +0, Ｍ全\n";

constexpr TextView kPilot =
    u"兵士(ザコ)\n兵士, へいし, 男性, 汎用, AAAA, 10\n特殊能力なし\n150, 150, 150, 150, 150, 150, 普通\nＳＰ, 40\n"
    u"soldier.bmp, -\n";

constexpr TextView kTerrain = u"0\n平地, plain\n陸, 1, 0, 0\n\n";

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

Unit& Deploy(TextView name, Side side, int x, int y) {
    Unit& unit = DeployOnGround(name, u"兵士(ザコ)", side, x, y, 30);
    unit.Update(true);
    return unit;
}

/// A hundred a side on 50 × 50, in one block of twenty by ten whose columns alternate between the
/// sides, and one gunner in the middle of it: every area it weighs holds friends and foes alike, so
/// each is counted in full and none is fired.
struct Field {
    std::vector<Unit*> enemies;
    Unit* gunner = nullptr;
};

Field& TheField() {
    static Field field = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilot}, quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        Map::SetMapSize(50, 50);
        Map::MapFileName = u"bench.map";
        Qel::Phase = u"敵";
        Field made;
        constexpr int kGunnerX = 24, kGunnerY = 25;
        for (int i = 0; i < 200; ++i) {
            const int x = 15 + i % 20, y = 20 + i / 20;
            if (x == kGunnerX && y == kGunnerY) continue;
            Unit& unit = Deploy(u"兵機", x % 2 ? Side::Ally : Side::Enemy, x, y);
            if (unit.Party0() == Side::Enemy) made.enemies.push_back(&unit);
        }
        made.gunner = &Deploy(u"砲撃機", Side::Enemy, kGunnerX, kGunnerY);
        return made;
    }();
    return field;
}

void IdleStepsOfAHundredUnits(benchmark::State& state) {
    SetTarget(state, 100us);
    Field& field = TheField();
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        for (Unit* unit : field.enemies) {
            Commands::SelectedUnit = unit;
            bool moved = false;
            COM::TryHyperMode();
            benchmark::DoNotOptimize(COM::TryTransformForBattle());
            COM::TrySelfSupportAbility();
            benchmark::DoNotOptimize(COM::TrySummonAbility());
            benchmark::DoNotOptimize(COM::TryRepair(moved, nullptr));
            benchmark::DoNotOptimize(COM::TryMapRecoveryAbility(moved));
            benchmark::DoNotOptimize(COM::TryRecoveryAbility(moved, nullptr));
            benchmark::DoNotOptimize(COM::TryMapAttack(moved));
        }
    }
    ReportAllocations(state, before);
}

void MapWeaponsWeighedInTheCrowd(benchmark::State& state) {
    SetTarget(state, 1ms);
    Field& field = TheField();
    for (auto _ : state) {
        Commands::SelectedUnit = field.gunner;
        bool moved = false;
        benchmark::DoNotOptimize(COM::TryMapAttack(moved));
    }
}

BENCHMARK(IdleStepsOfAHundredUnits);
BENCHMARK(MapWeaponsWeighedInTheCrowd);

}  // namespace
}  // namespace qel
