// The unit part of the status in its rarer states: the terrain effects of its square, the words
// of its conditions, values too large for their columns, attribute lists, the order of weapons of
// equal power and the range column of weapons and abilities.
#include <gtest/gtest.h>

#include "base/general_lib.h"
#include "base/scope.h"
#include "data/alias_data.h"
#include "data/data_file.h"
#include "data/item_data.h"
#include "data/vocabulary.h"
#include "script/variables.h"
#include "status/status_panel.h"
#include "status_fixture.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::status_tests {
namespace {

// Draws the status of one unit at a time and compares the resulting lines with expected text,
// colours and positions. A test lays a map, places units from the fixture's data or from a
// definition written on the spot, changes HP, EN, morale, conditions or items, and then calls
// DisplayUnitStatus. The checks read the lines of the latest drawing, so a change made after it
// counts only once the status is displayed again. Variables, aliases, items and the like are
// shared beyond the unit, so the tests that add them mostly take them back themselves.
class UnitValuesTest : public StatusTest {
protected:
    /// The lines below the weapons' heading, as written.
    static std::vector<Text> WeaponLines() {
        std::vector<Text> lines;
        bool below = false;
        for (const PanelLine& line : UnitLines()) {
            // The flag is tested before it is raised, so the heading itself stays out of the
            // result. Everything after the heading is taken to the end of the panel, abilities
            // included; without a heading the result is empty.
            if (below) lines.push_back(line.text);
            below = below || line.text.ends_with(u"攻撃 射程");
        }
        return lines;
    }
};

// The row "rbw" gives squares 1 to 3, one for each case. Avoidance and defence are written apart
// when they differ (-10% and +0%) and joined as 回＆防 when both are +0%. A gain in percent keeps its
// sign (Ｅ+20%), while a flat one has none (Ｅ+20).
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
        // Each pass places the same unit and pilot names again, so those of the pass before must
        // go first. References from an earlier pass are not used after this.
        Units::Clear();
        Pilots::Clear();
        Unit& unit = Place(u"標準機", u"アキラ", c.x, 1);
        Status::DisplayUnitStatus(unit);
        EXPECT_EQ(LineStarting(u"地上").text, c.expected) << c.x;
    }
}

// Whether the turns left are written depends on the kind and not only on the number: バリア発動 shows
// its 120 turns, while 超反応付加 hides its 25 and 特殊効果無効化付加 its 150. 耐性付加 shortens them to 3T, and a
// lifetime of -1 has no turns to name.
TEST_F(UnitValuesTest, ConditionsAreWordedByKind) {
    DrawMap({u"...."});
    Unit& unit = Place(u"試作機", u"アキラ", 1, 1);
    unit.AddCondition(u"残り時間", 5);
    // The last argument is the condition's data. Here it names the attribute put before the
    // wording, for 盾付加 its first word is the shield's name, and for 命中率強化付加 it ends up in
    // brackets.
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
    // These are matched as parts of lines, so an entry without turns would also match a line that
    // went on to name them. The checks after the loop rule that out for two of them.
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
    // A condition that is kept on the unit but has no wording of its own must leave no line at
    // all.
    EXPECT_FALSE(HasLineContaining(u"盾ダメージ"));
}

// kDefaultLevel marks a level that was not given, and the panel must turn it into 1 before writing
// it. That 1 takes a different form by kind: Lv1 for a boost, (1) for a shield and １体 for the
// decoys left.
TEST_F(UnitValuesTest, AConditionWithoutALevelIsShownAtLevelOne) {
    DrawMap({u"...."});
    Unit& unit = Place(u"試作機", u"アキラ", 1, 1);
    unit.AddCondition(u"武器強化付加", 4, kDefaultLevel);
    unit.AddCondition(u"盾付加", 3, kDefaultLevel, u"小盾");
    unit.AddCondition(u"ダミー付加", 2, kDefaultLevel);
    // The data replaces the front of the condition's name, so 装甲強化 with 重装 reads 重装強化Lv1.
    unit.AddCondition(u"装甲強化", 5, kDefaultLevel, u"重装");
    Status::DisplayUnitStatus(unit);
    for (const TextView line : {u"武器強化Lv1付加 残り4ターン", u"小盾付加(1) 残り3ターン",
                                u"ダミー残り１体 残り2ターン", u"重装強化Lv1 残り5ターン"}) {
        EXPECT_TRUE(HasLineContaining(line)) << ToUtf8(line);
    }
    // Catches a default level written out as a raw number. It fails on these digits in any line
    // searched, so the data of 試作機 must not bring a figure that contains 1000.
    EXPECT_FALSE(HasLineContaining(u"1000"));
}

// The maximum of HP has room for five digits and that of EN for three. 120000 has six and 1000 has
// four, so each becomes a row of question marks as wide as its column instead of pushing the line
// out of place.
TEST_F(UnitValuesTest, ValuesTooLargeForTheirColumnsAreQuestionMarks) {
    DefineUnit(
        u"巨大機\n巨大機, きょだいき, 汎用, 1, 2\n陸, 4, XL, 1000, 100\n特殊能力なし\n"
        u"120000, 1000, 800, 80\nAAAA, huge.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"巨大機", u"アキラ", 1, 1);
    // The current values are brought down to figures that fit, 999 being the largest for EN. This
    // shows that the two sides of the slash are judged separately: only the maximum turns into
    // question marks.
    unit.SetHP(5000);
    unit.SetEN(999);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(LineStarting(u"ＨＰ").text, u"ＨＰ   5000/?????");
    EXPECT_EQ(LineStarting(u"ＥＮ").text, u"ＥＮ   999/???");
}

// Six full-width characters take 12 columns, which is the whole cell, so 耐性 gets a line to itself.
// 吸収 before it therefore ends its line early, and 弱点 after it starts a new one; both keep the
// padding of a short value, 火 being 2 columns and 10 spaces.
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

// Among the five weapons of power 1000 the expected order is 8 bullets, 4 bullets, no cost, 5 EN,
// 10 EN; the stronger 巨砲 comes last. The data lists 高圧砲 before 低圧砲 and 小銃 before 機銃, so the order
// of the definition cannot pass for the sorted one.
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
    // The range is right-aligned in five columns, and a weapon whose least and greatest range are
    // both 1 shows a single figure. A mark follows it: Ｓ gives +, Ｐ gives P, Ｑ gives Q and Ｍ gives
    // M, while Ｂ, 実, 武 and 直 give none.
    const std::vector<Text> expected = {
        u"機銃                     1000  1-3+", u"小銃                     1000  1-3P",
        u"素手                     1000    1Q", u"低圧砲                   1000  1-3",
        u"高圧砲                   1000  1-3",  u"巨砲                    12000  2-8M",
    };
    // Comparing the whole list checks order, spacing and the absence of further lines at once.
    EXPECT_EQ(WeaponLines(), expected);
}

// One unit is drawn in two states and each feature is checked in both, so a colour that ignores
// the state is noticed. kUsable marks a feature that has become active, such as 格闘強化 once morale
// 130 passes its 110, and ＺＯＣ keeps the plain colour throughout because it needs nothing.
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
    // 30 EN is less than the 40 of テレポート and the 20 × 2 = 40 of 広域バリア. 覚醒 at level 2 asks for
    // morale 100 + 10 × 2 = 120, which is not reached either.
    unit.SetEN(30);
    Status::DisplayUnitStatus(unit);
    // A cell is found by its text padded to 19 columns, spaces included. 広域バリア(範囲2マス) takes 21
    // columns and so gets no padding, while ＺＯＣ(上下2マス) takes 17 and gets two spaces.
    for (const Case& c : cases) EXPECT_EQ(ColourOf(RightPaddedString(c.feature, 19)), c.low) << ToUtf8(c.feature);
    // Written as it is when it outgrows its cell.
    EXPECT_EQ(LineStarting(u"広域バリア").text, u"広域バリア(範囲2マス)");

    // Morale 130 is over the 120 that 覚醒 needs, and 500 of 2000 HP is the low HP that would also
    // do, so the second state does not tell its two conditions apart. 100 EN covers both costs of
    // 40.
    unit.MainPilot()->SetMorale(130);
    unit.SetEN(100);
    unit.SetHP(500);
    // Turns ＨＰ回復 unusable while the other features in the table improve or stay as they are.
    unit.AddCondition(u"回復不能", 2);
    Status::DisplayUnitStatus(unit);
    for (const Case& c : cases) EXPECT_EQ(ColourOf(RightPaddedString(c.feature, 19)), c.high) << ToUtf8(c.feature);
}

// Forty weapons are more than the box can hold, and the ability behind them would come later
// still. The list has to be cut short, and the ability must not be drawn below the box or over the
// weapons.
TEST_F(UnitValuesTest, TheWeaponListStopsAtTheFootOfTheBox) {
    DefineUnit(
        u"多砲機\n多砲機, たほうき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力なし\n"
        u"2000, 200, 800, 80\nAAAA, many.bmp\n"
        u"砲01, 1001, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲02, 1002, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲03, 1003, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲04, 1004, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲05, 1005, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲06, 1006, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲07, 1007, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲08, 1008, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲09, 1009, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲10, 1010, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲11, 1011, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲12, 1012, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲13, 1013, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲14, 1014, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲15, 1015, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲16, 1016, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲17, 1017, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲18, 1018, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲19, 1019, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲20, 1020, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲21, 1021, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲22, 1022, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲23, 1023, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲24, 1024, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲25, 1025, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲26, 1026, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲27, 1027, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲28, 1028, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲29, 1029, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲30, 1030, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲31, 1031, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲32, 1032, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲33, 1033, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲34, 1034, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲35, 1035, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲36, 1036, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲37, 1037, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲38, 1038, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲39, 1039, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"砲40, 1040, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n"
        u"===\n"
        u"修理装置, 回復Lv1, 1, 1, 0, 0, Ｂ\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"多砲機", u"アキラ", 1, 1);
    Status::DisplayUnitStatus(unit);
    const std::vector<Text> lines = WeaponLines();
    // Without this an empty list, for example after a change to the heading that WeaponLines looks
    // for, would pass the check for fewer than 40 lines.
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 40U);
    int lowest = 0;
    // Goes through all lines of the unit part and not only the weapons, so whatever is written
    // last has to keep within the limit too.
    for (const PanelLine& line : UnitLines()) lowest = std::max(lowest, line.y);
    EXPECT_LE(lowest, 420);
    EXPECT_FALSE(HasLineContaining(u"修理装置"));
}

// The name is padded to 29 columns and the reach right-aligned in five. Range 3 is written 0-3,
// range 1 as a single 1, and range 0 as a dash that also drops the Ｐ mark of 自己修復. Two marks
// follow each other, as in 0-3PM.
TEST_F(UnitValuesTest, AbilitiesShowTheirReachInAColumnOfFive) {
    // Name, effect, range, uses, EN, morale, attributes; an ability's reach starts at the unit itself.
    DefineUnit(
        u"支援機\n支援機, しえんき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力なし\n"
        u"2000, 200, 800, 80\nAAAA, support.bmp\nビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n===\n"
        u"修理, 回復Lv1, 1, 1, 0, 0, Ｑ\n自己修復, 回復Lv1, 0, 1, 0, 0, Ｐ\n遠隔修理, 回復Lv1, 3, 1, 0, 0, ＰＭ\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"支援機", u"ミナト", 1, 1);
    Status::DisplayUnitStatus(unit);
    EXPECT_EQ(LineStarting(u"修理").text, Concat(RightPaddedString(u"修理", 29), u"    1Q"));
    EXPECT_EQ(LineStarting(u"自己修復").text, Concat(RightPaddedString(u"自己修復", 29), u"    -"));
    EXPECT_EQ(LineStarting(u"遠隔修理").text, Concat(RightPaddedString(u"遠隔修理", 29), u"  0-3PM"));
}

TEST_F(UnitValuesTest, ADisabledWeaponIsLeftOutAndOneLackingENIsGreyedOut) {
    DrawMap({u"...."});
    // Defining the variable is enough to disable the weapon; no value is set. The weapon's name
    // stands in the brackets exactly as in the data.
    Expression::DefineGlobalVariable(u"Disable(ビームライフル)");
    Unit& unit = Place(u"標準機", u"アキラ", 1, 1);
    Unit& heavy = Place(u"重装機", u"ミナト", 2, 1);
    Status::DisplayUnitStatus(unit);
    EXPECT_FALSE(HasLineContaining(u"ビームライフル"));
    EXPECT_TRUE(HasLineContaining(u"ビームサーベル"));
    Status::DisplayUnitStatus(heavy);
    // Nothing here spends EN, so the grey comes from the weapon's cost against what a freshly
    // placed 重装機 has. The colour is read from the first piece of the line, where the weapon's name
    // begins.
    EXPECT_EQ(LineStarting(u"ハイパーメガ粒子砲").pieces.front().second, kUnusable);
    // The variable is global and would go on disabling this weapon for other units. A failed
    // EXPECT does not leave the test, so this line is still reached.
    Expression::UndefineVariable(u"Disable(ビームライフル)");
}

// The wording follows the mode: 通常 is acting freely, two numbers are a destination, and a pilot's
// name is someone to guard. For アキラ the panel finds the unit that pilot is aboard and writes its
// name and square, 標準機(1,1).
TEST_F(UnitValuesTest, ACharmedNPCSaysWhatItIsDoingForItsMaster) {
    DrawMap({u"....."});
    Unit& master = Place(u"標準機", u"アキラ", 1, 1);
    Unit& charmed = Place(u"試作機", u"ミナト", 3, 1, Side::Npc);
    charmed.AddCondition(u"魅了", 3);
    // AddCondition is given no master, so the link is set by hand. It is a plain pointer to a unit
    // of this test.
    charmed.Master = &master;
    struct Case {
        TextView mode, line;
    };
    for (const Case& c : {
             Case{u"通常", u"自由行動中"},
             Case{u"4 2", u"(4,2)に移動中"},
             Case{u"アキラ", u"標準機(1,1)を護衛中"},
         }) {
        charmed.SetMode(c.mode);
        Status::DisplayUnitStatus(charmed);
        EXPECT_TRUE(HasLineContaining(c.line)) << ToUtf8(c.mode);
    }
    // Without an allied master it says nothing of what it does.
    charmed.Master = nullptr;
    // Back to the mode whose wording did appear in the first pass, so that its absence now can
    // only come from the missing master.
    charmed.SetMode(u"通常");
    Status::DisplayUnitStatus(charmed);
    EXPECT_FALSE(HasLineContaining(u"自由行動中"));
}

// An item is listed only if its features include 表示. Five items go on in a fixed order, with the
// unlisted 指輪 between two listed ones to show that it leaves no empty cell.
TEST_F(UnitValuesTest, ItemsThatAskToBeShownGoTwoToALineAndALongNameAlone) {
    struct Silent : DataReporter {
        void Warn(const DataProblem&) override {}
    };
    // A static local is initialised once for each run of the program, so the definitions are
    // loaded a single time even if the test is repeated.
    static const bool loaded = [] {
        Silent silent;
        // Builds one definition: the name, the name with its class and part, the features, five
        // zero modifiers, and an empty line that separates it from the next.
        const auto item = [](TextView name, TextView features) {
            return Concat(name, u"\n", name, u", 汎用, 強化パーツ\n", features, u"\n0, 0, 0, 0, 0\n\n");
        };
        Qel::ItemDefList().LoadText(
            u"status_items.txt",
            Concat(item(u"護符", u"特殊能力, 表示"), item(u"指輪", u"特殊能力なし"),
                   item(u"守りの大きな首飾り", u"特殊能力, 表示"), item(u"守りのとても大きな首飾り", u"特殊能力, 表示"),
                   item(u"腕輪", u"特殊能力, 表示")),
            silent);
        return true;
    }();
    (void)loaded;
    // Set up before any item is made, so the items are removed however the test is left.
    const ScopeExit clearItems{[] {
        Items::Clear();
        Items::ReleaseRetired();
    }};
    DefineUnit(
        u"荷物機\n荷物機, にもつき, 汎用, 1, 5\n陸, 4, M, 1000, 100\n特殊能力なし\n2000, 100, 800, 80\nAAAA, "
        u"cargo.bmp\n"
        u"ビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DrawMap({u"...."});
    Unit& unit = Place(u"荷物機", u"アキラ", 1, 1);
    for (TextView name : {u"護符", u"指輪", u"守りの大きな首飾り", u"守りのとても大きな首飾り", u"腕輪"}) {
        unit.AddItem(*Items::Add(name));
    }
    Status::DisplayUnitStatus(unit);
    // Nine characters share a line; ten take one of their own, ending the line before them.
    EXPECT_EQ(LineStarting(u"護符").text, Concat(RightPaddedString(u"護符", 19), u"守りの大きな首飾り "));
    // Twelve full-width characters take 24 columns, more than the cell of 19, so the name is
    // written without padding. 腕輪 after it has to start a new line.
    EXPECT_EQ(LineStarting(u"守りのとても").text, u"守りのとても大きな首飾り");
    EXPECT_EQ(LineStarting(u"腕輪").text, RightPaddedString(u"腕輪", 19));
    EXPECT_FALSE(HasLineContaining(u"指輪"));
}

// Off the map 武器クラス is moved to the front although the data lists it third, and the other features
// keep their order. A line holds two cells of 19 columns, so 換装, the fifth, stands alone.
TEST_F(UnitValuesTest, OffTheMapFeaturesWithoutANameShowTheirOwnAndTheClassesComeFirst) {
    DefineUnit(
        u"部品機\n部品機, ぶひんき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\n"
        u"パーツ合体=標準機, ノーマルモード=標準機, 武器クラス=剣, 分身, 換装=標準機\n2000, 100, 800, 80\nAAAA, "
        u"parts.bmp\n"
        u"ビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n");
    DefineOption(u"アイテム交換");
    const auto cells = [](TextView left, TextView right) {
        return Concat(RightPaddedString(left, 19), RightPaddedString(right, 19));
    };
    // In the intermission the forms a unit can take are named by their kind.
    Status::DisplayUnitStatus(Place(u"部品機", u"アキラ"));
    EXPECT_EQ(LineStarting(u"武器・防具クラス").text, cells(u"武器・防具クラス", u"パーツ合体"));
    EXPECT_EQ(LineStarting(u"ノーマルモード").text, cells(u"ノーマルモード", u"分身"));
    // A change of equipment goes by the first alias that begins with one, else by its kind.
    EXPECT_EQ(LineStarting(u"換装").text, RightPaddedString(u"換装", 19));
    // This alias does not begin with 換装 and has to be passed over; only the next one may give the
    // feature its name.
    Qel::AliasList().Add(u"剣術").AddAlias(u"剣技");
    Qel::AliasList().Add(u"武装換装").AddAlias(u"換装");
    // The alias list is shared, and a leftover 武装換装 would rename 換装 for whatever is drawn later.
    const ScopeExit forgetAliases{[] {
        Qel::AliasList().Delete(u"剣術");
        Qel::AliasList().Delete(u"武装換装");
    }};
    Status::DisplayUnitStatus(*Units::Item(u"部品機"));
    EXPECT_EQ(LineStarting(u"武装換装").text, RightPaddedString(u"武装換装", 19));
    // On a map they are not listed.
    DrawMap({u"...."});
    Status::DisplayUnitStatus(Place(u"部品機", u"ミナト", 1, 1));
    // With パーツ合体 and ノーマルモード gone, 分身 moves up beside the classes instead of leaving gaps.
    EXPECT_EQ(LineStarting(u"武器・防具クラス").text, cells(u"武器・防具クラス", u"分身"));
    EXPECT_FALSE(HasLineContaining(u"パーツ合体"));
}

}  // namespace
}  // namespace qel::status_tests
