// Recomputing a well-equipped unit, as every change of crew, items, rank or condition does.
#include "data/data_file.h"
#include "data/item_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/target.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// Twenty features and eight weapons, so that an update has plenty to recompute. The counters
// reported at the end depend on this text and on the items.
constexpr TextView kUnit =
    u"試験機\n試験機, しけんき, 汎用, 1, 2\n陸, 5, M, 1000, 100\n特殊能力\n"
    u"ＨＰ回復Lv1, ＥＮ回復Lv2, バリアLv2=ビーム, フィールドLv1, シールド, 格闘強化Lv1, 射撃強化Lv1,"
    u" 命中強化Lv1, 回避強化Lv1, 技量強化Lv1, 反応強化Lv1, 空中移動, ホバー移動, ジャミング, 分身, 超回避,"
    u" ＨＰ強化Lv2, 装甲強化Lv1, 武器強化Lv1=実, 射程延長Lv1=射\n"
    u"4000, 200, 1200, 100\nAAAA, test.bmp\n"
    u"バルカン, 600, 1, 2, +30, 20, -, -, AAAA, +0, 実\n"
    u"ライフル, 1500, 1, 5, +10, 8, -, -, AABA, +5, 射実\n"
    u"ビーム砲, 2000, 2, 6, +0, -, 20, 110, AABA, +10, Ｂ\n"
    u"ミサイル, 1800, 1, 5, +10, 6, -, -, AAAA, +10, 実共L1\n"
    u"サーベル, 1600, 1, 1, +20, -, 5, -, AAAA, +10, 武\n"
    u"キック, 1100, 1, 1, +20, -, -, -, AAAA, +0, 格突\n"
    u"ハンマー, 1900, 1, 2, +0, -, 10, 105, AAAA, +15, 武改\n"
    u"砲撃, 2600, 2, 7, -10, 4, -, 115, AABA, +0, 射実Ｒ\n";

// The first item changes only the unit's values; the second also brings a feature, 運動性強化Lv1, so
// the update has to gather features from equipment too.
constexpr TextView kItems =
    u"試験装甲\n試験装甲, 汎用, 強化パーツ\n特殊能力なし\n500, 0, 200, 0, 0\n"
    u"\n"
    u"試験推進器\n試験推進器, 汎用, 強化パーツ\n特殊能力, 運動性強化Lv1\n0, 20, 0, 10, 1\n";

constexpr TextView kPilot =
    u"試験者\n試験者, しけんしゃ, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"150, 150, 150, 150, 150, 150, 普通\nＳＰ, 40\ntester.bmp, -\n";

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Built once and kept for the process. The three definition lists are loaded before the rosters
// are asked for a unit, a pilot or an item by name.
Unit& EquippedUnit() {
    static Unit* unit = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnit}, quiet);
        Qel::ItemDefList().LoadText(u"item.txt", Text{kItems}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilot}, quiet);
        Unit* made = Units::Add(u"試験機", 3, Side::Ally);
        Pilots::Add(u"試験者", 20, Side::Ally)->Ride(*made);
        for (const TextView item : {u"試験装甲", u"試験推進器"}) made->AddItem0(*Items::Add(item));
        // One update after the pilot and both items are in place, so the timed loop starts from a
        // settled unit.
        made->Update(true);
        return made;
    }();
    return *unit;
}

void UpdateAnEquippedUnit(benchmark::State& state) {
    SetTarget(state, 20us);
    Unit& unit = EquippedUnit();
    // Each pass updates the same unit again without changing its equipment, so it measures a full
    // recomputation that ends where it began.
    for (auto _ : state) unit.Update(true);
    // Read after the loop, outside the timing. They show how much each update handled, so timings
    // can be compared only while these counts stay the same.
    state.counters["features"] = unit.CountFeature();
    state.counters["weapons"] = unit.CountWeapon();
}

BENCHMARK(UpdateAnEquippedUnit);

}  // namespace
}  // namespace qel
