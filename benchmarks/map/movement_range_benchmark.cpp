/*
 * Times one movement-range search over a crowded map. The Battlefield constructor loads four
 * terrains, scatters them over the grid, puts the mover in the middle and fills random free
 * squares with bystanders. The benchmark builds that fixture once, then passes its mover and units
 * to the same search in each iteration.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "data/data_file.h"
#include "data/terrain.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "map/movement_search.h"

namespace qel {
namespace {

struct Silent : DataReporter {
    void Warn(const DataProblem&) override {}
};

constexpr TextView kTerrain =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n"
    u"1\n森林, forest\n陸, 2, 15, 10\n\n"
    u"2\n海, sea\n水, 1, 0, 0\n\n"
    u"3\n山, mountain\n陸, 3, 20, 20\n\n";

/// A 50 × 50 map of mixed terrain with 200 units, half of them hostile and a quarter with zones of
/// control, around a ground unit of speed 8 in the middle.
struct Battlefield {
    std::vector<Map::Bystander> units;
    Map::Mover mover;
    // Only the addresses matter: each is a distinct non-null entry for the unit grid. No Unit
    // lives there, so nothing may dereference them.
    long markers[200] = {};

    Battlefield() {
        Silent silent;
        Qel::TerrainList().Clear();
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, silent);
        Map::SetMapSize(50, 50);
        // The fixed seed gives the same map in each run, so timings stay comparable.
        std::mt19937 random{8};
        for (int x = 1; x <= 50; ++x) {
            for (int y = 1; y <= 50; ++y) {
                // Rolls 0 to 5 give plain, 6 and 7 forest, 8 sea and 9 mountain.
                const unsigned roll = random() % 10;
                Map::MapData(x, y).terrain = roll < 6 ? 0 : roll < 8 ? 1 : roll < 9 ? 2 : 3;
            }
        }
        mover.position = {25, 25};
        mover.area = Area::Ground;
        mover.budget = 16;
        mover.flags.land = true;
        Map::UnitGrid(25, 25) = reinterpret_cast<Unit*>(&markers[0]);
        units.push_back(Map::Bystander{mover.position});
        while (units.size() < 200) {
            const Square at{1 + static_cast<int>(random() % 50), 1 + static_cast<int>(random() % 50)};
            if (Map::UnitGrid(at.x, at.y) != nullptr) continue;
            Map::UnitGrid(at.x, at.y) = reinterpret_cast<Unit*>(&markers[units.size()]);
            Map::Bystander& unit = units.emplace_back();
            unit.position = at;
            // The size already counts this unit: the second is hostile without a zone, the fourth
            // hostile with one.
            unit.hostile = units.size() % 2 == 0;
            if (unit.hostile && units.size() % 4 == 0) unit.zone = Map::Zone{1, 1};
        }
    }
};

void BM_MovementRangeOfSpeedEightAmongTwoHundredUnits(benchmark::State& state) {
    static Battlefield field;
    for (auto _ : state) {
        Map::SearchMoveArea(field.mover, field.units);
        benchmark::DoNotOptimize(Map::MaskData(25, 25));
    }
    SetTarget(state, 50us);
}
BENCHMARK(BM_MovementRangeOfSpeedEightAmongTwoHundredUnits);

}  // namespace
}  // namespace qel
