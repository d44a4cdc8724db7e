// A unit's weapon list: power, range and bullets as the update computes them, and the attribute tests.
#include "unitparams_fixture.h"
#include "units/item.h"

namespace qel::units_tests {
namespace {

using UnitWeaponList = UnitParamsTest;

/// The weapons of the test units, in their order.
enum Weapon { Rifle = 1, Sabre, Upgraded, Fixed, Blank, MapGun, Solid };

// Five ranks add 500 to an ordinary weapon but 250 to one marked 改 and nothing to one marked 固. A
// weapon of power 0 stays at 0, so a blank never starts to do damage.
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
    // Five boss ranks raise the rifle by 300, less than the 500 of five ordinary ranks, and 固
    // again keeps its power.
    EXPECT_EQ(boss.Slot(Rifle).power, 1300);
    EXPECT_EQ(boss.Slot(Fixed).power, 1000);
}

TEST_F(UnitWeaponList, FeaturesChooseTheWeaponsTheyActOn) {
    Unit& unit = Make(u"射程機");
    // The two extra squares go to the rifle (4 to 6) and the solid gun (3 to 5). The sabre with
    // its range of 1 and the map weapon keep theirs.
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
    // The sword's own attack joins the seven weapons as number 8 with its 4 bullets. The list is
    // rebuilt for it, and the rifle must keep 4 and not be refilled to 8.
    ASSERT_EQ(unit.CountWeapon(), 8);
    EXPECT_EQ(unit.Bullet(Rifle), 4);
    EXPECT_EQ(unit.Bullet(8), 4);
    EXPECT_EQ(unit.MaxBullet(8), 4);

    unit.SetBullet(Rifle, -1);
    EXPECT_EQ(unit.Bullet(Rifle), 0);
    // Zero is enforced as the lower bound, but the upper one is not: 10 stays although the rifle
    // holds 8.
    unit.SetBullet(Rifle, 10);
    EXPECT_EQ(unit.Bullet(Rifle), 10);
}

TEST_F(UnitWeaponList, TakingOffOneOfTwoLikeItemsKeepsTheOthersBullets) {
    Unit& unit = Make(u"両利機");
    unit.AddItem(NewItem(u"剣"));
    unit.AddItem(NewItem(u"剣"));
    ASSERT_EQ(unit.CountWeapon(), 9);
    // The first sword's weapon is left with 1 bullet. Once that sword is off, the second one's
    // weapon moves from place 9 to 8 and must bring its own 4 along, not inherit the 1 by
    // position.
    unit.SetBullet(8, 1);
    unit.DeleteItem(1);
    ASSERT_EQ(unit.CountWeapon(), 8);
    EXPECT_EQ(unit.Bullet(8), 4);
}

TEST_F(UnitWeaponList, SharedAmmunitionKeepsTheSameShareLeft) {
    Unit& unit = Make(u"共有機");
    // 3 of 4 is three quarters, which makes 6 of 8 for the larger gun.
    unit.SetBullet(1, 3);
    unit.SyncBullet();
    EXPECT_EQ(unit.Bullet(2), 6);
    // Now 5 of 8 would be 2.5 of 4, and the smaller gun shows 3.
    unit.SetBullet(2, 5);
    unit.SyncBullet();
    EXPECT_EQ(unit.Bullet(1), 3);
    // A volley is held to the emptiest of the other weapons.
    unit.SetBullet(4, 1);
    unit.SyncBullet();
    EXPECT_EQ(unit.Bullet(3), 1);
}

// The letter goes before 武 but after 射, and the weapon of power 0 receives it too.
TEST_F(UnitWeaponList, AnAddedMagicAttributeGoesBeforeTheBlow) {
    Unit& unit = Make(u"魔法機");
    EXPECT_EQ(unit.WeaponClass(Sabre), u"魔武");
    EXPECT_EQ(unit.WeaponClass(Rifle), u"射魔");
    EXPECT_EQ(unit.WeaponClass(Blank), u"射魔");
}

TEST_F(UnitWeaponList, AttributeTests) {
    Unit& unit = Make(u"試作機");
    // 格闘系 and 射撃系 are not letters in the weapon's string but groups derived from it: 武 counts as
    // close combat and 射 as shooting.
    EXPECT_TRUE(unit.IsWeaponClassifiedAs(Sabre, u"格闘系"));
    EXPECT_FALSE(unit.IsWeaponClassifiedAs(Sabre, u"射撃系"));
    EXPECT_TRUE(unit.IsWeaponClassifiedAs(Rifle, u"射撃系"));
    EXPECT_TRUE(unit.IsWeaponClassifiedAs(MapGun, u"Ｍ"));

    struct Case {
        TextView feature;
        TextView weapon;
        bool covered;
    };
    // An empty feature or 全 covers everything, and 物 covers a weapon without attributes. What
    // follows "!" is excluded, and with 火!水 even 雷 passes, since it is not excluded. Plain 魔 does
    // not cover 魔武, nor does 火 cover 弱火.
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

namespace qel::units_tests {
namespace {

// Positions in 属性機's own list, which replaces the default weapons; the numbers overlap with those
// of Weapon but mean other weapons.
enum Attributed { Flaming = 1, BothKinds, BareHands, Shared, HiddenPoison, Miswritten, Effects, Worded };

TEST_F(UnitWeaponList, AttributeStringsReadAsTheirElements) {
    Unit& unit = Make(u"属性機");
    struct Case {
        int w;
        const char16_t* attribute;
        bool carried;
    };
    const Case cases[] = {
        // What a prefix names is not the weapon's own attribute; the prefix and the element are.
        {Flaming, u"火", false},
        {Flaming, u"弱火", true},
        {Flaming, u"弱", true},
        // Neither letter: the definition's range decides.
        {Flaming, u"格闘系", false},
        {Flaming, u"射撃系", true},
        {BareHands, u"格闘系", true},
        {BareHands, u"射撃系", false},
        // Both letters: close combat, not shooting.
        {BothKinds, u"格闘系", true},
        {BothKinds, u"射撃系", false},
        // A longer word is no attribute, though the string holds it.
        {Worded, u"火炎弾", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unit.IsWeaponClassifiedAs(c.w, c.attribute), c.carried) << c.w << " " << ToUtf8(c.attribute);
    }
    EXPECT_FALSE(unit.IsNormalWeapon(Flaming)) << "a prefix is an effect letter";
    EXPECT_FALSE(unit.IsNormalWeapon(HiddenPoison)) << "hidden letters count";
    EXPECT_TRUE(unit.IsNormalWeapon(BothKinds));
    // Letters behind the "|" are hidden: 毒 is not counted as an effect, though it keeps the weapon
    // from being normal. In 低攻眠貫|吸 the visible elements are 低攻, 眠 and 貫, hence 3.
    EXPECT_EQ(unit.CountWeaponEffect(HiddenPoison), 0);
    EXPECT_EQ(unit.CountWeaponEffect(Effects), 3);
}

TEST_F(UnitWeaponList, ALevelIsTheNumberWrittenAfterItsL) {
    Unit& unit = Make(u"属性機");
    EXPECT_EQ(unit.WeaponLevel(Shared, u"共"), 2);
    EXPECT_EQ(unit.WeaponLevel(HiddenPoison, u"共"), 1.5);
    // A missing attribute is simply level 0 and reports nothing. 共Lx also gives 0 but adds an
    // error, so the list is checked to be empty in between.
    EXPECT_EQ(unit.WeaponLevel(Flaming, u"共"), 0);
    EXPECT_TRUE(view.errors.empty());
    EXPECT_EQ(unit.WeaponLevel(Miswritten, u"共"), 0);
    ASSERT_EQ(view.errors.size(), 1U);
    EXPECT_EQ(view.errors.front(), u"属性機の武装「誤記砲」の属性「共」のレベル指定が不正です");
}

}  // namespace
}  // namespace qel::units_tests
