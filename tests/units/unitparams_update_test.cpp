// The recomputation of a unit: rank-ups, boss ranks, feature and item bonuses, and the HP kept.
#include "data/unit_data.h"
#include "unitparams_fixture.h"
#include "units/item.h"
#include "units/pilot.h"

namespace qel::units_tests {
namespace {

using UnitUpdate = UnitParamsTest;

// 1500 of 3000 is half, so the new maximum of 5000 gives 2500, and taking the armour off leads
// back to 1500. An HP of 0 stays 0 and is not lifted by the larger maximum.
TEST_F(UnitUpdate, HPKeepsItsShareWhenTheMaximumChanges) {
    Unit& unit = Make(u"試作機");
    unit.SetHP(1500);
    unit.AddItem(NewItem(u"増加装甲"));
    EXPECT_EQ(unit.MaxHP(), 5000);
    EXPECT_EQ(unit.HP(), 2500);
    unit.DeleteItem(1);
    EXPECT_EQ(unit.MaxHP(), 3000);
    EXPECT_EQ(unit.HP(), 1500);

    unit.SetHP(0);
    unit.AddItem(NewItem(u"増加装甲"));
    EXPECT_EQ(unit.HP(), 0);
}

TEST_F(UnitUpdate, RankUpsChainAndStopAtADefinitionAlreadyTaken) {
    // Rank 3 meets both Lv3 steps, through 中間機 to 大型機. Data changes while Name keeps the unit's
    // own, and each rank adds 200 HP: 5000 + 3 * 200.
    Unit& promoted = Make(u"昇格機", 3);
    EXPECT_EQ(promoted.Data->Name, u"大型機");
    EXPECT_EQ(promoted.Name(), u"昇格機");
    EXPECT_EQ(promoted.MaxHP(), 5000 + 600);

    // Rank 2 is below the Lv3 the feature asks for, so the definition stays: 3000 + 2 * 200.
    Unit& early = Make(u"昇格機", 2);
    EXPECT_EQ(early.Data->Name, u"昇格機");
    EXPECT_EQ(early.MaxHP(), 3400);

    // 循環Ａ ranks up into 循環Ｂ, whose own rank-up leads back and is not taken.
    Unit& looping = Make(u"循環Ａ", 1);
    EXPECT_EQ(looping.Data->Name, u"循環Ｂ");
    EXPECT_EQ(looping.MaxHP(), 4200);
}

TEST_F(UnitUpdate, BossRankRaisesHPAndArmourByTheUnitsScale) {
    Unit& boss = Make(u"試作機");
    boss.SetBossRank(1);
    // One boss rank adds half of the 3000 HP, 300 armour and 20 EN. With the option below the HP
    // doubles instead and the armour gains 200.
    EXPECT_EQ(boss.MaxHP(), 4500);
    EXPECT_EQ(boss.Armor(), 1300);
    EXPECT_EQ(boss.MaxEN(), 120);

    DefineGlobal(u"Option(等身大基準)");
    Unit& lifeSize = Make(u"試作機");
    lifeSize.SetBossRank(1);
    EXPECT_EQ(lifeSize.MaxHP(), 6000);
    EXPECT_EQ(lifeSize.Armor(), 1200);
}

TEST_F(UnitUpdate, AFeatureBonusWaitsForTheMoraleItNames) {
    // The feature is written with 130, the morale it needs. Without a pilot there is no morale to
    // meet it, so the bonus stays out; once met, Lv5 adds 1000.
    EXPECT_EQ(Make(u"士気機").MaxHP(), 3000);
    Unit& manned = Manned(u"士気機");
    manned.MainPilot()->SetMorale(129);
    manned.Update();
    EXPECT_EQ(manned.MaxHP(), 3000);
    manned.MainPilot()->SetMorale(130);
    manned.Update();
    EXPECT_EQ(manned.MaxHP(), 4000);
}

TEST_F(UnitUpdate, ResetClearsConditionsAndRestoresTheUnit) {
    Unit& unit = Make(u"試作機");
    unit.AddCondition(u"毒", 3);
    unit.SetHP(10);
    unit.SetBullet(1, 0);
    unit.Reset();
    EXPECT_FALSE(unit.IsConditionSatisfied(u"毒"));
    EXPECT_EQ(unit.HP(), 3000);
    EXPECT_EQ(unit.Bullet(1), 8);
}

// ケイ has no skills of his own, so 秘伝 can come only from the book. The grant shows up as the
// condition 秘伝付加２ as soon as the item is added, and goes with the item.
TEST_F(UnitUpdate, PilotSkillGrantsBecomeConditionsOfTheUnit) {
    Unit& unit = Manned(u"試作機");
    unit.AddItem(NewItem(u"秘伝書"));
    EXPECT_TRUE(unit.Item(1)->Activated);
    EXPECT_TRUE(unit.IsConditionSatisfied(u"秘伝付加２"));
    EXPECT_TRUE(unit.IsSkillAvailable(u"秘伝"));
    unit.DeleteItem(1);
    EXPECT_FALSE(unit.IsConditionSatisfied(u"秘伝付加２"));
}

}  // namespace
}  // namespace qel::units_tests
