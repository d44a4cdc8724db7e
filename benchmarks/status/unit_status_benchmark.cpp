// The status panel follows the pointer, so a whole unit status must draw well within a frame.
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "shell/main_window_chrome.h"
#include "shell/status_boxes.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// LoadText needs a reporter for the problems it finds; this one drops them, so loading shows
// nothing.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Ten features, eight weapons and, after the === line, two abilities. What the panel has to draw
// follows from this text, so trimming it changes what the timings mean.
constexpr TextView kUnit =
    u"重装機\n重装機, じゅうそうき, 汎用, 2, 2\n空陸, 6, L, 1000, 100\n特殊能力\n"
    u"バリア=バリア 1000 10, 盾Lv3, ＨＰ回復Lv1, 分身, ブースト, ＺＯＣ=ＺＯＣ 2 直線, 格闘強化Lv1=格闘強化 110, "
    u"超回避=超回避 10 120, 修理装置, テレポート=テレポート 30\n"
    u"12000, 150, 1500, 90\nSAAA, heavy.bmp\n"
    u"大型ミサイルランチャー, 2200, 2, 6, +0, 4, -, -, AAAA, +0, 実Ｐ\n"
    u"ヘビーマシンガン, 1200, 1, 3, +20, 10, -, -, AAAA, +0, 実\n"
    u"ビームソード, 1400, 1, 1, +10, -, 5, -, AAAA, +10, 武\n"
    u"メガ粒子砲, 1400, 1, 4, +0, -, -, -, AAAA, +0, Ｂ\n"
    u"ハイパーメガ粒子砲, 12000, 2, 8, -10, -, 60, 120, AAAA, +20, ＢＭ直\n"
    u"チャージショット, 1400, 1, 4, +0, -, 10, -, AAAA, +0, ＢＳ\n"
    u"ミサイルポッド, 1600, 1, 4, +0, 6, -, -, AAAA, +0, 実\n"
    u"ビームキャノン, 2000, 2, 5, +0, -, 15, -, AAAA, +0, Ｂ\n"
    u"===\n"
    u"修理, 回復Lv1, 1, 1, 0, 0, Ｂ\n"
    u"結界, 回復Lv1, 0, 2, 0, 0, Ｐ\n";

constexpr TextView kPilots =
    u"ミナト\nミナト, みなと, 女性, 汎用, AAAA, 50\n特殊能力\n底力Lv3, 1\nカウンターLv2, 1\n援護攻撃Lv2, 1\n"
    u"切り払いLv1, 1\n迎撃Lv1, 1\nＳ防御Lv1, 1\n"
    u"150, 1, 130, 140, 150, 160, 強気\nＳＰ, 60, 集中, 1, 熱血, 1, 鉄壁, 1\nminato.bmp, -\n";

// Defines the three powers that the pilot above lists by name; the names in both texts must stay
// the same.
constexpr TextView kSpecialPowers =
    u"集中, しゅうちゅう\n集中, 15, 自分, ターン, -, -\n回避率増加Lv30\n説明\n\n"
    u"熱血, ねっけつ\n熱血, 40, 自分, 攻撃, -, -\nダメージ増加Lv1\n説明\n\n"
    u"鉄壁, てっぺき\n鉄壁, 70, 自分, 敵ターン, -, -\nダメージ低下Lv3\n説明\n";

// Builds the unit on the first call and hands out the same one afterwards, so both layouts are
// timed on identical contents.
Unit& CrowdedUnit() {
    static Unit* unit = [] {
        StartOffscreen();
        Quiet quiet;
        // The definitions come first, because the roster calls below look up the unit and the
        // pilot by name.
        Qel::TerrainList().LoadText(u"terrain.txt", Text{u"0\n平地, plain\n陸, 1, 0, 0\n\n"}, quiet);
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnit}, quiet);
        Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kSpecialPowers}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, quiet);
        Map::SetMapSize(10, 10);
        GUI::ResizeMapPictures();
        Map::MapFileName = u"bench.map";
        Unit* made = Units::Add(u"重装機", 0, Side::Ally);
        Pilots::Add(u"ミナト", 10, Side::Ally)->Ride(*made);
        // Recomputed once the pilot is aboard, and only then filled up, so that the recovery works
        // from the recomputed values.
        made->Update();
        made->FullRecover();
        made->Status = UnitStatus::Deployed;
        // The unit is placed by hand: its own coordinates and the grid cell set below must name
        // the same square, here 3, 3.
        made->X = made->Y = 3;
        made->Area = Area::Ground;
        made->AddCondition(u"運動性ＵＰ", 3);
        made->AddCondition(u"装甲劣化", 2);
        Map::UnitGrid(3, 3) = made;
        return made;
    }();
    return *unit;
}

// Sets the globals that the drawing reads. The classic layout gives 15 * 32 = 480 pixels and the
// wide one 20 * 32 = 640; the pictures are sized after that, since they depend on these values.
void UseLayout(bool wide) {
    GUI::NewGUIMode = wide;
    GUI::MainWidth = wide ? 20 : 15;
    GUI::MainPixelWidth = GUI::MainWidth * 32;
    GUI::SizeViewPictures();
    if (wide) GUI::ResetStatusWindowStyle();
}

void UnitStatus(benchmark::State& state, bool wide) {
    SetTarget(state, 3ms);
    Unit& unit = CrowdedUnit();
    // Chosen on every run, because the other benchmark leaves its own layout in the same globals.
    UseLayout(wide);
    for (auto _ : state) {
        Status::DisplayUnitStatus(unit);
        // Reading a pixel back makes the drawn surface count as used, so the drawing cannot be
        // optimized away.
        benchmark::DoNotOptimize(GUI::UnitStatusPicture().surface.At(10, 10));
    }
}

void BM_UnitStatusClassic(benchmark::State& state) { UnitStatus(state, false); }
void BM_UnitStatusWide(benchmark::State& state) { UnitStatus(state, true); }
BENCHMARK(BM_UnitStatusClassic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnitStatusWide)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qel
