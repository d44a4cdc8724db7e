/*
 * Supplies the tests of forms, combinations and companions with definitions, crews and a small
 * map. The unit, pilot and terrain texts below are read once into the shared definition lists, and
 * Crewed and Deployed then build roster units by name from them. Crewed adds a unit, lets Seat
 * give it a pilot and fills it up; Deployed does the same and puts it on the map, so LoadMap has
 * to run before it. Many expected numbers in the tests are worked out from these texts, so a
 * changed HP, magazine or feature here changes results there.
 */
#include "forms_fixture.h"

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

// Weapons: name, power, ranges, precision, bullets, EN, morale, adaption, critical, class.
constexpr TextView kFormUnits =
    u"変身前\n変身前, へんしんまえ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 変身後\n"
    u"3000, 100, 600, 60\nAAAA, before.bmp\n"
    u"ミサイル, 1000, 1, 3, +0, 8, -, -, AAAA, +0, 実\n"
    u"ミサイル, 1200, 1, 3, +0, 4, -, -, AAAA, +0, 実\n"
    u"ビーム, 1500, 1, 2, +0, -, 10, -, AAAA, +0, Ｂ\n"
    u"\n"
    u"変身後\n変身後, へんしんご, 汎用, 1, 1\n空陸, 4, M, 1000, 100\n特殊能力\n変形=変形 変身前\n"
    u"5000, 200, 800, 70\nAAAA, after.bmp\n"
    u"ミサイル, 1000, 1, 3, +0, 4, -, -, AAAA, +0, 実\n"
    u"ミサイル, 1200, 1, 3, +0, 2, -, -, AAAA, +0, 実\n"
    u"\n"
    u"ハイパー機\nハイパー機, はいぱーき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ハイパーモードLv2=ハイパーモード ハイパー体 自動発動 気力発動\n2000, 100, 600, 60\nAAAA, h.bmp\n"
    u"\n"
    u"ハイパー体\nハイパー体, はいぱーたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ノーマルモード=ハイパー機 回数制限\n4000, 100, 600, 60\nAA-A, h2.bmp\n"
    u"\n"
    // A hyper form commanded by a pilot that no definition knows.
    u"幽ハイパー機\n幽ハイパー機, ゆうはいぱーき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ハイパーモード=ハイパーモード 幽体 自動発動\n2000, 100, 600, 60\nAAAA, g.bmp\n"
    u"\n"
    u"幽体\n幽体, ゆうたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ノーマルモード=幽ハイパー機, 追加パイロット=未登録兵\n4000, 100, 600, 60\nAAAA, g2.bmp\n"
    u"\n"
    // A hyper form whose normal form is commanded by a pilot that no definition knows.
    u"幽常機\n幽常機, ゆうじょうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"追加パイロット=未登録兵\n2000, 100, 600, 60\nAAAA, g3.bmp\n"
    u"\n"
    u"幽常ハイパー\n幽常ハイパー, ゆうじょうはいぱー, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"ノーマルモード=幽常機\n4000, 100, 600, 60\nAAAA, g4.bmp\n"
    u"\n"
    u"三連Ａ\n三連Ａ, さんれん, 汎用, (3), 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 三連Ｂ 三連Ｃ\n"
    u"3000, 100, 600, 60\nAAAA, a.bmp\n"
    u"\n"
    u"三連Ｂ\n三連Ｂ, さんれん, 汎用, (3), 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 三連Ａ 三連Ｃ\n"
    u"3000, 100, 600, 60\nAAAA, b.bmp\n"
    u"\n"
    u"三連Ｃ\n三連Ｃ, さんれん, 汎用, (3), 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 三連Ａ 三連Ｂ\n"
    u"3000, 100, 600, 60\nAAAA, c.bmp\n"
    u"\n"
    u"合体後\n合体後, がったいご, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 前パーツ 後パーツ\n"
    u"6000, 200, 900, 60\nAAAA, whole.bmp\n"
    u"ミサイル, 1000, 1, 3, +0, 12, -, -, AAAA, +0, 実\n"
    u"\n"
    u"前パーツ\n前パーツ, まえぱーつ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体後 後パーツ\n"
    u"2000, 100, 600, 60\nAAAA, front.bmp\n"
    u"ミサイル, 1000, 1, 3, +0, 6, -, -, AAAA, +0, 実\n"
    u"\n"
    u"後パーツ\n後パーツ, うしろぱーつ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体後 前パーツ\n"
    u"2000, 100, 600, 60\nAAAA, back.bmp\n"
    u"ミサイル, 1000, 1, 3, +0, 6, -, -, AAAA, +0, 実\n"
    u"\n"
    // A combined unit commanded by a pilot that no definition knows.
    u"幽合体\n幽合体, ゆうがったい, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"分離=分離 幽前機 幽後機, 追加パイロット=未登録兵\n6000, 200, 900, 60\nAAAA, gw.bmp\n"
    u"\n"
    u"幽前機\n幽前機, ゆうぜんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 幽合体 幽後機\n"
    u"2000, 100, 600, 60\nAAAA, gf.bmp\n"
    u"\n"
    u"幽後機\n幽後機, ゆうこうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 幽合体 幽前機\n"
    u"2000, 100, 600, 60\nAAAA, gb.bmp\n"
    u"\n"
    // A combined unit whose magazines hold less than its parts bring together.
    u"小合体\n小合体, しょうがったい, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 前小隊 後小隊\n"
    u"6000, 200, 900, 60\nAAAA, small.bmp\n"
    u"ミサイル, 1000, 1, 3, +0, 8, -, -, AAAA, +0, 実\n===\n修理, ＨＰ回復Lv1, 1, 2, 0, -, -\n"
    u"\n"
    u"前小隊\n前小隊, まえしょうたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 小合体 後小隊\n"
    u"2000, 100, 600, 60\nAAAA, front2.bmp\n"
    u"ミサイル, 1000, 1, 3, +0, 6, -, -, AAAA, +0, 実\n===\n修理, ＨＰ回復Lv1, 1, 3, 0, -, -\n"
    u"\n"
    u"後小隊\n後小隊, うしろしょうたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 小合体 前小隊\n"
    u"2000, 100, 600, 60\nAAAA, back2.bmp\n"
    u"ミサイル, 1000, 1, 3, +0, 6, -, -, AAAA, +0, 実\n===\n修理, ＨＰ回復Lv1, 1, 3, 0, -, -\n"
    u"\n"
    // A summoned part commanded by a generic additional pilot, and the partner it combines with.
    u"召喚合体\n召喚合体, しょうかんがったい, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 召喚体 相棒機\n"
    u"6000, 200, 900, 60\nAAAA, summoned.bmp\n"
    u"\n"
    u"召喚体\n召喚体, しょうかんたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"召喚ユニット, 追加パイロット=雑兵(ザコ), 合体=合体 召喚合体 相棒機\n2000, 100, 600, 60\nAAAA, spirit.bmp\n"
    u"\n"
    u"相棒機\n相棒機, あいぼうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 召喚合体 召喚体\n"
    u"2000, 100, 600, 60\nAAAA, mate.bmp\n"
    u"\n"
    u"補佐付機\n補佐付機, ほさつきき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加サポート=機械兵\n"
    u"2000, 100, 600, 60\nAAAA, aided.bmp\n"
    u"\n"
    u"輸送艦\n輸送艦, ゆそうかん, 汎用, 1, 1\n陸, 3, L, 1000, 100\n特殊能力\n母艦\n"
    u"8000, 300, 900, 40\nAAAA, ship.bmp\n"
    u"\n"
    u"防護機\n防護機, ぼうごき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n無効化=水, 特殊効果無効化=劣\n"
    u"2000, 100, 600, 60\nAAAA, guarded.bmp\n"
    u"\n"
    u"不安定機\n不安定機, ふあんていき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n不安定\n"
    u"2000, 100, 600, 60\nAAAA, shaky.bmp\n"
    u"\n"
    // A pair whose leading part has a second form.
    u"先導合体\n先導合体, せんどうがったい, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 先導機 随伴機\n"
    u"6000, 200, 900, 60\nAAAA, lead_whole.bmp\n"
    u"\n"
    u"先導機\n先導機, せんどうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 先導機改\n"
    u"2000, 100, 600, 60\nAAAA, lead.bmp\n"
    u"\n"
    u"先導機改\n先導機改, せんどうきかい, 汎用, 1, 1\n空陸, 4, M, 1000, 100\n特殊能力\n変形=変形 先導機\n"
    u"2000, 100, 600, 60\nAAAA, lead2.bmp\n"
    u"\n"
    u"随伴機\n随伴機, ずいはんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
    u"2000, 100, 600, 60\nAAAA, escort.bmp\n";

// The three pilots have equal values and differ in name, picture and personality. 機械兵 is 機械 where
// the others are 普通, which the morale test depends on. The 50 that ends the second line is the
// pilot's share of the experience for beating him. The pilot 未登録兵, whom several units above call
// for, must not be added here: the tests expect the report that his data cannot be found.
constexpr TextView kFormPilots =
    u"新兵\n新兵, しんぺい, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nrookie.bmp, -\n"
    u"\n"
    u"古兵\n古兵, こへい, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nveteran.bmp, -\n"
    u"\n"
    u"機械兵\n機械兵, きかいへい, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 機械\n"
    u"ＳＰ, 40\nrobot.bmp, -\n";

// Each record gives a number, a name with its picture, a line with the terrain class and its
// values, and in some cases a line of features; a blank line ends it. The number is what a map
// square stores, so LoadMap's 2 means the sea. Several records differ in one point on purpose: 7
// has a fractional level, 4 joins damage with a condition, and 9 limits its effect to the air and
// space.
constexpr TextView kTerrain =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n2\n海, sea\n水, 1, 0, 0\n\n"
    u"3\n呪地, curse\n陸, 1, 0, 0\n状態付加=火属性弱点付加\n\n"
    u"4\n毒沼, bog\n陸, 1, 0, 0\nＨＰ減少Lv1=火, 状態付加=毒\n\n"
    u"5\n魔境, haunt\n陸, 1, 0, 0\nＨＰ減少Lv1=魔武\n\n"
    u"6\n泉, spring\n陸, 1, 0, 0\nＨＰ回復Lv1\n\n"
    u"7\n焦土, scorched\n陸, 1, 0, 0\nＨＰ減少Lv0.5=火\n\n"
    u"8\n補給所, depot\n陸, 1, 0, 0\nＨＰ増加Lv1, ＥＮ増加Lv2\n\n"
    u"9\n乱気流, turbulence\n陸, 1, 0, 0\n効果範囲=空中 宇宙, ＨＰ減少Lv1\n\n"
    u"10\n幻惑地, mirage\n陸, 1, 0, 0\n状態付加Lv2.5=混乱\n\n";

// Drops what the loader complains about, so a mistyped record in the texts above shows up only
// through the tests that use it.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// The definition lists outlive a single test, so reading the texts again for every test would feed
// them the same records repeatedly. The initializer of a local static runs on the first call only,
// and the later calls return at once.
void LoadOnce() {
    static const bool loaded = [] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"forms.txt", Text{kFormUnits}, quiet);
        Qel::PilotDefList().LoadText(u"forms_pilot.txt", Text{kFormPilots}, quiet);
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        return true;
    }();
    (void)loaded;
}

}  // namespace

// The test framework builds a new fixture for each test, so the definitions are in place before
// the body or the constructor of a derived fixture uses them.
FormsTest::FormsTest() { LoadOnce(); }

// The map's name is global and would outlast the test, and the next one would start as if a map
// were loaded. Clearing it is harmless where LoadMap was never called. The size and terrain of the
// grid are left as they are.
FormsTest::~FormsTest() { Map::MapFileName.clear(); }

// The pilot joins the side of the unit, taken from Party0, so enemy units get enemy pilots without
// the caller saying so. Both links are made before the update, because the unit's values are to be
// worked out with the pilot aboard.
void FormsTest::Seat(Unit& unit, TextView pilotName, int level) {
    Pilot& pilot = *Pilots::Add(pilotName, level, unit.Party0());
    pilot.Unit = &unit;
    unit.AddPilot(pilot);
    unit.Update();
}

// An empty pilot name skips Seat, and with it the update, and leaves the unit uncrewed.
Unit& FormsTest::Crewed(TextView unitName, TextView pilotName, int level, Side side) {
    Unit& unit = *Units::Add(unitName, 0, side);
    if (!pilotName.empty()) Seat(unit, pilotName, level);
    // Comes after seating, so that HP and EN are filled to the maximum that holds with the crew
    // aboard. Tests that calculate shares of HP rely on starting from 100 %.
    unit.FullRecover();
    return unit;
}

// The level is fixed at 10 here; a test that needs another one has to go through Crewed. The unit
// has its crew before StandBy places it.
Unit& FormsTest::Deployed(TextView unitName, TextView pilotName, int x, int y, Side side) {
    Unit& unit = Crewed(unitName, pilotName, 10, side);
    unit.StandBy(x, y);
    return unit;
}

// Prepares the grid in memory and reads no file. It must be called before Deployed, and the
// destructor takes back only the name set here.
void FormsTest::LoadMap() {
    Map::SetMapSize(10, 10);
    // Coordinates start at 1. The whole last column, x = 10, becomes terrain 2, the sea, which
    // gives tests a border between land and water; squares such as (3, 3) or (7, 7) are not
    // touched by this.
    for (int y = 1; y <= 10; ++y) Map::MapData(10, y).terrain = 2;
    // Serves only as the mark that a map is in use; a name that is not empty is what matters, and
    // the file need not exist.
    Map::MapFileName = u"test.map";
}

}  // namespace qel::units_tests
