// The unit part of the status in its rarer states: the terrain effects of its square, the words
// of its conditions, values too large for their columns, attribute lists, the order of weapons of
// equal power and the range column of weapons and abilities.
#include <gtest/gtest.h>

#include "base/general_lib.h"
#include "data/vocabulary.h"
#include "status/status_panel.h"
#include "status_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::status_tests {
namespace {

class UnitValuesTest : public StatusTest {
protected:
    /// The lines below the weapons' heading, as written.
    static std::vector<Text> WeaponLines() {
        std::vector<Text> lines;
        bool below = false;
        for (const PanelLine& line : UnitLines()) {
            if (below) lines.push_back(line.text);
            below = below || line.text.ends_with(u"攻撃 射程");
        }
        return lines;
    }
};

TEST_F(UnitValuesTest, TheLocationLineNamesWhatTheSquareDoes) {
    DrawMap({u"rbw"});
    struct Case {
        int x;
        TextView expected;
    };
    for (const Case& c : {
             Case{1, u"地上 (荒地 回-10% 防+0% 摩L2)"},
             Case{2, u"地上 (基地 回＆防+0% Ｈ+10% Ｅ+20%)"},
             Case{3, u"地上 (荒野 回＆防+0% Ｈ-10% Ｅ+20)"},
         }) {
        Units::Clear();
        Pilots::Clear();
        Unit& unit = Place(u"標準機", u"アキラ", c.x, 1);
        Status::DisplayUnitStatus(unit);
        EXPECT_EQ(LineStarting(u"地上").text, c.expected) << c.x;
    }
}

TEST_F(UnitValuesTest, ConditionsAreWordedByKind) {
    DrawMap({u"...."});
    Unit& unit = Place(u"試作機", u"アキラ", 1, 1);
    unit.AddCondition(u"残り時間", 5);
    unit.AddCondition(u"耐性付加", 3, kDefaultLevel, u"Ｂ");
    unit.AddCondition(u"特殊効果無効化付加", 150, kDefaultLevel, u"Ｓ");
    unit.AddCondition(u"武器強化付加", 4, 2);
    unit.AddCondition(u"命中率強化付加", -1, 1, u"ビーム");
    unit.AddCondition(u"盾付加", 3, 2, u"小盾 2");
    unit.AddCondition(u"バリア発動", 120);
    unit.AddCondition(u"フィールド発動", 1, kDefaultLevel, u"念動フィールド");
    unit.AddCondition(u"移動力ＤＯＷＮ", 2);
    unit.AddCondition(u"必殺充填中", 150);
    unit.AddCondition(u"超反応付加", 25, 2);
    unit.AddCondition(u"盾ダメージ", -1, 1);
    Status::DisplayUnitStatus(unit);
    for (const TextView line : {
             u"残り時間5ターン",
             u"Ｂ耐性付加 3T",
             u"Ｓ無効化付加",
             u"武器強化Lv2付加 残り4ターン",
             u"命中率強化Lv1付加(ビーム)",
             u"小盾付加(2) 残り3ターン",
             u"バリア発動 残り120ターン",
             u"念動フィールド 残り1ターン",
             u"移動力ＤＯＷＮ 残り2ターン",
             u"必殺充填中 残り150ターン",
             u"超反応Lv2付加",
         }) {
        EXPECT_TRUE(HasLineContaining(line)) << ToUtf8(line);
    }
    EXPECT_FALSE(HasLineContaining(u"Ｓ無効化付加 残り"));
    EXPECT_FALSE(HasLineContaining(u"超反応Lv2付加 残り"));
    EXPECT_FALSE(HasLineContaining(u"盾ダメージ"));
}

TEST_F(UnitValuesTest, ValuesTooLargeForTheirColumnsAreQuestionMarks) {
    DefineUnit(
        u"巨大機\n巨大機, きょだいき, 汎用, 1, 2\n陸, 4, XL, 1000, 100\n特殊能力なし\n"
        u"120000, 1000, 800, 80\nAAAA, huge.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"巨大機", u"アキラ", 1, 1);
    unit.SetHP(5000);
    unit.SetEN(999);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(LineStarting(u"ＨＰ").text, u"ＨＰ   5000/?????");
    EXPECT_EQ(LineStarting(u"ＥＮ").text, u"ＥＮ   999/???");
}

TEST_F(UnitValuesTest, ALongAttributeListTakesALineOfItsOwn) {
    DefineUnit(
        u"属性機\n属性機, ぞくせいき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\n"
        u"吸収=火, 耐性=ＢＭ実冷水風, 弱点=雷\n"
        u"2000, 100, 800, 80\nAAAA, resist.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"属性機", u"アキラ", 1, 1);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(LineStarting(u"吸収").text, Concat(u"吸収   ", RightPaddedString(u"火", 12)));
    EXPECT_EQ(LineStarting(u"耐性").text, Concat(u"耐性   ", u"ＢＭ実冷水風"));
    EXPECT_EQ(LineStarting(u"弱点").text, Concat(u"弱点   ", RightPaddedString(u"雷", 12)));
}

TEST_F(UnitValuesTest, WeaponsOfEqualPowerGoFreeBulletsThenByCost) {
    // Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
    DefineUnit(
        u"武装機\n武装機, ぶそうき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力なし\n"
        u"2000, 200, 800, 80\nAAAA, arms.bmp\n"
        u"高圧砲, 1000, 1, 3, +0, -, 10, -, AAAA, +0, Ｂ\n"
        u"低圧砲, 1000, 1, 3, +0, -, 5, -, AAAA, +0, Ｂ\n"
        u"素手, 1000, 1, 1, +0, -, -, -, AAAA, +0, 武Ｑ\n"
        u"小銃, 1000, 1, 3, +0, 4, -, -, AAAA, +0, 実Ｐ\n"
        u"機銃, 1000, 1, 3, +0, 8, -, -, AAAA, +0, 実Ｓ\n"
        u"巨砲, 12000, 2, 8, +0, -, -, -, AAAA, +0, ＢＭ直\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"武装機", u"アキラ", 1, 1);
    Status::DisplayUnitStatus(unit);
    const std::vector<Text> expected = {
        u"機銃                     1000  1-3+", u"小銃                     1000  1-3P",
        u"素手                     1000    1Q", u"低圧砲                   1000  1-3",
        u"高圧砲                   1000  1-3",  u"巨砲                    12000  2-8M",
    };
    EXPECT_EQ(WeaponLines(), expected);
}

TEST_F(UnitValuesTest, FeaturesAreColouredByTheMoraleENAndHPTheyNeed) {
    DefineUnit(
        u"機能機\n機能機, きのうき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\n"
        u"ブースト, 分身, テレポート=テレポート 多め, 広域バリア=広域バリア 2, ＺＯＣ=ＺＯＣ 2 垂直, ＨＰ回復Lv1, "
        u"ハイパーモードLv2=覚醒 標準機, 格闘強化Lv1=格闘強化 110\n"
        u"2000, 100, 800, 80\nAAAA, func.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"機能機", u"アキラ", 1, 1);
    struct Case {
        TextView feature;
        Colour low, high;
    };
    // Low: morale 100, 30 EN, full HP. High: morale 130, full EN, a quarter of HP, unable to recover.
    const Case cases[] = {
        {u"ブースト", kValue, kUsable},
        {u"分身", kUnusable, kValue},
        // A teleport whose cost is no number needs 40 EN; an area barrier 20 for each square of its radius.
        {u"テレポート", kUnusable, kValue},
        {u"広域バリア(範囲2マス)", kUnusable, kValue},
        {u"ＺＯＣ(上下2マス)", kValue, kValue},
        {u"ＨＰ回復Lv1", kValue, kUnusable},
        // 100 + 10 × level of morale, or low HP.
        {u"覚醒", kUnusable, kValue},
        {u"格闘強化", kValue, kUsable},
    };
    unit.SetEN(30);
    Status::DisplayUnitStatus(unit);
    for (const Case& c : cases) EXPECT_EQ(ColourOf(RightPaddedString(c.feature, 19)), c.low) << ToUtf8(c.feature);
    // Written as it is when it outgrows its cell.
    EXPECT_EQ(LineStarting(u"広域バリア").text, u"広域バリア(範囲2マス)");

    unit.MainPilot()->SetMorale(130);
    unit.SetEN(100);
    unit.SetHP(500);
    unit.AddCondition(u"回復不能", 2);
    Status::DisplayUnitStatus(unit);
    for (const Case& c : cases) EXPECT_EQ(ColourOf(RightPaddedString(c.feature, 19)), c.high) << ToUtf8(c.feature);
}

}  // namespace
}  // namespace qel::status_tests
