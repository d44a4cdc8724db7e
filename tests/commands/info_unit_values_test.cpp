/*
 * Compares the values Info gives for a live unit with those of its definition, and covers the ones
 * worked out from weapons, equipment and crew. A live unit answers with its present state, the
 * definition with the loaded figures, or with the empty text where it has no such value. Many
 * expected numbers are read from the unit itself or from WeaponPower, so these tests check the
 * query and not the rules behind the number.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/printers.h"
#include "info_fixture.h"
#include "rules/weapon_power.h"
#include "script/variables.h"
#include "units/item.h"
#include "units/unit.h"

namespace qel::commands_tests {
namespace {

using InfoUnitValues = InfoWorldTest;

TEST_F(InfoUnitValues, UnitsAndDefinitionsAnswerTheirOwnValues) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    // Damage separates ＨＰ from 最大ＨＰ on the unit; the definition gives 3000 for both.
    gm.SetHP(1234);
    // One word can count different things: パイロット数 is the crew aboard for the unit (1) but the
    // number in the definition (2), and アイテム数 likewise gives 0 and 2. サポート数, ランク and ボスランク belong
    // to live units only.
    const struct {
        TextView word;
        Text unit;
        TextView definition;
    } cases[] = {
        {u"規定パイロット数", u"2", u"2"},
        {u"パイロット数", u"1", u"2"},
        {u"サポート数", u"0", u""},
        {u"最大アイテム数", u"2", u"2"},
        {u"アイテム数", u"0", u"2"},
        {u"ＨＰ", u"1234", u"3000"},
        {u"最大ＨＰ", ToText(gm.MaxHP()), u"3000"},
        {u"ＥＮ", ToText(gm.EN()), u"150"},
        {u"装甲", ToText(gm.Armor()), u"900"},
        {u"運動性", ToText(gm.Mobility()), u"60"},
        {u"移動力", ToText(gm.Speed()), u"3"},
        {u"サイズ", u"M", u"M"},
        {u"移動可能地形", u"陸", u"陸"},
        {u"修理費", ToText(gm.Value()), u"1000"},
        {u"ランク", u"0", u""},
        {u"ボスランク", u"-1", u""},
        {u"最長射程", u"4", u"4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Info({u"ユニット", gm.ID, Text{c.word}}), c.unit) << ToUtf8(c.word);
        EXPECT_EQ(Info({u"ユニットデータ", u"ジム", Text{c.word}}), c.definition) << ToUtf8(c.word);
    }
    // A count written in parentheses is stored negative.
    EXPECT_EQ(Info({u"ユニットデータ", u"ボール", u"パイロット数"}), u"-1");
}

TEST_F(InfoUnitValues, TheStrongestWeaponLeavesOutCombinationAttacks) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    Unit& ball = Crewed(u"ボール", {u"リン"});
    int best = 0;
    // Weapons 1 and 2 alone enter the maximum. ジム has a third, and the query has to leave it out.
    for (int w = 1; w <= 2; ++w) best = std::max(best, WeaponPower(gm, w));
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"最大攻撃力"}), ToText(best));
    EXPECT_EQ(Info({u"ユニットデータ", u"ジム", u"最大攻撃力"}), u"1500");
    // With no weapon left to count, power and range are 0 rather than the empty text.
    EXPECT_EQ(Info({u"ユニット", ball.ID, u"最大攻撃力"}), u"0");
    EXPECT_EQ(Info({u"ユニット", ball.ID, u"最長射程"}), u"0");
}

TEST_F(InfoUnitValues, TheStrongestWeaponLeavesOutDisabledOnes) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    // Defining the variable is enough to disable the weapon. サーベル is weapon 2, so weapon 1, ライフル,
    // remains with its range of 4.
    Expression::DefineGlobalVariable(u"Disable(サーベル)");
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"最大攻撃力"}), ToText(WeaponPower(gm, 1)));
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"最長射程"}), u"4");
    Expression::DefineGlobalVariable(u"Disable(ライフル)");
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"最大攻撃力"}), u"0");
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"最長射程"}), u"0");
    Expression::UndefineVariable(u"Disable(サーベル)");
    Expression::UndefineVariable(u"Disable(ライフル)");
}

TEST_F(InfoUnitValues, EquippedItemsByPositionOnly) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    Item& sword = NewItem(u"剣");
    gm.AddItem(sword);
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"アイテム", u"1"}), u"剣");
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"アイテムＩＤ", u"1"}), sword.ID);
    // One item is equipped, so 0 and 2 fall on either side of the valid position. Its name is
    // refused as well, although that very item is carried.
    for (const TextView argument : {u"0", u"2", u"剣", u""}) {
        EXPECT_EQ(Info({u"ユニット", gm.ID, u"アイテム", Text{argument}}), u"") << ToUtf8(argument);
    }
    EXPECT_EQ(Info({u"ユニットデータ", u"ジム", u"アイテム", u"1"}), u"");
}

TEST_F(InfoUnitValues, RemainingSupportCountsHaveNoFloor) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    const Text before = Info({u"ユニット", gm.ID, u"残りサポートアタック数"});
    gm.UsedSupportAttack = 5;
    // The limit is taken from the first answer. With a limit of 1, for example, five uses leave 1
    // − 5 = −4, and the query must give that instead of stopping at 0.
    EXPECT_EQ(Info({u"ユニット", gm.ID, u"残りサポートアタック数"}), ToText(std::stoi(ToUtf8(before)) - 5));
}

// The limits come from the skills of the crew: a unit with nobody aboard has none, and asking
// must not end the program as asking it for a pilot would.
TEST_F(InfoUnitValues, AUnitWithoutCrewHasNoSupportOrCounterLeft) {
    Unit& empty = Crewed(u"ジム");
    for (const TextView word :
         {u"残りサポートアタック数", u"残りサポートガード数", u"残り同時援護攻撃数", u"残りカウンター攻撃数"}) {
        EXPECT_EQ(Info({u"ユニット", empty.ID, Text{word}}), u"0") << ToUtf8(word);
    }
}

}  // namespace
}  // namespace qel::commands_tests
