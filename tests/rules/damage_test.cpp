// The damage of one hit: power against defence, attributes, conditions and the floor.
#include "rules/damage.h"

#include "map/map_grid.h"
#include "rules_fixture.h"
#include "units/attribute_defences.h"
#include "units/pilot.h"

namespace qel::rules_tests {
namespace {

class DamageTest : public RulesTest {
protected:
    DamageTest() {
        attacker.SetParty(Side::Enemy);
        Place(attacker, 5, 5);
        Place(target, 5, 6);
    }

    // Power 2000 × 1.2 on land of rank A against armour 1000 × 1.2: 1200.
    Unit& attacker = Make(u"標準機");
    Unit& target = Make(u"標準機");
};

TEST_F(DamageTest, PowerLessDefenceOnOpenGround) {
    ASSERT_EQ(target.MainPilot()->Defense(), 100);
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 1200);
    // Fixed power ignores the defence.
    EXPECT_EQ(Damage(attacker, FixedGun, target, true), 2000);
    target.AddCondition(u"睡眠", 1);
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 1800);
}

TEST_F(DamageTest, AHitBelowTenIsRaisedUnlessAnOptionLowersTheFloor) {
    // 1000 × 1.2 against 1200.
    EXPECT_EQ(Damage(attacker, MapGun, target, true), 10);
    DefineOption(u"ダメージ下限１");
    EXPECT_EQ(Damage(attacker, MapGun, target, true), 1);
    DefineOption(u"ダメージ下限解除");
    EXPECT_EQ(Damage(attacker, MapGun, target, true), 0);
}

TEST_F(DamageTest, AttributeListsOfTheTarget) {
    target.strWeakness = u"射";
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 1800);
    target.strWeakness.clear();
    target.strResist = u"射";
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 600);
    // Absorbing leaves no armour: 2400, half of it healed.
    target.strAbsorb = u"射";
    EXPECT_EQ(Damage(attacker, Rifle, target, true), -1200);
    target.strAbsorb.clear();
    target.strImmune = u"射";
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 0);
    // A pilot of low tactics does not foresee immunity.
    ASSERT_LT(attacker.MainPilot()->TacticalTechnique(), 140);
    EXPECT_EQ(Damage(attacker, Rifle, target, false), 1200);
}

TEST_F(DamageTest, ArmourFeaturesPiercingAndResistance) {
    // Armour 1000 + 100 × 2, × 1.2: 1440 against 2400.
    Unit& armoured = Make(u"装甲機");
    Place(armoured, 5, 6);
    EXPECT_EQ(Damage(attacker, Rifle, armoured, true), 960);
    // Piercing of level 3 leaves 7/10 of the armour: 2400 − 840.
    EXPECT_EQ(Damage(attacker, Piercer, target, true), 1560);
    // Resistance of 100 % takes all, and the floor does not lift it.
    Unit& resistant = Make(u"耐性機");
    Place(resistant, 4, 5);
    EXPECT_EQ(Damage(attacker, Rifle, resistant, true), 0);
}

TEST_F(DamageTest, ResistanceIsTakenAsItSumsAndTheFloorTestsThatSum) {
    struct Case {
        const char16_t* unit;
        int weapon;
        int damage;
    };
    const Case cases[] = {
        // 1200 × (100 − 12.5) ÷ 100, not 1200 × 88 ÷ 100.
        {u"八分耐性機", Rifle, 1050},
        // 99.6 leaves 4, which the floor still raises to 10.
        {u"高耐性機", Rifle, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.unit));
        Unit& resistant = Make(c.unit);
        Place(resistant, 4, 5);
        EXPECT_EQ(Damage(attacker, c.weapon, resistant, true), c.damage);
        resistant.Status = UnitStatus::Away;
        Map::UnitGrid(4, 5) = nullptr;
    }
}

TEST_F(DamageTest, MultipliersOfTheAttackersState) {
    // A raised attack and a power of more damage: the larger of 1.25 and 1.1, not both.
    attacker.AddCondition(u"攻撃力ＵＰ", 1);
    attacker.MakeSpecialPowerInEffect(u"熱血");
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 1500);
    attacker.DeleteCondition(u"攻撃力ＵＰ");
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 1320);
    attacker.RemoveSpecialPowerInEffect(u"攻撃");
    // A lowered attack, then fear, each rounded: 1200 × 0.75 × 0.8.
    attacker.AddCondition(u"攻撃力ＤＯＷＮ", 1);
    attacker.AddCondition(u"恐怖", 1);
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 720);
}

TEST_F(DamageTest, AWeakMoraleEffectHalvesTheMoraleInWholeNumbers) {
    // Morale 101 counts as 101 ÷ 2 + 50 = 100: the armour stands as it is, 1200 against 2400.
    target.MainPilot()->SetMoraleRaw(101);
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 1188);
    DefineOption(u"気力効果小");
    EXPECT_EQ(Damage(attacker, Rifle, target, true), 1200);
}

TEST_F(DamageTest, AFavouriteLetterCountsOnlyAsTheWeaponsOwnAttribute) {
    Unit& expert = Make(u"標準機", u"火使い(ザコ)");
    Place(expert, 4, 6);
    // Without armour the power goes through whole: 2400 and 1200.
    target.MakeSpecialPowerInEffect(u"捨て身");
    EXPECT_EQ(Damage(expert, Rifle, target, true), 2880);
    // The "火" of "弱火" is what the hit makes the target weak to, not the weapon's element.
    EXPECT_EQ(Damage(expert, FireShot, target, true), 1200);
}

TEST_F(DamageTest, AttributeLookUps) {
    target.strAbsorb = u"魔";
    EXPECT_TRUE(Absorb(target, u"魔"));
    EXPECT_FALSE(Absorb(target, u"魔武"));
    target.strWeakness = u"魔";
    EXPECT_TRUE(Weakness(target, u"魔武"));
    target.strResist = u"物";
    EXPECT_TRUE(Resist(target, u""));
    EXPECT_TRUE(Resist(target, u"射"));
    EXPECT_FALSE(Resist(target, u"精"));
    target.strSpecialEffectImmune = u"眠";
    EXPECT_TRUE(SpecialEffectImmune(target, u"眠"));
    EXPECT_FALSE(SpecialEffectImmune(target, u""));
}

}  // namespace
}  // namespace qel::rules_tests

namespace qel::rules_tests {
namespace {

TEST_F(DamageTest, AStubbornPilotArmoursTheUnitAsItWeakensAndNoFootingStillDefends) {
    struct Case {
        int hp;
        const char16_t* option;
        int damage;
    };
    // 2400 against armour 1000 × 1.2, the armour raised at half, a quarter and an eighth of 3000 HP.
    const Case cases[] = {
        {3000, nullptr, 1200}, {1500, nullptr, 1080}, {751, nullptr, 1080},           {750, nullptr, 960},
        {375, nullptr, 840},   {376, nullptr, 960},   {375, u"防御力倍率低下", 1020}, {750, u"防御力倍率低下", 1080},
    };
    Unit& stubborn = Make(u"標準機", u"不屈者(ザコ)");
    Place(stubborn, 4, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "HP " << c.hp << (c.option ? " with the lower factors" : ""));
        ClearOptions();
        if (c.option) DefineOption(c.option);
        stubborn.SetHP(c.hp);
        EXPECT_EQ(Damage(attacker, Rifle, stubborn, true), c.damage);
    }
    ClearOptions();
    // A target without a rank on the ground defends with 0.6 of its armour: 2400 − 600.
    Unit& leaper = Make(u"跳躍機");
    Place(leaper, 6, 5);
    EXPECT_EQ(Damage(attacker, Rifle, leaper, true), 1800);
}

}  // namespace
}  // namespace qel::rules_tests
