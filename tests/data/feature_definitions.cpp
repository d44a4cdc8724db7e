/*
 * Follows a written feature definition from its text to the stored name, level, data and
 * requirements, then to lookup, display and alias expansion. The two arguments of a FeatureList
 * choose how names are matched and how levels are shown. Aliases live in a shared list and take
 * effect when a feature is added, so they must be defined before that. The alias fixture empties
 * the list before and after each test.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/numbers.h"
#include "data/alias_data.h"
#include "data/feature.h"
#include "data/name_level_data.h"
#include "harness/printers.h"
#include "load_support.h"

namespace qel {
namespace {

struct ParsedFeature {
    TextView definition;
    TextView name;
    // kDefaultLevel stands for a definition that writes no level.
    double level;
    TextView data;
    TextView skills;
    TextView condition;
};

TEST(FeatureDefinition, SplitsNameLevelDataConditionAndSkills) {
    // A level counts only before the =, so A=xLv2 keeps xLv2 as data. The requirements are taken
    // from the end, condition first and skills last; in the other order only <c> is split off and
    // (s) stays in the data. A pair of quotes is stripped, a lone one is kept.
    const ParsedFeature cases[] = {
        {u"バリアLv2", u"バリア", 2, u"", u"", u""},
        {u"バリア", u"バリア", kDefaultLevel, u"", u"", u""},
        {u"ビーム吸収=ビーム", u"ビーム吸収", kDefaultLevel, u"ビーム", u"", u""},
        {u"A=xLv2", u"A", kDefaultLevel, u"xLv2", u"", u""},
        {u"ALv1.5=x y", u"A", 1.5, u"x y", u"", u""},
        {u"A=\"p, q r\"", u"A", kDefaultLevel, u"p, q r", u"", u""},
        {u"A=\"", u"A", kDefaultLevel, u"\"", u"", u""},
        {u"A=d <c> (s)", u"A", kDefaultLevel, u"d", u"s", u"c"},
        {u"A=d (s) <c>", u"A", kDefaultLevel, u"d (s)", u"", u"c"},
        {u"(s)", u"", kDefaultLevel, u"", u"s", u""},
        {u"<c>", u"", kDefaultLevel, u"", u"", u"c"},
    };
    for (const auto& c : cases) {
        FeatureList list{FeatureNameTest::Key, FeatureDisplay::LevelAboveZero};
        list.AddFeature(c.definition);
        ASSERT_EQ(list.CountFeature(), 1) << ToUtf8(c.definition);
        const FeatureData& feature = *list.FindFeature(1);
        EXPECT_EQ(feature.Name, c.name) << ToUtf8(c.definition);
        EXPECT_EQ(feature.Level, c.level) << ToUtf8(c.definition);
        EXPECT_EQ(feature.StrData, c.data) << ToUtf8(c.definition);
        EXPECT_EQ(feature.NecessarySkill, c.skills) << ToUtf8(c.definition);
        EXPECT_EQ(feature.NecessaryCondition, c.condition) << ToUtf8(c.definition);
    }
}

TEST(FeatureDefinition, ALevelThatIsNotANumberFails) {
    FeatureList list{FeatureNameTest::Key, FeatureDisplay::LevelAboveZero};
    EXPECT_THROW(list.AddFeature(u"バリアLvx"), EngineError);
    // Lv with nothing behind it fails too; it is not read as a missing level.
    EXPECT_THROW(list.AddFeature(u"バリアLv"), EngineError);
}

TEST(FeatureDefinition, LevelsOfPresentAndAbsentFeatures) {
    FeatureList list{FeatureNameTest::Key, FeatureDisplay::LevelAboveZero};
    list.AddFeature(u"バリアLv2");
    list.AddFeature(u"盾");
    EXPECT_EQ(list.FeatureLevel(u"バリア"), 2);
    EXPECT_TRUE(list.IsFeatureLevelSpecified(u"バリア"));
    // A feature without a written level reads as 1, and only IsFeatureLevelSpecified tells it from
    // a real Lv1. An absent one reads as 0.
    EXPECT_EQ(list.FeatureLevel(u"盾"), 1);
    EXPECT_FALSE(list.IsFeatureLevelSpecified(u"盾"));
    EXPECT_EQ(list.FeatureLevel(u"剣"), 0);
    EXPECT_EQ(list.FeatureLevel(9), 0);
    EXPECT_EQ(list.FeatureData(u"剣"), u"");
    // Asking for a feature past the end throws, whereas FeatureLevel(9) above quietly gives 0.
    EXPECT_THROW(list.Feature(3), RangeError);
}

TEST(FeatureDefinition, RepeatedNamesAreKeyedByTheCountBeforeThem) {
    FeatureList list{FeatureNameTest::Key, FeatureDisplay::LevelAboveZero};
    for (const TextView definition : {u"X=1", u"Y", u"X=2", u"X=3"}) list.AddFeature(definition);
    EXPECT_EQ(list.FeatureKey(1), u"X");
    // The suffix counts the features of any name already in the list, not the earlier X entries:
    // two stand before the third, so its key is X2.
    EXPECT_EQ(list.FeatureKey(3), u"X2");
    EXPECT_EQ(list.FeatureKey(4), u"X3");
    EXPECT_EQ(list.FeatureData(u"X"), u"1");
    EXPECT_EQ(list.FeatureData(u"X3"), u"3");
}

TEST(FeatureDefinition, DisplayNamesFollowTheOwnersRule) {
    struct Case {
        TextView definition;
        TextView unitName;
        TextView pilotName;
    };
    // The unit list hides a level of 0 or less, while the pilot list shows what was written. A
    // name in parentheses keeps its space and its parentheses, and the 2 after it is not shown.
    const Case cases[] = {
        {u"X", u"X", u"X"},
        {u"XLv0", u"X", u"XLv0"},
        {u"XLv-1", u"X", u"XLv-1"},
        {u"XLv1.5", u"XLv1.5", u"XLv1.5"},
        {u"X=(見える 名前) 2", u"(見える 名前)", u"(見える 名前)"},
    };
    for (const auto& c : cases) {
        FeatureList unit{FeatureNameTest::Key, FeatureDisplay::LevelAboveZero};
        FeatureList pilot{FeatureNameTest::ExactName, FeatureDisplay::WrittenLevel};
        unit.AddFeature(c.definition);
        pilot.AddFeature(c.definition);
        EXPECT_EQ(unit.FeatureName(1), c.unitName);
        EXPECT_EQ(pilot.FeatureName(1), c.pilotName);
    }
}

class AliasExpansion : public testing::Test {
protected:
    // An alias left by another test would expand names that are meant to stay plain here.
    void SetUp() override { Qel::AliasList().Clear(); }
    void TearDown() override { Qel::AliasList().Clear(); }

    static void Define(TextView text) {
        data_tests::Warnings warnings;
        Qel::AliasList().LoadText(u"alias.txt", Text{text}, warnings);
    }
    static std::vector<Text> Expanded(TextView definition) {
        FeatureList list{FeatureNameTest::Key, FeatureDisplay::LevelAboveZero};
        list.AddFeature(definition);
        std::vector<Text> features;
        for (int i = 1; i <= list.CountFeature(); ++i) {
            const FeatureData& f = *list.FindFeature(i);
            // Joins the fields as name|level|data|skills|condition, so one comparison covers a
            // whole feature.
            features.push_back(Concat(f.Name, u"|", FormatGeneral(f.Level), u"|", f.StrData, u"|", f.NecessarySkill,
                                      u"|", f.NecessaryCondition));
        }
        return features;
    }
};

TEST_F(AliasExpansion, LevelsAddMultiplyAndStickAtOne) {
    Define(u"A\nBLv+1\nC\n\nM\nBLv*2=Lv1の力\nC\n");
    // Without a level, A counts as 1 once an entry calculates with it: B becomes 1 + 1 = 2, and C
    // after it gets 1 instead of the -1000 that marks no level.
    EXPECT_EQ(Expanded(u"A"), (std::vector<Text>{u"B|2|||", u"C|1|||"}));
    EXPECT_EQ(Expanded(u"ALv3"), (std::vector<Text>{u"B|4|||", u"C|3|||"}));
    // Here 3 * 2 = 6, and the Lv1 inside the entry's data is rewritten to the level of the use.
    EXPECT_EQ(Expanded(u"MLv3"), (std::vector<Text>{u"B|6|Lv3の力||", u"C|3|||"}));
}

TEST_F(AliasExpansion, WrittenDataTakesThePlaceOfTheFirstElements) {
    Define(u"A\nB=p q r\nC=非表示 z\n");
    // The x replaces p and leaves q r in place; data that begins with 非表示 is not touched.
    EXPECT_EQ(Expanded(u"A=x"), (std::vector<Text>{u"B|-1000|x q r||", u"C|-1000|非表示 z||"}));
    // More elements than the entry has are all kept, and the result then ends in a space.
    EXPECT_EQ(Expanded(u"A=x y z w")[0], u"B|-1000|x y z w ||");
}

TEST_F(AliasExpansion, RequirementsWrittenAtTheUseReplaceTheEntries) {
    Define(u"A\nB <条件> (技能)\nC\n");
    EXPECT_EQ(Expanded(u"A"), (std::vector<Text>{u"B|-1000||技能|条件", u"C|-1000|||"}));
    // Both the condition and the skills written at the use win over those of the entry.
    EXPECT_EQ(Expanded(u"A <他> (別)")[0], u"B|-1000||別|他");
}

TEST_F(AliasExpansion, ASelfNamedEntryTakesTheWrittenName) {
    Define(u"A\nA=元\n");
    // Its level is never stored, so it stays 0.
    EXPECT_EQ(Expanded(u"ALv2=新しい名前 x"), (std::vector<Text>{u"新しい名前|0|元||"}));
    // 非表示 is not taken as a name, so A keeps its own.
    EXPECT_EQ(Expanded(u"A=非表示"), (std::vector<Text>{u"A|0|元||"}));
}

TEST_F(AliasExpansion, ExplanationsAreNotExpandedAndEmptyAliasesAddNothing) {
    Define(u"A\nB\n\nE\n");  // "E" is cut off by the end of the file, so it has no entries.
    // Data that starts with 解説 keeps the feature as written, although A has an entry B.
    EXPECT_EQ(Expanded(u"A=解説 これは説明"), (std::vector<Text>{u"A|-1000|解説 これは説明||"}));
    // An alias without entries adds nothing, not even the feature itself.
    EXPECT_EQ(Expanded(u"ELv2"), std::vector<Text>{});
    EXPECT_EQ(Expanded(u"E=解説 説明だけ"), (std::vector<Text>{u"E|-1000|解説 説明だけ||"}));
}

}  // namespace
}  // namespace qel
