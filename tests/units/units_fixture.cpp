/*
 * Gives the unit tests a known world: fixed unit, pilot and special power definitions, and global
 * state set back to the same start around each test. The first fixture built loads the definitions
 * into lists shared by the whole process, where they stay for later tests. Rosters, script
 * variables, selections, phase, money and map are global as well, so both constructor and
 * destructor reset them. A test therefore does not depend on what ran before it and leaves none of
 * that state behind.
 */
#include "units_fixture.h"

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/items_roster.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

// Units: name line, profile, movement and value, features, numbers, adaption and picture.
constexpr TextView kUnits =
    u"ジム\nジム, じむ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, gm.bmp\n"
    u"\n"
    u"ガンタンク\nガンタンク, がんたんく, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"変形=変形 ガンタンクＢ, 換装=ガンタンクＢ\n3000, 100, 900, 50\nAAAA, tank.bmp\n"
    u"\n"
    u"ガンタンクＢ\nガンタンク(陸), がんたんく, 汎用, 2, 1\n陸, 4, M, 1000, 100\n特殊能力なし\n"
    u"3000, 100, 900, 50\nAAAA, tank2.bmp\n"
    u"\n"
    u"欠陥機\n欠陥機, けっかんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nハイパーモード=気力\n"
    u"2000, 100, 600, 60\nAAAA, bad.bmp\n"
    u"\n"
    u"迷子機\n迷子機, まいごき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n変形=変形 存在しない機体\n"
    u"2000, 100, 600, 60\nAAAA, lost.bmp\n"
    u"\n"
    u"合体機\n合体機, がったいき, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\n分離=分離 パーツ機\n"
    u"4000, 100, 900, 60\nAAAA, comb.bmp\n"
    u"\n"
    u"パーツ機\nパーツ機, ぱーつき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n合体=合体 合体機\n"
    u"2000, 100, 600, 60\nAAAA, part.bmp\n"
    u"\n"
    u"支配機\n支配機, しはいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"支配=支配 ケイ リン\n2000, 100, 600, 60\nAAAA, boss.bmp\n"
    u"\n"
    u"強化機\n強化機, きょうかき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n"
    u"バリアLv2=非表示, 格闘強化Lv-2, 射撃強化Lv1.5, 反応強化Lv-1, シールド, バリアLv3, ホバー移動\n"
    u"2000, 100, 600, 60\nAAAA, boost.bmp\n"
    u"\n"
    u"愛称機\n愛称機, あいしょうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nパイロット愛称=$(愛称)隊長\n"
    u"2000, 100, 600, 60\nAAAA, nick.bmp\n"
    u"\n"
    u"追加機\n追加機, ついかき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加パイロット=ゲスト\n"
    u"2000, 100, 600, 60\nAAAA, extra.bmp\n"
    u"\n"
    u"雑兵機\n雑兵機, ざっぺいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加パイロット=雑兵(ザコ)\n"
    u"2000, 100, 600, 60\nAAAA, grunt.bmp\n"
    u"\n"
    u"自前機\n自前機, じまえき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加パイロット=ケイ\n"
    u"2000, 100, 600, 60\nAAAA, own.bmp\n"
    u"\n"
    u"幽霊機\n幽霊機, ゆうれいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加パイロット=誰でもない\n"
    u"2000, 100, 600, 60\nAAAA, ghost.bmp\n"
    u"\n"
    u"暴走機\n暴走機, ぼうそうき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n暴走時パイロット=バーサーカー\n"
    u"2000, 100, 600, 60\nAAAA, mad.bmp\n"
    u"\n"
    u"改名機\n改名機, かいめいき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n読み仮名変更=$(読み仮名)かい\n"
    u"2000, 100, 600, 60\nAAAA, renamed.bmp\n"
    u"\n"
    u"変換機\n変換機, へんかんき, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\nオーラ変換器Lv3\n"
    u"2000, 100, 600, 60\nAAAA, aura.bmp\n"
    u"\n"
    u"本人\n本人, ほんにん, (人間), 1, 1\n陸, 3, M, 500, 10\n特殊能力なし\n1000, 50, 100, 80\nAAAA, hero.bmp\n"
    u"\n"
    u"念動機\n念動機, ねんどうき, 汎用, 2, 1\n陸, 3, M, 1000, 100\n特殊能力\nサイキックドライブLv2\n"
    u"2000, 100, 600, 60\nAAAA, psychic.bmp\n"
    u"\n"
    u"助手機\n助手機, じょしゅき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加サポート=ゲスト\n"
    u"2000, 100, 600, 60\nAAAA, assist.bmp\n"
    u"\n"
    u"念動補佐機\n念動補佐機, ねんどうほさき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n追加サポート=念動補佐\n"
    u"2000, 100, 600, 60\nAAAA, helper.bmp\n"
    u"\n"
    u"ステータス表示用ダミーユニット\nダミー, だみー, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
    u"2000, 100, 600, 60\nAAAA, -.bmp\n";

// Unit features above refer to these pilots by name: 支配機 to ケイ and リン, 追加機 to ゲスト, 暴走機 to バーサーカー,
// so a renamed pilot must be changed there too. 誰でもない, named by 幽霊機, has no entry here. ショウ and
// マーベル differ from the rest by オーラ at Lv2 and Lv3, while 雑兵(ザコ) and バーサーカー have 0 ＳＰ where the
// others have 40.
constexpr TextView kPilots =
    u"ケイ\nケイ, けい, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nkei.bmp, -\n"
    u"\n"
    u"リン\nリン, りん, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nrin.bmp, -\n"
    u"\n"
    u"ミナ\nミナ, みな, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nmina.bmp, -\n"
    u"\n"
    u"ソウ\nソウ, そう, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nsou.bmp, -\n"
    u"\n"
    u"ショウ\nショウ, しょう, 男性, 汎用, AAAA, 10\n特殊能力\nオーラLv2, 1\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nshou.bmp, -\n"
    u"\n"
    u"マーベル\nマーベル, まーべる, 女性, 汎用, AAAA, 10\n特殊能力\nオーラLv3, 1\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nmarvel.bmp, -\n"
    u"\n"
    u"ゲスト\nゲスト, げすと, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nguest.bmp, -\n"
    u"\n"
    u"雑兵(ザコ)\n雑兵, ざっぺい, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 0\ngrunt.bmp, -\n"
    u"\n"
    u"バーサーカー\nバーサーカー, ばーさーかー, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
    u"100, 100, 100, 100, 100, 100, 機械\nＳＰ, 0\nmad.bmp, -\n";

// The three differ in whom they act on and for how long: 挑発 is for an enemy, the other two for
// oneself, and 鉄壁 runs by 敵ターン instead of ターン.
constexpr TextView kSpecialPowers =
    u"挑発, ちょうはつ\n挑発, 10, 敵, ターン, -, -\n挑発\n説明\n\n"
    u"集中, しゅうちゅう\n集中, 15, 自分, ターン, -, -\n回避率増加Lv30\n説明\n\n"
    u"鉄壁, てっぺき\n鉄壁, 20, 自分, 敵ターン, -, -\nダメージ低下Lv3\n説明\n";

// Discards the loaders' reports, so a mistyped line above is not announced and shows only in the
// tests that use the definition.
class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// A static local is initialised once, on the first call, even if several threads arrive together.
// ResetWorld empties rosters but leaves these definition lists alone, so one load is enough for
// all tests. The cast below keeps the otherwise unread flag from raising a warning.
void LoadDefinitionsOnce() {
    static const bool loaded = [] {
        IgnoreWarnings warnings;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, warnings);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, warnings);
        Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kSpecialPowers}, warnings);
        return true;
    }();
    (void)loaded;
}

// Called on both sides of each test, so it has to work on a fresh world as well as on a used one.
// The item roster is not touched here; a fixture that makes items, such as UnitParamsTest, empties
// it itself.
void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    // The counter restarts with the roster, so a test gets the same unit identifiers whichever
    // tests ran before it.
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    // This also undoes DefineGlobal: an option such as Option(等身大基準) would otherwise change the
    // figures of the tests that follow.
    Event::GlobalVariableList.Clear();
    Event::LocalVariableList.Clear();
    // The event and command selections may still point at units of the last test, which have just
    // been cleared from the roster, so they are set to null.
    Event::SelectedUnitForEvent = nullptr;
    Event::SelectedTargetForEvent = nullptr;
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
    Commands::SelectionStack.clear();
    // Each test starts in the 味方 phase with no money on a 10 by 10 map. One that needs something
    // else sets it in its body and need not put it back.
    Qel::Phase = u"味方";
    Qel::Money = 0;
    Map::SetMapSize(10, 10);
}

}  // namespace

UnitsTest::UnitsTest() {
    LoadDefinitionsOnce();
    ResetWorld();
}

// Derived destructors run before this one, so UnitParamsTest has already cleared its items when
// the units go.
UnitsTest::~UnitsTest() { ResetWorld(); }

// Defines the name and assigns no value. The option, Fix(...) and Disable(...) tests rely on the
// variable's mere existence, and it lasts until the next reset.
void UnitsTest::DefineGlobal(TextView name) { Expression::DefineGlobalVariable(name); }

}  // namespace qel::units_tests
