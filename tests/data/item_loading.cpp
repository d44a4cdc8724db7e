/*
 * Feeds short item definitions to the program-wide item list and compares the stored items, the
 * warnings and the faults with what each text should give. Load serves text that must go through:
 * it hands back the collected warnings and lets a DataFault escape. FaultOf serves text that must
 * stop the load, and returns the report of the fault. The tests share one list, so the positions
 * they ask for depend on the order in which records were loaded.
 */
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/item_data.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

using data_tests::Warnings;

std::vector<DataProblem> Load(TextView content) {
    Warnings reporter;
    Qel::ItemDefList().LoadText(u"item.txt", Text{content}, reporter);
    return reporter.problems;
}

DataProblem FaultOf(TextView content) {
    return data_tests::FaultOf(
        [content](DataReporter& reporter) { Qel::ItemDefList().LoadText(u"item.txt", Text{content}, reporter); });
}

// The records differ in form: the sabre has its features on the keyword's own line and a weapon,
// the shield has neither, and the kit lists features in a block and puts its ability after "===".
constexpr TextView kItems =
    u"ビームサーベル\n"
    u"ビームサーベル, 剣, 片手\n"
    u"特殊能力, 大型アイテム, 切り払いLv2\n"
    u"0, 0, 0, 5, 0\n"
    u"ビームサーベル, 1200, 120, 150, +10, -, 5, -, AAAA, +10, 格\n"
    u"*光の剣。\n"
    u"*よく斬れる。\n"
    u"盾\n"
    u"盾, 盾, 盾\n"
    u"特殊能力なし\n"
    u"0, 0, 200, 0, 0\n"
    u"*守る。\n"
    u"\n"
    u"修理キット\n"
    u"修理キット, しゅうりきっと, 道具, 体\n"
    u"特殊能力\n"
    u"ＨＰ回復Lv1=\"解説 修理, 補給\", 自動修理\n"
    u"ＥＮ回復Lv2\n"
    u"100, 10, 0, 0, 0\n"
    u"===\n"
    u"修理, 回復Lv1, 1, 1, 0, 0, 回\n";

TEST(ItemFile, ReadsNamesFeaturesModifiersWeaponsAbilitiesAndHelp) {
    EXPECT_TRUE(Load(kItems).empty());
    ItemDataList& items = Qel::ItemDefList();
    ASSERT_EQ(items.Count(), 3);

    const ItemData& sabre = *items.Item(u"ビームサーベル");
    EXPECT_EQ(sabre.Nickname(), u"ビームサーベル");
    // The sabre's line has three fields and so no reading; it is made from the nickname, with
    // katakana turned into hiragana. The kit's line has four, and the second is its reading.
    EXPECT_EQ(sabre.KanaName(), u"びーむさーべる");
    EXPECT_EQ(sabre.Class, u"剣");
    EXPECT_EQ(sabre.Part, u"片手");
    EXPECT_EQ(sabre.Mobility, 5);
    EXPECT_EQ(sabre.CountFeature(), 2);
    // The size is 1 plus the level of 大型アイテム, and a missing level counts as 1: 2 here, 1 for the
    // kit without the feature, 3 for Lv2.
    EXPECT_EQ(sabre.Size(), 2);
    ASSERT_EQ(sabre.CountWeapon(), 1);
    // The shortest range of an item's weapon is held to 99.
    EXPECT_EQ(sabre.Weapon(1).MinRange, 99);
    EXPECT_EQ(sabre.Comment, u"光の剣。\r\nよく斬れる。");

    const ItemData& kit = *items.Item(3);
    EXPECT_EQ(kit.KanaName(), u"しゅうりきっと");
    EXPECT_EQ(kit.CountFeature(), 3);
    EXPECT_EQ(kit.FeatureData(1), u"解説 修理, 補給");
    EXPECT_EQ(kit.HP, 100);
    EXPECT_EQ(kit.EN, 10);
    EXPECT_EQ(kit.CountWeapon(), 0);
    EXPECT_EQ(kit.CountAbility(), 1);
    EXPECT_EQ(kit.Size(), 1);

    // A line straight after the help of a record is the name of the next one.
    const ItemData& shield = *items.Item(2);
    EXPECT_EQ(shield.Name, u"盾");
    EXPECT_EQ(shield.Armor, 200);
    EXPECT_EQ(shield.CountFeature(), 0);
    EXPECT_EQ(shield.Comment, u"守る。");
}

TEST(ItemFile, ARedefinitionReplacesTheItemAndMovesItLast) {
    Load(kItems);
    // This pointer is read again after the second load, so the replaced item has to stay alive and
    // keep its values.
    const ItemData* old = Qel::ItemDefList().Item(1);
    Load(u"ビームサーベル\n光剣, 剣, 片手\n特殊能力, 大型アイテムLv2\n0, 0, 0, 0, 0\n");
    const ItemData& sabre = *Qel::ItemDefList().Item(3);
    EXPECT_EQ(sabre.Name, u"ビームサーベル");
    EXPECT_EQ(sabre.Nickname(), u"光剣");
    EXPECT_EQ(sabre.Size(), 3);
    EXPECT_EQ(sabre.CountWeapon(), 0);
    EXPECT_EQ(old->Mobility, 5);
}

TEST(ItemFile, ModifiersThatAreNoNumbersAreWarnedAboutAndStayZero) {
    // Each bad field warns and the reading goes on, so the 1 and the 2 between them still reach EN
    // and Mobility.
    const auto warnings = Load(u"石\n石, 石, 体\n特殊能力なし\nx, 1, y, 2, z\n");
    ASSERT_EQ(warnings.size(), 3U);
    EXPECT_EQ(warnings[0].message, u"最大ＨＰ修正値の設定が間違っています。");
    EXPECT_EQ(warnings[1].message, u"装甲修正値の設定が間違っています。");
    EXPECT_EQ(warnings[2].message, u"移動力修正値の設定が間違っています。");
    const ItemData& stone = *Qel::ItemDefList().Item(u"石");
    EXPECT_EQ(stone.EN, 1);
    EXPECT_EQ(stone.Mobility, 2);
    EXPECT_EQ(stone.HP, 0);
}

TEST(ItemFile, AMalformedRecordStopsTheLoadWithItsLine) {
    struct Case {
        TextView file;
        int line;
        TextView message;
    };
    // Lines count from 1. A missing modifier is reported by its own name: "0" alone lacks the
    // second, EN. The value 40000 stops the load with an empty message.
    const Case cases[] = {
        {u"石 ころ\n", 1, u"名称に半角スペースは使用出来ません。"},
        {u"石\n石, 体\n", 2, u"設定に抜けがあります。"},
        {u"石\n石, いし, 石, 体, x\n", 2, u"余分な「,」があります。"},
        {u"石\n石, 石,\n", 2, u"装備個所の設定が抜けています。"},
        {u"石\n石, 石, 体\n能力\n", 3, u"特殊能力の設定が抜けています。"},
        // The file ends inside a block of feature lines.
        {u"石\n石, 石, 体\n特殊能力\nバリア\n", 4, u"特殊能力の設定が抜けています。"},
        {u"石\n石, 石, 体\n特殊能力なし\n0\n", 4, u"最大ＥＮ修正値の設定が抜けています。"},
        {u"石\n石, 石, 体\n特殊能力なし\n0, 0\n", 4, u"装甲修正値の設定が抜けています。"},
        {u"石\n石, 石, 体\n特殊能力なし\n0, 0, 0\n", 4, u"運動性修正値の設定が抜けています。"},
        {u"石\n石, 石, 体\n特殊能力なし\n0, 0, 0, 0\n", 4, u"移動力修正値の設定が抜けています。"},
        {u"石\n石, 石, 体\n特殊能力なし\n0, 0, 0, 0,\n", 4, u"移動力修正値の設定が抜けています。"},
        {u"石\n石, 石, 体\n特殊能力なし\n0, 40000, 0, 0, 0\n", 4, u""},
        {u"石\n石, 石, 体\n特殊能力なし\n0, 0, 0, 0, 0\n投石\n", 5, u"武器データの終りには空行を置いてください。"},
        {u"石\n石, 石, 体\n特殊能力なし\n0, 0, 0, 0, 0\n===\n投石\n", 6,
         u"アビリティデータの終りには空行を置いてください。"},
    };
    for (const Case& c : cases) {
        const DataProblem problem = FaultOf(c.file);
        EXPECT_EQ(problem.message, c.message) << ToUtf8(c.file);
        EXPECT_EQ(problem.lineNumber, c.line) << ToUtf8(c.file);
        if (c.line > 1) {
            EXPECT_EQ(problem.recordName, u"石") << ToUtf8(c.file);
        }
    }
}

}  // namespace
}  // namespace qel
