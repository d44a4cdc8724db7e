/*
 * Checks how terrain text fills the shared table Qel::TerrainList() and how it is read back by
 * terrain number, by place and by feature. Load returns the warnings of a load that ran through,
 * while FaultOf returns the problem that stopped one. The table keeps its records between loads,
 * so loading a number again changes the existing entry unless Clear is called first.
 */
#include <gtest/gtest.h>

#include "data/data_file.h"
#include "data/terrain.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

using data_tests::Warnings;

std::vector<DataProblem> Load(TextView content) {
    Warnings reporter;
    Qel::TerrainList().LoadText(u"terrain.txt", Text{content}, reporter);
    return reporter.problems;
}

DataProblem FaultOf(TextView content) {
    return data_tests::FaultOf(
        [content](DataReporter& reporter) { Qel::TerrainList().LoadText(u"terrain.txt", Text{content}, reporter); });
}

// The numbers 0, 7 and 3 are out of order on purpose of the check below: OrderedID follows the
// file, not the size of the number.
constexpr TextView kSystemTerrain =
    u"0\n"
    u"平地, plain\n"
    u"陸, 1, 0, 0\n"
    u"\n"
    u"7\n"
    u"基地, base\n"
    u"陸, 1.5, 10, 5\n"
    u"ＨＰ回復Lv2, ＥＮ回復Lv1, 解説=\"補給, 修理\"\n"
    u"ＨＰ回復=施設\n"
    u"\n"
    u"3\n"
    u"壁, wall\n"
    u"陸, -, 0, 0\n";

TEST(TerrainFile, ReadsNumbersNamesCostsAndFeatures) {
    EXPECT_TRUE(Load(kSystemTerrain).empty());
    auto& table = Qel::TerrainList();
    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(table.OrderedID(1), 0);
    EXPECT_EQ(table.OrderedID(2), 7);
    EXPECT_EQ(table.OrderedID(3), 3);
    EXPECT_TRUE(table.IsDefined(7));
    EXPECT_FALSE(table.IsDefined(8));
    EXPECT_EQ(table.Name(7), u"基地");
    EXPECT_EQ(table.Bitmap(7), u"base");
    EXPECT_EQ(table.Class(7), u"陸");
    EXPECT_EQ(table.MoveCost(7), 3);
    // A dash for the cost is stored as 1000, not as zero.
    EXPECT_EQ(table.MoveCost(3), 1000);
    EXPECT_EQ(table.HitMod(7), 10);
    EXPECT_EQ(table.DamageMod(7), 5);

    const TerrainData& base = table.Item(7);
    ASSERT_EQ(base.CountFeature(), 4);
    EXPECT_EQ(base.FeatureLevel(u"ＨＰ回復"), 2);
    // The quotes keep the comma from splitting the feature, and they stay part of the stored data.
    EXPECT_EQ(base.FeatureData(3), u"\"補給, 修理\"");
    // A second feature of a name is found by position or by the name and the count before it.
    EXPECT_EQ(base.FeatureData(u"ＨＰ回復3"), u"施設");
    // A feature with data is named by that data, while one without is named by its type and level,
    // as the next line shows.
    EXPECT_EQ(base.FeatureName(4), u"施設");
    EXPECT_EQ(base.FeatureName(2), u"ＥＮ回復Lv1");
    EXPECT_FALSE(base.IsFeatureLevelSpecified(4));
    EXPECT_EQ(base.FeatureLevel(u"ＥＮ回復"), 1);
    // Asking for the level of a feature the terrain does not have gives 0 and does not throw.
    EXPECT_EQ(base.FeatureLevel(u"地形"), 0);
    EXPECT_FALSE(base.IsFeatureAvailable(u"ｈｐ回復"));
}

TEST(TerrainFile, ARedefinitionKeepsItsPlaceAndTheFieldsThatAreNoNumbers) {
    Load(kSystemTerrain);
    // Neither x nor y is a number, but only the hit modifier is warned about; both fields keep
    // their old values, 3 and 10.
    const std::vector<DataProblem> warnings = Load(u"7\n新基地, base2\n陸, x, y, 20\nＥＮ回復Lv3\n");
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0].message, u"命中修正の設定が間違っています。");
    EXPECT_EQ(warnings[0].recordName, u"新基地");
    auto& table = Qel::TerrainList();
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.OrderedID(2), 7);
    EXPECT_EQ(table.Name(7), u"新基地");
    EXPECT_EQ(table.MoveCost(7), 3);
    EXPECT_EQ(table.HitMod(7), 10);
    EXPECT_EQ(table.DamageMod(7), 20);
    // Features are not merged like the fields: the four old ones give way to the single new one.
    EXPECT_EQ(table.Item(7).CountFeature(), 1);
    EXPECT_FALSE(table.IsFeatureAvailable(7, u"ＨＰ回復"));
}

TEST(TerrainFile, MoveCostsAreHalfStepsRoundedToEven) {
    struct Case {
        TextView cost;
        int stored;
        bool warned;
    };
    // The cost is doubled and then rounded, halves to the even neighbour: 1.25 becomes 2.5 and is
    // stored as 2. 0.25 becomes 0.5 and then 0, which is stored but warned about.
    const Case cases[] = {{u"1.5", 3, false}, {u"1.25", 2, false}, {u"0.25", 0, true}, {u"-", 1000, false}};
    for (const Case& c : cases) {
        // Terrain 1 must not exist yet, since a redefinition could keep the cost of the row
        // before.
        Qel::TerrainList().Clear();
        const auto warnings = Load(Concat(u"1\n森, wood\n陸, ", c.cost, u", 0, 0\n"));
        EXPECT_EQ(Qel::TerrainList().MoveCost(1), c.stored) << ToUtf8(c.cost);
        EXPECT_EQ(warnings.size(), c.warned ? 1U : 0U) << ToUtf8(c.cost);
    }
}

TEST(TerrainFile, EmptyFeaturePiecesAreWarnedAboutAndSkipped) {
    const auto warnings = Load(u"1\n森, wood\n陸, 1, 0, 0\nＨＰ回復Lv1, , ＥＮ回復Lv1\n");
    ASSERT_EQ(warnings.size(), 1U);
    // The position counts the pieces of the line, the empty one included.
    EXPECT_EQ(warnings[0].message, u"行頭から2番目の地形効果の設定が間違っています。");
    EXPECT_EQ(Qel::TerrainList().Item(1).CountFeature(), 2);
}

TEST(TerrainFile, AMalformedRecordStopsTheLoad) {
    struct Case {
        TextView file;
        int line;
        TextView message;
    };
    // A name line without a comma and one with nothing behind its comma get different messages.
    // The last row fails in the feature line, with a fault that has no wording.
    const Case cases[] = {
        {u"2000\n", 1, u"番号の設定が間違っています。"},
        {u"-1\n", 1, u"番号の設定が間違っています。"},
        {u"平地\n", 1, u"番号の設定が間違っています。"},
        {u"1\n森\n", 2, u"画像ファイル名が抜けています。"},
        {u"1\n森,\n", 2, u"画像ファイル名が指定されていません。"},
        {u"1\n森, wood\n陸\n", 3, u"移動コストが抜けています。"},
        {u"1\n森, wood\n陸, 1\n", 3, u"命中修正が抜けています。"},
        {u"1\n森, wood\n陸, 1, 0\n", 3, u"ダメージ修正が抜けています。"},
        {u"1\n森, wood\n陸, 1, 0, 0, 0\n", 3, u"余分な「,」が指定されています。"},
        // The file ends where the class line should be.
        {u"1\n森, wood", 2, u"移動コストが抜けています。"},
        {u"1\n森, wood\n陸, 1, 0, 0\nＨＰ回復LvZ\n", 4, u""},
    };
    for (const Case& c : cases) {
        const DataProblem problem = FaultOf(c.file);
        EXPECT_EQ(problem.message, c.message) << ToUtf8(c.file);
        EXPECT_EQ(problem.lineNumber, c.line) << ToUtf8(c.file);
    }
}

}  // namespace
}  // namespace qel
