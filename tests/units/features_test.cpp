/*
 * Checks how a unit gathers its features and how they are then asked for by name, key or position.
 * Gather rebuilds the list from the unit's conditions and its definition, in that order, and
 * filters it at the end. The order decides which record the bare name finds, and so which level
 * and data apply. Displayed names and disabling by script are read from the same list.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "data/unit_data.h"
#include "harness/printers.h"
#include "units/unit.h"
#include "units_fixture.h"

namespace qel::units_tests {
namespace {

class FeaturesTest : public UnitsTest {
protected:
    /// Gathers the features of a definition and of the unit's conditions as an update does.
    static void Gather(Unit& unit, TextView name) {
        // The name is set first because a script can disable a feature for one kind of unit only.
        // The list is emptied before anything is added, conditions go in ahead of the definition,
        // and the filter runs last so that it sees both.
        unit.SetNameRaw(name);
        unit.Data = Qel::UnitDefList().Item(name);
        unit.ClearFeatures();
        unit.AddConditionFeatures();
        unit.AddFeatures(unit.Data);
        unit.FilterFeatures();
    }
};

TEST_F(FeaturesTest, LevelsAndDataOfPresentAndAbsentFeatures) {
    Unit unit;
    Gather(unit, u"強化機");
    EXPECT_TRUE(unit.IsFeatureAvailable(u"シールド"));
    // A feature written without a level counts as level 1, an absent one as 0.
    // IsFeatureLevelSpecified is false for both, so it cannot tell them apart.
    EXPECT_EQ(unit.FeatureLevel(u"シールド"), 1);
    EXPECT_FALSE(unit.IsFeatureLevelSpecified(u"シールド"));
    EXPECT_FALSE(unit.IsFeatureAvailable(u"ビーム吸収"));
    EXPECT_EQ(unit.FeatureLevel(u"ビーム吸収"), 0);
    EXPECT_FALSE(unit.IsFeatureLevelSpecified(u"ビーム吸収"));
    EXPECT_EQ(unit.FeatureData(u"ビーム吸収"), u"");
    EXPECT_EQ(unit.FeatureName(u"ビーム吸収"), u"ビーム吸収");
    // Asking for the record itself throws, while level, data and name have quiet answers for a
    // missing feature: 0, an empty text and the name asked for.
    EXPECT_THROW(unit.Feature(u"ビーム吸収"), RangeError);
}

TEST_F(FeaturesTest, TheBareNameIsTheFirstRecordsKey) {
    Unit unit;
    Gather(unit, u"強化機");
    EXPECT_EQ(unit.FeatureLevel(u"バリア"), 2);
    EXPECT_EQ(unit.FeatureData(u"バリア"), u"非表示");
    // The second バリア is the sixth record, keyed by the count of records before it.
    EXPECT_EQ(unit.Feature(6), u"バリア");
    // Five records precede the second バリア, hence the key バリア:5. The list of all features files the
    // same record one higher, under 6.
    EXPECT_EQ(unit.FeatureLevel(Text{u"バリア:5"}), 3);
    EXPECT_EQ(unit.AllFeatureLevel(Text{u"バリア:6"}), 3);
}

TEST_F(FeaturesTest, DisplayNames) {
    Unit unit;
    Gather(unit, u"強化機");
    struct Case {
        int position;
        TextView name;
    };
    // Positions count from one. A position past the last record is answered with its own number as
    // text, here 8.
    const Case cases[] = {
        {1, u""},             // data that begins with 非表示
        {2, u"格闘低下Lv2"},  // a negative boost is a lowering
        {3, u"射撃強化Lv1.5"},
        {4, u"反応低下Lv1"},
        {5, u"シールド"},  // no level written
        {6, u"バリアLv3"},
        {7, u"ホバー移動"},
        {8, u"8"},  // no such record
    };
    for (const Case& c : cases) EXPECT_EQ(unit.FeatureName(c.position), c.name) << c.position;
    // FeatureName0 gives the name without the level that FeatureName appends.
    EXPECT_EQ(unit.FeatureName0(6), u"バリア");
    EXPECT_TRUE(unit.IsFeatureAvailable(u"バリア")) << "hidden, yet in force";
}

TEST_F(FeaturesTest, FeaturesFromConditionsComeFirstUnderTheirOwnKeys) {
    Unit unit;
    // Conditions are added before Gather, since it copies into the list only what the unit carries
    // at that moment.
    unit.AddCondition(u"バリア付加", 2, 5, u"ビーム");
    unit.AddCondition(u"耐性付加", 0, kDefaultLevel, u"火");  // ending now: grants nothing
    Gather(unit, u"強化機");
    EXPECT_EQ(unit.AdditionalFeaturesNum, 1);
    EXPECT_EQ(unit.FeatureLevel(u"バリア"), 5);
    EXPECT_EQ(unit.FeatureData(u"バリア"), u"ビーム");
    // With the condition's record in front, the definition's first バリア has one record before it
    // and moves from the bare name to the key バリア:1.
    EXPECT_EQ(unit.FeatureLevel(Text{u"バリア:1"}), 2) << "the definition's comes after";
    EXPECT_FALSE(unit.IsFeatureAvailable(u"耐性"));
}

TEST_F(FeaturesTest, AScriptCanDisableAFeatureForAllUnitsOrForOneKind) {
    // One argument disables the feature for all units; with two, the first names the kind of unit
    // it is limited to.
    DefineGlobal(u"Disable(シールド)");
    DefineGlobal(u"Disable(強化機,ホバー移動)");
    Unit unit;
    Gather(unit, u"強化機");
    EXPECT_FALSE(unit.IsFeatureAvailable(u"シールド"));
    EXPECT_FALSE(unit.IsFeatureAvailable(u"ホバー移動"));
    EXPECT_TRUE(unit.IsDisabled(u"シールド"));
    EXPECT_FALSE(unit.IsDisabled(u""));
    Unit other;
    other.SetNameRaw(u"ジム");
    EXPECT_FALSE(other.IsDisabled(u"ホバー移動"));
}

TEST_F(FeaturesTest, EveryFeatureIsListedAndActive) {
    Unit unit;
    Gather(unit, u"強化機");
    ASSERT_EQ(unit.CountAllFeature(), unit.CountFeature());
    // Positions run from 1 up to and including the count; 99 lies beyond the list and reads as
    // inactive.
    for (int position = 1; position <= unit.CountAllFeature(); ++position) {
        EXPECT_TRUE(unit.IsFeatureActivated(position));
    }
    EXPECT_FALSE(unit.IsFeatureActivated(99));
}

TEST_F(FeaturesTest, ItemsKeepTheFeaturesThatDescribeThemselves) {
    FeatureList item{FeatureNameTest::ExactName, FeatureDisplay::WrittenLevel};
    item.AddFeature(u"必要技能=ニュータイプ");
    item.AddFeature(u"非表示");
    item.AddFeature(u"ＨＰ回復Lv1");
    Unit unit;
    unit.ClearFeatures();
    // The flag makes the unit pass over the records that only describe the item, its required
    // skill and its hiding, and take the recovery.
    unit.AddFeatures(&item, true);
    EXPECT_FALSE(unit.IsFeatureAvailable(u"必要技能"));
    EXPECT_FALSE(unit.IsFeatureAvailable(u"非表示"));
    EXPECT_TRUE(unit.IsFeatureAvailable(u"ＨＰ回復"));
    // Nothing is cleared in between, so this second call adds to the list; without the flag 必要技能
    // comes along too.
    unit.AddFeatures(&item, false);
    EXPECT_TRUE(unit.IsFeatureAvailable(u"必要技能"));
}

}  // namespace
}  // namespace qel::units_tests
