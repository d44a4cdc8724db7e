/*
 * Checks the defences that turn a hit into something else or wear down in use: conversion into EN,
 * absorption into HP, the physical shield and fusion. A helper runs the defence check on the
 * defender's square and passes the damage by reference, so a test can follow what is left of it
 * from one hit to the next. Shield wear is kept in conditions on the unit, which is why several
 * hits on the same defender build on each other.
 */
#include "battle/defence/defences.h"
#include "defence_fixture.h"

namespace qel::defence_tests {
namespace {

class DefenceConversion : public DefenceTest {
protected:
    bool Nullifies(Unit& attacker, Unit& defender, int& dmg, int w = Missile) {
        Unit* target = &defender;
        bool pierced = false;
        return CheckDefenseFeature(attacker, w, target, defender.X, defender.Y, {}, {}, dmg, msg, false, pierced);
    }
    Text msg;
};

TEST_F(DefenceConversion, EveryConversionTurnsItsShareIntoEnergy) {
    Unit& attacker = Attacker();
    // Each matching conversion adds damage × level / 100 in EN: 1000 gives 30 at level 3 and 20 at
    // level 2, while the level 9 one asks for a beam. The damage itself is untouched. Starting
    // from 10 EN leaves room for the gain.
    Unit& defender = Make({.features = u"変換Lv3=変換 全 0, 変換Lv2=変換 実 0, 変換Lv9=変換 Ｂ 0"});
    defender.SetEN(10);
    int dmg = 1000;
    EXPECT_FALSE(Nullifies(attacker, defender, dmg));
    EXPECT_EQ(dmg, 1000);
    EXPECT_EQ(defender.EN(), 10 + 30 + 20);
}

TEST_F(DefenceConversion, BeamAbsorptionHealsByTheBeamsDamage) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"ビーム吸収"});
    defender.SetHP(1000);
    int dmg = 800;
    // The missile is no beam, so it passes and leaves the 800 in place for the beam shot that
    // follows.
    EXPECT_FALSE(Nullifies(attacker, defender, dmg));
    EXPECT_TRUE(Nullifies(attacker, defender, dmg, BeamGun));
    EXPECT_EQ(defender.HP(), 1800);
}

TEST_F(DefenceConversion, APhysicalShieldTakesAFixedAmountAndWearsDown) {
    Unit& attacker = Attacker();
    // A plain hit that gets through wears the shield by 1 and a breaking weapon by 2. Together
    // that makes 3, the shield's level, and the third hit finds no shield left.
    Unit& defender = Make({.features = u"盾Lv3=盾", .skills = u"Ｓ防御Lv2, 1"});
    int dmg = 1000;
    EXPECT_FALSE(Nullifies(attacker, defender, dmg));
    EXPECT_EQ(dmg, 400) << "(2 + 4) × 100 off";
    EXPECT_EQ(Narration().back(), Concat(defender.Nickname(), u"は[盾]を使ってダメージを軽減させた。"));
    dmg = 1000;
    EXPECT_FALSE(Nullifies(attacker, defender, dmg, BreakerGun));
    EXPECT_EQ(dmg, 700) << "a breaking weapon loses only half as much";
    EXPECT_EQ(defender.ConditionLevel(u"盾ダメージ"), 3);

    dmg = 1000;
    EXPECT_FALSE(Nullifies(attacker, defender, dmg));
    EXPECT_EQ(dmg, 1000) << "worn out";
}

TEST_F(DefenceConversion, AHitTheShieldStopsWhollyDoesNotWearIt) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"盾Lv1=盾", .skills = u"Ｓ防御Lv2, 1"});
    for (int hit = 1; hit <= 3; ++hit) {
        // Skill level 2 takes off (2 + 4) × 100 = 600, exactly this hit. Nothing gets through, so
        // even a level 1 shield survives three of them.
        int dmg = 600;
        EXPECT_TRUE(Nullifies(attacker, defender, dmg)) << hit;
        EXPECT_EQ(dmg, 0);
    }
    EXPECT_FALSE(defender.IsConditionSatisfied(u"盾ダメージ"));
    EXPECT_EQ(Narration().back(), Concat(defender.Nickname(), u"は[盾]を使って攻撃を防いだ。"));
    int dmg = 600;
    EXPECT_TRUE(Nullifies(attacker, defender, dmg, PiercingGun)) << "no attribute of defences turns a shield aside";
    // The assignment yields dmg itself, so it resets the value and still binds to the reference
    // parameter. The spirit weapon is the one that passes the shield.
    EXPECT_FALSE(Nullifies(attacker, defender, dmg = 600, SpiritShot));
}

TEST_F(DefenceConversion, AGrantedShieldCountsItsHitsDown) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"盾Lv1=盾", .skills = u"Ｓ防御Lv2, 1"});
    // Wear of 1 already equals the shield's level. The granted shield works on its own count: the
    // breaking weapon takes it from 3 to 1, the missile uses up the rest, and the older wear stays
    // at 1.
    defender.AddCondition(u"盾ダメージ", -1, 1);
    defender.AddCondition(u"盾付加", 3, 3);
    int dmg = 1000;
    EXPECT_FALSE(Nullifies(attacker, defender, dmg, BreakerGun));
    EXPECT_EQ(defender.ConditionLevel(u"盾付加"), 1);
    EXPECT_FALSE(Nullifies(attacker, defender, dmg = 1000));
    EXPECT_FALSE(defender.IsConditionSatisfied(u"盾付加"));
    EXPECT_EQ(defender.ConditionLevel(u"盾ダメージ"), 1);
}

TEST_F(DefenceConversion, FusionTakesInAllButMelee) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"融合Lv16"});
    defender.SetHP(1000);
    int dmg = 500;
    // Level 16 makes every throw succeed, so it is the melee attribute alone that keeps these
    // three from being taken in.
    EXPECT_FALSE(Nullifies(attacker, defender, dmg, Sabre));
    EXPECT_FALSE(Nullifies(attacker, defender, dmg, Ram));
    EXPECT_FALSE(Nullifies(attacker, defender, dmg, Grapple));
    EXPECT_EQ(DiceThrown(), (std::vector<int>{16, 16, 16})) << "the die is thrown for melee too";
    EXPECT_TRUE(Nullifies(attacker, defender, dmg, Missile));
    EXPECT_EQ(defender.HP(), 1500);
    EXPECT_EQ(Narration().back(), Concat(defender.Nickname(), u"は[ミサイル]を取り込んだ。"));
    EXPECT_TRUE(Nullifies(attacker, defender, dmg, BeamGun));
    EXPECT_EQ(Narration().back(), Concat(defender.Nickname(), u"は[ビーム砲]の攻撃を吸収した。"));

    // At level 4 the die must show 4 or less out of 16.
    Unit& weak = Make({.features = u"融合Lv4", .x = 8});
    Roll({5});
    EXPECT_FALSE(Nullifies(attacker, weak, dmg));
    Roll({4});
    EXPECT_TRUE(Nullifies(attacker, weak, dmg));
}

}  // namespace
}  // namespace qel::defence_tests
