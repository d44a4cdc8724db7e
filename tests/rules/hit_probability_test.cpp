// The hit rate: statistics, terrain, distance, counter-measures, conditions and special powers.
#include "rules/hit_probability.h"

#include "rules_fixture.h"
#include "units/pilot.h"

namespace qel::rules_tests {
namespace {

// The base class resets the world before the two members are made, and both start at (5, 5) on the
// allied side. The constructor then sets them one square apart and on opposite sides, which the
// side-dependent rules below rely on.
class Hit : public RulesTest {
protected:
    Hit() {
        Place(attacker, 5, 5);
        Place(target, 5, 6);
        attacker.SetParty(Side::Enemy);
    }

    // 100 + 100 + 60 + 0 + 100 against 100 + 100 + 60, on open ground, size M: 100.
    Unit& attacker = Make(u"標準機");
    Unit& target = Make(u"標準機");
};

TEST_F(Hit, StatisticsMobilityAndPrecisionGiveTheBaseRate) {
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 100);
    // The statistics enter one for one: 100 + 50 for the attacker's hit − 200 for the target's
    // dodge is −50, and a negative rate comes out as 0.
    attacker.MainPilot()->Hit = 150;
    target.MainPilot()->Dodge = 300;
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 0);
}

TEST_F(Hit, SpecialPowersDecideFirstUnlessThePilotCannotForeseeThem) {
    target.MakeSpecialPowerInEffect(u"見切り");
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 0);
    // Guards the precondition of the next check. With false as the last argument, a pilot below
    // 160 estimates the rate without the powers in effect, so the evasion is missed here and the
    // attacker's aiming bonus below.
    ASSERT_LT(attacker.MainPilot()->TacticalTechnique(), 160);
    EXPECT_EQ(HitProbability(attacker, Rifle, target, false), 100);
    attacker.MakeSpecialPowerInEffect(u"照準");
    EXPECT_EQ(HitProbability(attacker, Rifle, target, false), 100);
    // A defenceless target is hit at 100, dodging or not.
    target.MakeSpecialPowerInEffect(u"捨て身");
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 100);
}

TEST_F(Hit, AimingAddsTenALevelInBattleOnly) {
    attacker.MakeSpecialPowerInEffect(u"照準");
    // The power's effect has level 2, so 100 + 20. The mobility loss then takes 15 off, and with
    // false the estimate leaves both out.
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 120);
    attacker.AddCondition(u"運動性ＤＯＷＮ", 1);
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 105);
    EXPECT_EQ(HitProbability(attacker, Rifle, target, false), 100);
}

TEST_F(Hit, AHelplessTargetIsSurelyHitWhateverTheFinalFormula) {
    LoadFormulas(u"最終命中率\n最終値 + 5\n");
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 105);
    // The sleeping target skips the formula altogether: had the + 5 still been applied, the result
    // would differ from kSureHit.
    target.AddCondition(u"睡眠", 1);
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), kSureHit);
}

TEST_F(Hit, ConditionsHalveAndRaiseTheRateStepByStep) {
    attacker.AddCondition(u"撹乱", 1);
    attacker.AddCondition(u"恐怖", 1);
    attacker.AddCondition(u"盲目", 1);
    // 100 ÷ 2 ÷ 2 ÷ 2, each dropping its fraction.
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 12);
    // The raise works on the rate already halved: 12 and half of it again make 18.
    target.AddCondition(u"消耗", 1);
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 18);
}

TEST_F(Hit, DistanceCountsUnderItsOption) {
    // Four squares from the attacker, the rifle's full range. The sabre below reaches 1 square and
    // still gets a rate, because the hit rate does not check the range.
    Place(target, 5, 9);
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 100);
    DefineOption(u"距離修正");
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 90);
    // A blow is no shot: distance never counts for it.
    EXPECT_EQ(HitProbability(attacker, Sabre, target, true), 100);
    // Both options are now defined, and this one cancels the loss of 10 that the other brought.
    DefineOption(u"大型マップ");
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 100);
}

// The first jammer is allied like the target, two squares from it, and of level 2: 2 × 5 takes 10
// off. An equal jammer on the attacker's side brings the rate back to 100 and not above it.
TEST_F(Hit, CounterMeasuresOfTheTargetsSideCostFivePercentALevel) {
    Unit& jammer = Make(u"妨害機");
    Place(jammer, 6, 7);
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 90);
    // The attacker's own only cancel the target's.
    Unit& ownJammer = Make(u"妨害機");
    ownJammer.SetParty(Side::Enemy);
    Place(ownJammer, 4, 6);
    EXPECT_EQ(HitProbability(attacker, Rifle, target, true), 100);
}

// The attacker's definition has no air rank, so against a flying target its blow depends on the
// weapon's leap level alone.
TEST_F(Hit, AGroundUnitLeapsAtTheAirWithWhatItsAirRankAllows) {
    Unit& grounded = Make(u"陸戦機");
    grounded.SetParty(Side::Enemy);
    Place(grounded, 4, 6);
    target.Area = Area::Air;
    // No air rank: (0 + 6) ÷ 10; a leap of level 2: (2 + 6) ÷ 10.
    EXPECT_EQ(HitProbability(grounded, Sabre, target, true), 60);
    EXPECT_EQ(HitProbability(grounded, JumpSlash, target, true), 80);
}

}  // namespace
}  // namespace qel::rules_tests
