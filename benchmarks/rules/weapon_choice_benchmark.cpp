// Choosing a weapon against one target, as the computer's search does once for every candidate
// target of every unit, and every counter once per attack.
#include <cstdint>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/allocations.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "rules/weapon_choice.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Five weapons of the usual kinds: ammunition, energy, a blade, an effect and one that fires after
// moving.
constexpr TextView kUnit =
    u"量産機\n量産機, りょうさんき, 汎用, 1, 2\n陸, 5, M, 1000, 100\n特殊能力なし\n"
    u"4000, 200, 1200, 100\nAAAA, mass.bmp\n"
    u"バルカン, 600, 1, 2, +30, 20, -, -, AAAA, +0, 実Ｐ\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"ビーム砲, 2000, 2, 6, +0, -, 20, -, AABA, +10, Ｂ\n"
    u"サーベル, 1600, 1, 1, +20, -, 5, -, AAAA, +10, 武Ｐ\n"
    u"麻痺弾, 1200, 1, 4, +0, 4, -, -, AAAA, +0, 実痺\n";

constexpr TextView kPilot =
    u"兵士(ザコ)\n兵士, へいし, 男性, 汎用, AAAA, 10\n特殊能力\n切り払い, 1\n"
    u"150, 150, 150, 150, 150, 150, 普通\nＳＰ, 40\nsoldier.bmp, -\n";

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

Unit& Deploy(Side side, int x, int y) {
    Unit* unit = Units::Add(u"量産機", 0, side);
    Pilots::Add(u"兵士(ザコ)", 20, side)->Ride(*unit);
    unit->X = x;
    unit->Y = y;
    unit->Area = Area::Ground;
    unit->Status = UnitStatus::Deployed;
    Map::UnitGrid(x, y) = unit;
    return *unit;
}

struct Duel {
    Unit* attacker;
    Unit* target;
    /// Beyond the reach of every weapon, as most candidates of a search on a large map are.
    Unit* farTarget;
};

Duel& TheDuel() {
    static Duel duel = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnit}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilot}, quiet);
        Map::SetMapSize(20, 20);
        return Duel{&Deploy(Side::Enemy, 5, 5), &Deploy(Side::Ally, 5, 7), &Deploy(Side::Ally, 15, 15)};
    }();
    return duel;
}

enum class Pair { AttackerOnTarget, TargetOnAttacker, AttackerOnFarTarget };

void Measure(benchmark::State& state, TextView situation, Pair pair) {
    // A search weighs every target within reach: some twenty of them keep a decision well within
    // 1 ms. A target out of reach must cost next to nothing.
    SetTarget(state, pair == Pair::AttackerOnFarTarget ? 1us : 25us);
    Duel& duel = TheDuel();
    Unit& unit = pair == Pair::TargetOnAttacker ? *duel.target : *duel.attacker;
    Unit& target = pair == Pair::TargetOnAttacker      ? *duel.attacker
                   : pair == Pair::AttackerOnFarTarget ? *duel.farTarget
                                                       : *duel.target;
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(COM::SelectWeapon(unit, target, situation));
    ReportAllocations(state, before);
    state.counters["weapon"] = COM::SelectWeapon(unit, target, situation).weapon;
}

void ChooseAfterMoving(benchmark::State& state) { Measure(state, u"移動後", Pair::AttackerOnTarget); }
void ChooseWhileFreeToMove(benchmark::State& state) { Measure(state, u"移動可能", Pair::AttackerOnTarget); }
void ChooseAnAlliedCounter(benchmark::State& state) { Measure(state, u"反撃", Pair::TargetOnAttacker); }
void ChooseAgainstAFarTarget(benchmark::State& state) { Measure(state, u"移動後", Pair::AttackerOnFarTarget); }

BENCHMARK(ChooseAfterMoving);
BENCHMARK(ChooseWhileFreeToMove);
BENCHMARK(ChooseAnAlliedCounter);
BENCHMARK(ChooseAgainstAFarTarget);

}  // namespace
}  // namespace qel
