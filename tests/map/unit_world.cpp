/*
 * Builds a small world of real units for tests: a text of unit definitions, one pilot and a 9 by 9
 * map. The constructor loads the definitions once per process and then resets the shared state,
 * since rosters, script variables, the selected command and the map name are globals that outlive
 * a test. Tests then make or deploy units by name, and the destructor resets the same globals
 * again.
 */
#include "unit_world.h"

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/rosters.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::map_tests {
namespace {

// Name line, profile, movement and value, features, numbers, adaption and picture.
constexpr TextView kUnits =
    u"歩兵\n歩兵, ほへい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, a.bmp\n\n"
    u"重戦車\n重戦車, じゅうせんしゃ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nＺＯＣ\n"
    u"2000, 100, 600, 60\nAAAA, b.bmp\n\n"
    u"弱陣機\n弱陣機, じゃくじんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nＺＯＣLv3\n"
    u"2000, 100, 600, 60\nAAAA, c.bmp\n\n"
    u"横陣機\n横陣機, おうじんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nＺＯＣLv3=ＺＯＣ 2 水平\n"
    u"2000, 100, 600, 60\nAAAA, d.bmp\n\n"
    u"突破機\n突破機, とっぱき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nＺＯＣ無効化Lv3\n"
    u"2000, 100, 600, 60\nAAAA, e.bmp\n\n"
    u"半突破機\n半突破機, はんとっぱき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nＺＯＣ無効化Lv2\n"
    u"2000, 100, 600, 60\nAAAA, f.bmp\n\n"
    u"護衛機\n護衛機, ごえいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n隣接ユニットＺＯＣ無効化Lv3\n"
    u"2000, 100, 600, 60\nAAAA, g.bmp\n\n"
    u"解除機\n解除機, かいじょき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n広域ＺＯＣ無効化Lv3=解除 2\n"
    u"2000, 100, 600, 60\nAAAA, h.bmp\n\n"
    u"跳躍機\n跳躍機, ちょうやくき, 汎用, 1, 1\n陸, 2, M, 1000, 100\n特殊能力\nジャンプLv1\n"
    u"2000, 100, 600, 60\nAAAA, i.bmp\n\n"
    u"幽体機\n幽体機, ゆうたいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nすり抜け移動\n"
    u"2000, 100, 600, 60\nAAAA, j.bmp\n\n"
    u"転移機\n転移機, てんいき, 汎用, 1, 1\n陸, 2, M, 1000, 100\n特殊能力\nテレポートLv1\n"
    u"2000, 100, 600, 60\nAAAA, k.bmp\n\n"
    u"森林機\n森林機, しんりんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n地形適応=適応 森林\n"
    u"2000, 100, 600, 60\nAAAA, l.bmp\n\n"
    u"二重適応機\n二重適応機, にじゅうてきおうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"地形適応=適応 砂漠, 地形適応=適応 森林\n2000, 100, 600, 60\nAAAA, m.bmp\n\n"
    u"欠陥適応機\n欠陥適応機, けっかんてきおうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n地形適応=\n"
    u"2000, 100, 600, 60\nAAAA, n.bmp\n\n"
    u"平地限定機\n平地限定機, へいちげんていき, 汎用, 1, 1\n空陸, 3, M, 1000, 100\n特殊能力\n"
    u"移動制限=制限 平地\n2000, 100, 600, 60\nAAAA, o.bmp\n\n"
    u"飛行機\n飛行機, ひこうき, 汎用, 1, 1\n空陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, p.bmp\n\n"
    u"潜水艇\n潜水艇, せんすいてい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAA-, q.bmp\n\n"
    u"輸送艦\n輸送艦, ゆそうかん, 汎用, 1, 1\n陸, 3, L, 1000, 100\n特殊能力\n母艦\n8000, 300, 900, 40\nAAAA, r.bmp\n\n"
    u"合体後\n合体後, がったいご, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 前パーツ 後パーツ\n"
    u"6000, 200, 900, 60\nAAAA, s.bmp\n\n"
    u"前パーツ\n前パーツ, まえぱーつ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体後 後パーツ\n"
    u"2000, 100, 600, 60\nAAAA, t.bmp\n\n"
    u"後パーツ\n後パーツ, うしろぱーつ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体後 前パーツ\n"
    u"2000, 100, 600, 60\nAAAA, u.bmp\n";

// Make asks for this pilot by its full name, so the first line here and the literal there must
// agree.
constexpr TextView kPilots =
    u"兵士(ザコ)\n兵士, へいし, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 0\nsoldier.bmp, -\n";

// Drops the loader's warnings, so nothing in the definition texts can clutter the test output.
struct Silent : DataReporter {
    void Warn(const DataProblem&) override {}
};

void LoadDefinitionsOnce() {
    // A static local is initialised on the first call and skipped afterwards, so later tests reuse
    // the lists, which ResetWorld does not clear.
    static const bool loaded = [] {
        Silent silent;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, silent);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, silent);
        return true;
    }();
    (void)loaded;
}

// Runs both before and after a test, so it must work on a world that is already empty.
void ResetWorld() {
    EmptyRosters();
    Event::GlobalVariableList.Clear();
    Commands::SelectedCommand.clear();
    Commands::SelectedUnitMoveCost = 0;
    Map::MapFileName.clear();
}

}  // namespace

UnitWorld::UnitWorld() {
    LoadTestTerrain();
    LoadDefinitionsOnce();
    ResetWorld();
    // The map is opened last, so that the reset cannot undo what opening it sets up.
    OpenMap(9, 9);
}

UnitWorld::~UnitWorld() { ResetWorld(); }

// The name must be one that kUnits defines, because the result of Add is dereferenced at once.
Unit& UnitWorld::Make(TextView name, Side side) {
    Unit& unit = *Units::Add(name, 0, side);
    Pilot& pilot = *Pilots::Add(u"兵士(ザコ)", 10, side);
    // The link is made from both sides, and before Update and FullRecover, so that both work on a
    // unit with its pilot aboard.
    pilot.Unit = &unit;
    unit.AddPilot(pilot);
    unit.Update();
    unit.FullRecover();
    return unit;
}

Unit& UnitWorld::Deploy(TextView name, int x, int y, Side side) {
    Unit& unit = Make(name, side);
    unit.StandBy(x, y);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this method
    // must return a reference.
    EXPECT_EQ(unit.X, x) << ToUtf8(name) << " stands where it was asked to";
    EXPECT_EQ(unit.Y, y);
    return unit;
}

void UnitWorld::ClearUnits() {
    Units::Clear();
    // The grid holds plain pointers to units, so it is emptied together with the roster. Options
    // that a test has defined stay defined.
    Map::UnitGrid.Fill(nullptr);
}

// ＺＯＣ becomes the global variable Option(ＺＯＣ), which lasts until ResetWorld clears the variable
// list.
void UnitWorld::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

}  // namespace qel::map_tests
