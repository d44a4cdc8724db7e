/*
 * Holds the unit, pilot and special power definitions of the rule tests as text and builds each
 * test's world from them. The definitions are loaded once per process, while units, pilots,
 * variables, formulas, map and turn are global state that is reset before and after each test.
 * Make builds on Unmanned, then seats a pilot and overwrites its statistics with round figures, so
 * that expected values can be worked out by hand. Options and formulas also live in global lists,
 * so they last until the next reset or, for options, until ClearOptions.
 */
#include "rules_fixture.h"

#include "data/battle_config.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "harness/deploy.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::rules_tests {
namespace {

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kArmament =
    u"ライフル, 2000, 1, 4, +0, 8, -, -, AAAA, +0, 射\n"
    u"サーベル, 2000, 1, 1, +0, -, -, -, AAAA, +0, 武\n"
    u"跳躍斬り, 2000, 1, 1, +0, -, -, -, AAAA, +0, 武ＪL2\n"
    u"固定砲, 2000, 1, 3, +0, -, -, -, AAAA, +0, 固\n"
    u"水上砲, 2000, 1, 3, +0, -, -, -, BCSB, +0, 射\n"
    u"水上専用砲, 2000, 1, 3, +0, -, -, -, BCAB, +0, 射\n"
    u"体当たり, 1000, 1, 1, +0, -, -, -, AAAA, +0, 突体L1\n"
    u"複合技, 2000, 1, 1, +0, -, -, -, AAAA, +0, 複\n"
    u"マップ砲, 1000, 1, 3, +0, 2, -, -, AAAA, +0, Ｍ直\n"
    u"固定体当たり, 1000, 1, 1, +0, -, -, -, AAAA, +0, 固体L1\n"
    u"エネルギー砲, 1000, 1, 3, +0, -, 10, -, AAAA, +0, 尽L2\n"
    u"必殺技, 1000, 1, 1, +0, -, -, -, AAAA, +0, 技\n"
    u"牽制砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 低攻\n"
    u"突撃砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 攻\n"
    u"反撃砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 反\n"
    u"四連砲, 1000, 1, 3, +0, 4, -, -, AAAA, +0, 実\n"
    u"斉射砲, 1000, 1, 3, +0, 2, -, -, AAAA, +0, 斉\n"
    u"捨身技, 1000, 1, 1, +0, -, -, -, AAAA, +0, 失L2\n"
    u"充填砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, ＡL2\n"
    u"気合砲, 1000, 1, 3, +0, -, -, -, AAAA, +0, 気L1\n"
    u"眠り弾, 1000, 1, 3, +0, -, -, -, AAAA, +0, 眠\n"
    u"封印弾, 1000, 1, 3, +0, -, -, -, AAAA, +0, 封眠\n"
    u"対眠弾, 1000, 1, 3, +0, -, -, -, AAAA, +0, 対L3眠\n"
    u"火眠弾, 1000, 1, 3, +0, -, -, -, AAAA, +0, 弱火眠\n"
    u"徹甲弾, 2000, 1, 3, +0, -, -, -, AAAA, +0, 射貫L3\n";

// Gives every unit built by the lambda the same statistics and the shared weapon list, so that
// they differ in terrain ranks and features alone. The tests pick weapons by number: the order of
// kArmament must match the Weapon enumeration, and a new weapon belongs at the end of both. The
// tests' arithmetic also rests on the figures here, such as 3000 HP, of which a sacrifice of level
// 2 takes 600.
Text UnitDefinitions() {
    const auto unit = [](TextView name, TextView adaption, TextView features) {
        return Concat(name, u"\n", name, u", ", name, u", 汎用, 1, 2\n陸, 3, M, 1000, 100\n", features,
                      u"\n3000, 100, 1000, 60\n", adaption, u", ", name, u".bmp\n", kArmament, u"\n");
    };
    return Concat(
        unit(u"標準機", u"AAAA", u"特殊能力なし"), unit(u"砲台機", u"ABAA", u"特殊能力なし"),
        unit(u"陸戦機", u"-AAA", u"特殊能力なし"), unit(u"跳躍機", u"A-AA", u"特殊能力なし"),
        unit(u"万能機", u"SSSS", u"特殊能力なし"), unit(u"部隊機", u"AAAA", u"特殊能力\n部隊ユニット"),
        unit(u"隠密機", u"AAAA", u"特殊能力\nステルス"), unit(u"妨害機", u"AAAA", u"特殊能力\nＥＣＭLv2"),
        unit(u"装甲機", u"AAAA", u"特殊能力\nアーマーLv2=装甲 全 0"),
        unit(u"耐性機", u"AAAA", u"特殊能力\nレジストLv10=耐性 全 0"),
        // An eighth, and a little less than all.
        unit(u"八分耐性機", u"AAAA", u"特殊能力\nレジストLv1.25=耐性 全 0"),
        unit(u"高耐性機", u"AAAA", u"特殊能力\nレジストLv9.96=耐性 全 0"),
        unit(u"障壁機", u"AAAA", u"特殊能力\nバリアLv2=バリア 全 10 0"),
        unit(u"力場機", u"AAAA", u"特殊能力\nフィールドLv1=フィールド 全 0 0"),
        unit(u"防護機", u"AAAA", u"特殊能力\nプロテクションLv3=プロテクション 全 10 0"),
        unit(u"心眼防護機", u"AAAA", u"特殊能力\nプロテクションLv3=プロテクション 全 10 0 覚悟"),
        unit(u"堅固防護機", u"AAAA", u"特殊能力\nプロテクションLv3=プロテクション 全 10 0 覚悟 バリア無効化無効"),
        unit(u"要能力防護機", u"AAAA",
             u"特殊能力\nプロテクションLv3=プロテクション 全 10 0 能力必要 覚悟 バリア無効化無効"),
        unit(u"探知機", u"AAAA", u"特殊能力\nステルス無効化"),
        // One weapon of its own, so that the shared list above stays as the tests number it.
        u"霊撃機\n霊撃機, 霊撃機, 汎用, 1, 2\n陸, 3, M, 1000, 100\n特殊能力なし\n3000, 100, 1000, 60\n"
        u"AAAA, 霊撃機.bmp\n霊撃, 1000, 1, 3, +0, -, -, -, AAAA, +0, 霊L1.3\n\n");
}

// The names in the first lines are what tests pass to Make. The statistics matter little, since
// Make overwrites them; the pilots differ in skills and terrain ranks. The one with SSSS is needed
// to reach the multiplier 1.4 together with a unit that is also S.
constexpr TextView kPilots =
    u"一般兵(ザコ)\n一般兵, いっぱんへい, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nkei.bmp, -\n"
    u"\n"
    u"エース(ザコ)\nエース, えーす, 男性, 汎用, SSSS, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nace.bmp, -\n"
    u"\n"
    u"カク(ザコ)\nカク, かく, 男性, 汎用, AAAA, 10\n特殊能力\n覚悟, 1\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nkaku.bmp, -\n"
    u"\n"
    u"火使い(ザコ)\n火使い, ひつかい, 男性, 汎用, AAAA, 10\n特殊能力\n得意技=火射, 1\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nhi.bmp, -\n"
    u"\n"
    u"不屈者(ザコ)\n不屈者, ふくつしゃ, 男性, 汎用, AAAA, 10\n特殊能力\n不屈, 1\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nfukutsu.bmp, -\n"
    u"\n"
    u"霊能者(ザコ)\n霊能者, れいのうしゃ, 女性, 汎用, AAAA, 10\n特殊能力\n霊力Lv10, 1\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nrei.bmp, -\n";

// One effect per power, so that a test can tie a change in the result to a single cause. The level
// is part of the effect: 命中強化Lv2 is what gives the 20 points in the hit rate tests.
constexpr TextView kSpecialPowers =
    u"見切り, みきり\n見切り, 10, 自分, ターン, -, -\n絶対回避\n説明\n\n"
    u"必中, ひっちゅう\n必中, 10, 自分, ターン, -, -\n絶対命中\n説明\n\n"
    u"捨て身, すてみ\n捨て身, 10, 自分, ターン, -, -\n無防備\n説明\n\n"
    u"照準, しょうじゅん\n照準, 10, 自分, ターン, -, -\n命中強化Lv2\n説明\n\n"
    u"熱血, ねっけつ\n熱血, 10, 自分, 攻撃, -, -\nダメージ増加Lv1\n説明\n";

// Drops what the loaders report. A slip in the texts above is therefore not announced while
// loading, but shows later, for instance as the RangeError of Unmanned.
class IgnoreWarnings : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

void LoadDefinitionsOnce() {
    // The initialiser of a local static runs on the first call only, so later tests reuse the
    // lists. A test that changed or cleared one of these three lists would change it for all tests
    // after it.
    static const bool loaded = [] {
        IgnoreWarnings warnings;
        Qel::UnitDefList().LoadText(u"unit.txt", UnitDefinitions(), warnings);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, warnings);
        Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kSpecialPowers}, warnings);
        return true;
    }();
    (void)loaded;
}

// Brings the global state back to one starting point. Restarting IDCount makes the numbering
// independent of the tests run before. Clearing the variables removes options as well as entries
// such as Disable(...), and SelectedUnit is emptied so that it does not point at a unit already
// released. References returned by Make must not be used after this. The phase starts as 味方, the
// turn of the side that Make gives its units.
void ResetWorld() {
    Units::Clear();
    Units::ReleaseRetired();
    Units::IDCount = 0;
    Pilots::Clear();
    Pilots::ReleaseRetired();
    Event::GlobalVariableList.Clear();
    Qel::BattleConfigList().Clear();
    Map::SetMapSize(10, 10);
    Qel::Phase = u"味方";
    Qel::Money = 0;
    Commands::SelectedUnit = nullptr;
}

}  // namespace

// Runs before the member initialisers of derived fixtures, which already call Make and so need
// both the definitions and the fresh world.
RulesTest::RulesTest() {
    LoadDefinitionsOnce();
    ResetWorld();
}

// Resets again so that tests of other suites in the same process do not meet leftover units,
// options or formulas.
RulesTest::~RulesTest() { ResetWorld(); }

Unit& RulesTest::Unmanned(TextView name) {
    Unit* unit = Units::Add(name, 0, Side::Ally);
    // An unknown name ends the test with a message that tells which definition is wanted, instead
    // of a null dereference below.
    if (!unit) throw RangeError{Concat(u"no unit ", name)};
    Place(*unit, 5, 5);
    return *unit;
}

// Puts the unit on the ground, so a test that wants it flying or in space sets Area after this
// call, not before.
void RulesTest::Place(Unit& unit, int x, int y) { MoveOnGround(unit, x, y); }

Unit& RulesTest::Make(TextView name, TextView pilotName) {
    Unit* unit = &Unmanned(name);
    Pilot* pilot = Pilots::Add(pilotName, 1, Side::Ally);
    // Boarding comes first and the figures after it, so the values written below are the ones that
    // stand.
    pilot->Ride(*unit);
    // Round figures, whatever the level brings.
    pilot->Infight = pilot->Shooting = pilot->Hit = pilot->Dodge = pilot->Intuition = pilot->Technique = 100;
    pilot->SetMoraleRaw(100);
    pilot->MoraleMod = 0;
    return *unit;
}

// DefineOption(u"距離修正") defines the variable Option(距離修正). No value is given: being defined is
// what switches the option on.
void RulesTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

// Empties the whole variable list, not the options alone. Tests that loop over combinations of
// options call it so that one case does not carry into the next.
void RulesTest::ClearOptions() { Event::GlobalVariableList.Clear(); }

void RulesTest::LoadFormulas(TextView content) {
    IgnoreWarnings warnings;
    // A formula loaded later replaces one of the same name: after 最終値 + 1, loading plain 最終値 gives
    // the unchanged figure again.
    Qel::BattleConfigList().LoadText(u"battle.txt", Text{content}, warnings);
}

}  // namespace qel::rules_tests
