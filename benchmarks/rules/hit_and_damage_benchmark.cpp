// The question that the computer side asks by the million when it weighs its targets: how likely
// a weapon hits, and how much it would take.
#include <cstdint>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/allocations.h"
#include "harness/deploy.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "rules/expected_damage.h"
#include "rules/hit_probability.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Twenty features each, among them the defences and boosts that the formulas look at.
constexpr TextView kUnits =
    u"攻撃機\n攻撃機, こうげきき, 汎用, 1, 2\n陸, 5, M, 1000, 100\n特殊能力\n"
    u"ＨＰ回復Lv1, ＥＮ回復Lv2, バリアLv2=バリア ビーム 10 0, フィールドLv1=フィールド 実 5 0, シールド,"
    u" 格闘強化Lv1, 射撃強化Lv1, 命中強化Lv1, 回避強化Lv1, 技量強化Lv1, 反応強化Lv1, 空中移動, ホバー移動,"
    u" ジャミング, 分身Lv1, 超回避Lv1, ＨＰ強化Lv2, 装甲強化Lv1, 武器強化Lv1=実, 射程延長Lv1=射\n"
    u"4000, 200, 1200, 100\nAAAA, attacker.bmp\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"ビーム砲, 2000, 2, 6, +0, -, 20, -, AABA, +10, ＢL2\n"
    u"\n"
    u"防御機\n防御機, ぼうぎょき, 汎用, 1, 2\n陸, 5, M, 1000, 100\n特殊能力\n"
    u"ＨＰ回復Lv1, ＥＮ回復Lv2, バリアLv2=バリア ビーム 10 0, アーマーLv2=装甲 実 0, レジストLv1=耐性 火 0,"
    u" プロテクションLv1=防護 武 10 0, シールド, 格闘強化Lv1, 射撃強化Lv1, 命中強化Lv1, 回避強化Lv1,"
    u" 技量強化Lv1, 反応強化Lv1, ホバー移動, ジャミング, 分身Lv1, ＨＰ強化Lv2, 装甲強化Lv1, ＥＣＭLv1,"
    u" 無効化=毒\n"
    u"4000, 200, 1200, 100\nAAAA, defender.bmp\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n";

constexpr TextView kPilot =
    u"試験者(ザコ)\n試験者, しけんしゃ, 男性, 汎用, AAAA, 10\n特殊能力\n底力, 1\n"
    u"150, 150, 150, 150, 150, 150, 普通\nＳＰ, 40\ntester.bmp, -\n";

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Holds plain pointers to the two deployed units and does not own them.
struct Duel {
    Unit* attacker;
    Unit* defender;
};

Unit& Deploy(TextView name, Side side, int x, int y) {
    Unit& unit = DeployOnGround(name, u"試験者(ザコ)", side, x, y, 30);
    unit.Update(true);
    return unit;
}

// Builds the duel on the first call and returns the same one afterwards. The definitions are
// loaded and the map sized before Deploy runs, because it finds the unit and pilot by name and
// puts them on a square.
Duel& TheDuel() {
    static Duel duel = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilot}, quiet);
        Map::SetMapSize(10, 10);
        Qel::Phase = u"味方";
        // The units stand two squares apart, within the reach of both of the attacker's weapons: 1
        // to 5 for the first, 2 to 6 for the second.
        return Duel{&Deploy(u"攻撃機", Side::Ally, 5, 5), &Deploy(u"防御機", Side::Enemy, 5, 7)};
    }();
    return duel;
}

// One iteration asks for both the hit rate and the damage, so the time target and the allocation
// count cover the pair.
void HitRateAndExpectedDamage(benchmark::State& state) {
    SetTarget(state, 2us);
    Duel& duel = TheDuel();
    const int weapon = static_cast<int>(state.range(0));
    // Read after TheDuel has returned, so that the allocations of loading and deploying are not
    // charged to the loop.
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(HitProbability(*duel.attacker, weapon, *duel.defender, true));
        benchmark::DoNotOptimize(ExpDamage(*duel.attacker, weapon, *duel.defender, true));
    }
    // The 0 is a real target, not a missing one: an optional that holds zero still counts as set,
    // so the table gets a target of no allocations.
    ReportAllocations(state, before, 0);
    state.counters["features"] = duel.defender->CountFeature();
}

// The arguments are weapon numbers counted from 1 in the order of the attacker's text: the rifle,
// then the beam cannon.
BENCHMARK(HitRateAndExpectedDamage)->Arg(1)->Arg(2);

}  // namespace
}  // namespace qel
