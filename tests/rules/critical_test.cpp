// Critical rates of normal weapons and the rates of special effects.
#include "rules/critical.h"

#include "rules_fixture.h"
#include "units/pilot.h"

namespace qel::rules_tests {
namespace {

// Attacker and target share one definition and pilot, so their techniques of 100 cancel out and a
// rate other than the minimum comes from what a test changes.
class Critical : public RulesTest {
protected:
    // Members are initialised before this body runs, so the attacker already exists here.
    Critical() { attacker.SetParty(Side::Enemy); }

    Unit& attacker = Make(u"標準機");
    Unit& target = Make(u"標準機");
};

// The rate is the difference of the techniques: 100 − 100 is raised to 1, and 300 − 100 is cut to
// 100.
TEST_F(Critical, TheRateOfANormalWeaponStaysWithinOneAndAHundred) {
    EXPECT_EQ(CriticalProbability(attacker, Rifle, target), 1);
    attacker.MainPilot()->Technique = 300;
    EXPECT_EQ(CriticalProbability(attacker, Rifle, target), 100);
    attacker.MainPilot()->Technique = 114;
    // 14, halved for a guarding target.
    EXPECT_EQ(CriticalProbability(attacker, Rifle, target), 14);
    EXPECT_EQ(CriticalProbability(attacker, Rifle, target, u"防御"), 7);
    // A sleeping target adds 10 to the 14.
    target.AddCondition(u"睡眠", 1);
    EXPECT_EQ(CriticalProbability(attacker, Rifle, target), 24);
}

TEST_F(Critical, ASpiritOfDamageCancelsCriticalsUnderItsOption) {
    attacker.MainPilot()->Technique = 150;
    attacker.MakeSpecialPowerInEffect(u"熱血");
    EXPECT_EQ(CriticalProbability(attacker, Rifle, target), 50);
    DefineOption(u"精神コマンド使用時クリティカル無効");
    // The option gives a true 0, below the minimum of 1 that otherwise holds.
    EXPECT_EQ(CriticalProbability(attacker, Rifle, target), 0);
}

TEST_F(Critical, EffectsCountHalfTheTechniquesAndFindMinorEnemiesEasy) {
    // 0 + 100 ÷ 2 against 100 ÷ 2 − 30 for a generic pilot.
    EXPECT_EQ(CriticalProbability(attacker, SleepShot, target), 30);
    EXPECT_EQ(CriticalProbability(attacker, SleepShot, target, u"防御"), 15);
    // The formula receives the finished rate as 最終値, so 30 becomes 60.
    LoadFormulas(u"最終特殊効果発生率\n最終値 * 2\n");
    EXPECT_EQ(CriticalProbability(attacker, SleepShot, target), 60);
}

TEST_F(Critical, FormulaResultsAreHeldToSixteenBits) {
    // Both sides reach the 16-bit edge, so nothing is left of their difference.
    LoadFormulas(u"クリティカル攻撃補正\n100000\n\nクリティカル防御補正\n99950\n");
    // Each side is cut to 32767 before subtracting. Without that, the difference would be 50.
    EXPECT_EQ(CriticalProbability(attacker, Rifle, target), 1);
    LoadFormulas(u"特殊効果攻撃補正\n100000\n\n特殊効果防御補正\n99950\n");
    EXPECT_EQ(CriticalProbability(attacker, SleepShot, target), 1);
    LoadFormulas(u"クリティカル発生率\n攻撃側補正 - 32700\n\nクリティカル攻撃補正\n40000\n");
    // 40000 is cut to 32767, and 32767 − 32700 leaves 67.
    EXPECT_EQ(CriticalProbability(attacker, Rifle, target), 67);
}

// The target's lists build up through the test, so the order of the steps matters.
TEST_F(Critical, SealedLevelledAndWeaknessEffects) {
    EXPECT_EQ(CriticalProbability(attacker, SealedShot, target), 0);
    target.strWeakness = u"眠";
    // The weakness opens the sealed effect and adds 10 to the usual 30.
    EXPECT_EQ(CriticalProbability(attacker, SealedShot, target), 40);
    target.strWeakness.clear();

    // Level 30 is the last one the effect reaches; at 31 it fails outright.
    target.MainPilot()->SetLevelRaw(31);
    EXPECT_EQ(CriticalProbability(attacker, LevelShot, target), 0);
    target.MainPilot()->SetLevelRaw(30);
    EXPECT_EQ(CriticalProbability(attacker, LevelShot, target), 30);

    target.strWeakness = u"火";
    EXPECT_EQ(CriticalProbability(attacker, FireShot, target), 40);
    // A weakness to 火 does nothing for a weapon without it.
    EXPECT_EQ(CriticalProbability(attacker, SleepShot, target), 30);
    target.strResist = u"眠";
    EXPECT_EQ(CriticalProbability(attacker, SleepShot, target), 15);
    // Immunity overrides the resistance still set, which had halved 30 to 15.
    target.strImmune = u"眠";
    EXPECT_EQ(CriticalProbability(attacker, SleepShot, target), 0);
}

}  // namespace
}  // namespace qel::rules_tests
