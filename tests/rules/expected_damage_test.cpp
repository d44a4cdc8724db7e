// Expected damage: what passes the target's barriers, fields and protections.
#include "rules/expected_damage.h"

#include "rules_fixture.h"
#include "units/pilot.h"

namespace qel::rules_tests {
namespace {

class Expected : public RulesTest {
protected:
    Expected() {
        attacker.SetParty(Side::Enemy);
        Place(attacker, 5, 5);
    }

    Unit& Target(TextView name) {
        Unit& target = Make(name);
        Place(target, 5, 6);
        return target;
    }

    Unit& attacker = Make(u"標準機");
};

TEST_F(Expected, ABarrierStopsWhatItsLevelHoldsAndNothingMore) {
    Unit& target = Target(u"障壁機");
    // A fixed 2000 is stopped: the answer is the weapon's number.
    EXPECT_EQ(ExpDamage(attacker, FixedGun, target, true), FixedGun);
    LoadFormulas(u"最終ダメージ\n最終値 + 1\n");
    EXPECT_EQ(ExpDamage(attacker, FixedGun, target, true), 2001);
    // Without its EN the barrier cannot be raised.
    LoadFormulas(u"最終ダメージ\n最終値\n");
    target.SetEN(9);
    EXPECT_EQ(ExpDamage(attacker, FixedGun, target, true), 2000);
}

TEST_F(Expected, FieldsSubtractAndProtectionsScale) {
    // Plain damage 1200: a field of level 1 takes 500, a protection of level 3 keeps 70 %.
    EXPECT_EQ(ExpDamage(attacker, Rifle, Target(u"力場機"), true), 700);
    EXPECT_EQ(ExpDamage(attacker, Rifle, Target(u"防護機"), true), 840);
    EXPECT_EQ(ExpDamage(attacker, Rifle, Target(u"標準機"), true, 1.5), 1800);
}

TEST_F(Expected, AProtectionsSkillBonusIsAShareOfTheDamage) {
    // The pilot's 覚悟 at level 1 adds 5 % to the 30 % of the protection: 1200 keeps 65 %.
    Unit& target = Make(u"心眼防護機", u"カク(ザコ)");
    Place(target, 5, 6);
    EXPECT_EQ(ExpDamage(attacker, Rifle, target, true), 780);
}

TEST_F(Expected, TheMarkerAgainstBarrierBreakingIsNoSkill) {
    // The marker neither replaces the bonus of 覚悟 nor, under 能力必要, switches the protection off.
    for (const TextView name : {u"堅固防護機", u"要能力防護機"}) {
        Unit& target = Make(name, u"カク(ザコ)");
        Place(target, 5, 6);
        EXPECT_EQ(ExpDamage(attacker, Rifle, target, true), 780) << ToUtf8(name);
        target.AddCondition(u"バリア無効化", 1);
        EXPECT_EQ(ExpDamage(attacker, Rifle, target, true), 780) << ToUtf8(name);
    }
}

TEST_F(Expected, ALowTacticsEstimateSeesNoDefences) {
    Unit& target = Target(u"障壁機");
    ASSERT_LT(attacker.MainPilot()->TacticalTechnique(), 150);
    EXPECT_EQ(ExpDamage(attacker, FixedGun, target, false), 2000);
}

TEST_F(Expected, AHarmlessHitIsStillAPossibleOne) {
    Unit& target = Target(u"標準機");
    target.strImmune = u"射";
    EXPECT_EQ(ExpDamage(attacker, Rifle, target, true), 0);
    target.strImmune.clear();
    LoadFormulas(u"最終ダメージ\n0\n");
    DefineOption(u"ダメージ下限解除");
    EXPECT_EQ(ExpDamage(attacker, Rifle, target, true), Rifle);
}

}  // namespace
}  // namespace qel::rules_tests
