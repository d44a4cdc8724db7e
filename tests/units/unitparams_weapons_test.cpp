// A unit's weapon list: power, range and bullets as the update computes them, and the attribute tests.
#include "unitparams_fixture.h"
#include "units/item.h"

namespace qel::units_tests {
namespace {

using UnitWeaponList = UnitParamsTest;

/// The weapons of the test units, in their order.
enum Weapon { Rifle = 1, Sabre, Upgraded, Fixed, Blank, MapGun, Solid };

TEST_F(UnitWeaponList, RankAndBossBonusesFollowTheWeaponsKind) {
    Unit& ranked = Make(u"試作機", 5);
    struct Case {
        int w;
        int power;
    };
    for (const Case c :
         {Case{Rifle, 1500}, Case{Sabre, 1700}, Case{Upgraded, 1250}, Case{Fixed, 1000}, Case{Blank, 0}}) {
        EXPECT_EQ(ranked.Slot(c.w).power, c.power) << c.w;
    }
    Unit& boss = Make(u"試作機");
    boss.SetBossRank(5);
    EXPECT_EQ(boss.Slot(Rifle).power, 1300);
    EXPECT_EQ(boss.Slot(Fixed).power, 1000);
}

TEST_F(UnitWeaponList, FeaturesChooseTheWeaponsTheyActOn) {
    Unit& unit = Make(u"射程機");
    EXPECT_EQ(unit.WeaponMaxRange(Rifle), 6);
    EXPECT_EQ(unit.WeaponMaxRange(Sabre), 1);
    EXPECT_EQ(unit.WeaponMaxRange(MapGun), 3);
    EXPECT_EQ(unit.WeaponMaxRange(Solid), 5);
    // 武器強化 of "!実" reaches every weapon without 実.
    EXPECT_EQ(unit.Slot(Rifle).power, 1100);
    EXPECT_EQ(unit.Slot(Solid).power, 1000);
}

TEST_F(UnitWeaponList, BulletsLeftSurviveARebuild) {
    Unit& unit = Make(u"装備機");
    unit.SetBullet(Rifle, 4);
    unit.AddItem(NewItem(u"剣"));
    ASSERT_EQ(unit.CountWeapon(), 8);
    EXPECT_EQ(unit.Bullet(Rifle), 4);
    EXPECT_EQ(unit.Bullet(8), 4);
    EXPECT_EQ(unit.MaxBullet(8), 4);

    unit.SetBullet(Rifle, -1);
    EXPECT_EQ(unit.Bullet(Rifle), 0);
    unit.SetBullet(Rifle, 10);
    EXPECT_EQ(unit.Bullet(Rifle), 10);
}

TEST_F(UnitWeaponList, TakingOffOneOfTwoLikeItemsKeepsTheOthersBullets) {
    Unit& unit = Make(u"両利機");
    unit.AddItem(NewItem(u"剣"));
    unit.AddItem(NewItem(u"剣"));
    ASSERT_EQ(unit.CountWeapon(), 9);
    unit.SetBullet(8, 1);
    unit.DeleteItem(1);
    ASSERT_EQ(unit.CountWeapon(), 8);
    EXPECT_EQ(unit.Bullet(8), 4);
}

TEST_F(UnitWeaponList, AttributeTests) {
    Unit& unit = Make(u"試作機");
    EXPECT_TRUE(unit.IsWeaponClassifiedAs(Sabre, u"格闘系"));
    EXPECT_FALSE(unit.IsWeaponClassifiedAs(Sabre, u"射撃系"));
    EXPECT_TRUE(unit.IsWeaponClassifiedAs(Rifle, u"射撃系"));
    EXPECT_TRUE(unit.IsWeaponClassifiedAs(MapGun, u"Ｍ"));

    struct Case {
        TextView feature;
        TextView weapon;
        bool covered;
    };
    const Case cases[] = {
        {u"", u"射", true},      {u"全", u"射", true},    {u"物", u"", true},          {u"物!", u"", false},
        {u"!魔", u"", true},     {u"魔", u"魔武", false}, {u"魔火", u"魔武火", false}, {u"火!水", u"水", false},
        {u"火!水", u"火", true}, {u"火!水", u"雷", true}, {u"火", u"弱火", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unit.IsAttributeClassified(c.feature, c.weapon), c.covered)
            << ToUtf8(c.feature) << " " << ToUtf8(c.weapon);
    }
}

}  // namespace
}  // namespace qel::units_tests
