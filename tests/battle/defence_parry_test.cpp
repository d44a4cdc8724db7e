/*
 * Drives CheckParryFeature through the ways a defender can stop a blow outright: interception,
 * blocks, counter-techniques, weapon parries and reflections. Stops wraps the call, Roll fixes the
 * faces where the chance is not certain, and the tests then read the dice log, the narration, the
 * ammunition and the EN to see how far the check got. The dice log grows through a whole test, so
 * later checks look at its last entry, its size or a running count. Features and skills are set to
 * certain chances where something other than luck is being tested.
 */
#include <algorithm>

#include "battle/defence/defences.h"
#include "defence_fixture.h"

namespace qel::defence_tests {
namespace {

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kInterceptors =
    u"機銃, 300, 1, 2, +0, 9, -, -, AAAA, +0, 実Ｐ\n"
    u"レーザー, 300, 1, 2, +0, -, 6, -, AAAA, +0, Ｐ\n"
    u"バルカン, 300, 1, 2, +0, 20, -, -, AAAA, +0, 実Ｐ\n";
constexpr TextView kSwords = u"サーベル, 2000, 1, 1, +0, -, -, -, AAAA, +0, 武\n";

class DefenceParry : public DefenceTest {
protected:
    /// Any narration so far reads so.
    static bool WasSaid(const Text& text) {
        // One local vector supplies both iterators, so they belong to the same container.
        const std::vector<Text> said = Narration();
        return std::find(said.begin(), said.end(), text) != said.end();
    }
    bool Stops(Unit& attacker, Unit& defender, int w, int dmg = 1000, TextView attackMode = {}, TextView defMode = {}) {
        Unit* target = &defender;
        return CheckParryFeature(attacker, w, target, defender.X, defender.Y, attackMode, defMode, dmg, msg, false);
    }
    Text msg;
};

TEST_F(DefenceParry, InterceptionShootsDownSolidWeaponsOnly) {
    Unit& attacker = Attacker();
    // Level 16 against a die of sixteen succeeds on any face, so no roll has to be fixed.
    Unit& defender = Make({.skills = u"迎撃Lv16, 1", .weapons = kInterceptors});
    EXPECT_FALSE(Stops(attacker, defender, BeamGun));
    EXPECT_TRUE(DiceThrown().empty()) << "a beam is not even considered";

    EXPECT_TRUE(Stops(attacker, defender, Missile));
    EXPECT_EQ(DiceThrown(), std::vector<int>{16});
    // The third interceptor is taken because of its 20 rounds; the next test shows that 9 rounds
    // or a cost of 6 EN rule out the other two.
    EXPECT_EQ(Narration().back(), Concat(defender.Nickname(), u"は[バルカン]で[ミサイル]を阻止した。"));
    EXPECT_EQ(defender.Bullet(3), 19) << "the interceptor spends its round";
}

TEST_F(DefenceParry, InterceptionNeedsAWeaponEvenUnderSpecialDefence) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.skills = u"迎撃Lv16, 1",
                           .weapons = u"機銃, 300, 1, 2, +0, 9, -, -, AAAA, +0, 実Ｐ\n"
                                      u"レーザー, 300, 1, 2, +0, -, 6, -, AAAA, +0, Ｐ\n"});
    // This power makes a block's chance certain, as the last test shows, but it does not stand in
    // for a usable weapon.
    GiveSpecialPower(defender, u"特殊防御");
    EXPECT_FALSE(Stops(attacker, defender, Missile)) << "9 rounds or 6 EN are too little to spare";
    EXPECT_EQ(DiceThrown(), std::vector<int>{16}) << "the die is thrown all the same";

    Unit& missing = Make({.features = u"迎撃武器=無い銃", .skills = u"迎撃Lv16, 1", .weapons = kInterceptors});
    EXPECT_FALSE(Stops(attacker, missing, Missile)) << "a named weapon the unit lacks rules it out";

    // Naming the weapon lifts the reserve rule: the same gun with 9 rounds was refused above, and
    // here it fires and drops to 8.
    Unit& named = Make({.features = u"迎撃武器=機銃", .skills = u"迎撃Lv16, 1", .weapons = kInterceptors});
    EXPECT_TRUE(Stops(attacker, named, Missile));
    EXPECT_EQ(named.Bullet(1), 8);
}

TEST_F(DefenceParry, AnInterceptedLastingWeaponLosesARoundAndStopsTheMapAttack) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.skills = u"迎撃Lv16, 1", .weapons = kInterceptors});
    // The attacker pays as well: besides returning true, the check changes the attacker's own
    // ammunition and sets a flag on it.
    EXPECT_TRUE(Stops(attacker, defender, LastingShot));
    EXPECT_EQ(attacker.Bullet(LastingShot), 3);
    EXPECT_TRUE(attacker.IsMapAttackStopped);
}

TEST_F(DefenceParry, ABlockTakesHitsUpToItsLevel) {
    Unit& attacker = Attacker();
    // The figures after the kind are the chance and the EN cost. At 500 a level, level 3 holds
    // exactly 1500, so 1501 fails and 1500 costs 10 of the 100 EN.
    Unit& block = Make({.features = u"阻止Lv3=阻止 全 100 10 0"});
    EXPECT_FALSE(Stops(attacker, block, BeamGun, 1501));
    EXPECT_EQ(block.EN(), 100) << "nothing is spent on a failed block";
    EXPECT_TRUE(Stops(attacker, block, BeamGun, 1500));
    EXPECT_EQ(block.EN(), 90);
    EXPECT_EQ(Narration().back(), Concat(block.Nickname(), u"は[阻止]で[ビーム砲]を防いだ。"));

    Unit& unlimited = Make({.features = u"阻止=阻止 全 100 0 0"});
    // At 500 a level this hit would need 2000 levels; a block without a level still holds.
    EXPECT_TRUE(Stops(attacker, unlimited, BeamGun, 999999));

    Unit& twice = Make({.features = u"阻止=阻止 Ｂ 100 0 0, 阻止=阻止 全 50 0 0"});
    // The face 51 is just over the second block's chance of 50.
    Roll({51});
    EXPECT_FALSE(Stops(attacker, twice, Missile)) << "the first does not cover solid weapons, the second fails";
    // Two dice for the two hits on the first block, one for the unlimited block and two for this
    // unit. The die comes before the tests of damage and kind, so blocks that could not have
    // worked are counted too.
    EXPECT_EQ(std::count(DiceThrown().begin(), DiceThrown().end(), 100), 5) << "one die for every block tried";
}

TEST_F(DefenceParry, ACounterTechniqueNeedsItsWeaponAndNeverAnswersACounterOrReflection) {
    Unit& attacker = Attacker();
    Unit& counter = Make({.features = u"当て身技=当て身技 サーベル 全 100 0 0", .weapons = kSwords});
    EXPECT_TRUE(Stops(attacker, counter, BeamGun));
    // The counter-technique's own strike follows its narration.
    EXPECT_TRUE(WasSaid(Concat(counter.Nickname(), u"は[当て身技]で[ビーム砲]を受け止めた。")));
    // The attack mode says that the blow is itself an answer. If it could be countered, two units
    // with this technique could keep answering each other.
    EXPECT_FALSE(Stops(attacker, counter, BeamGun, 1000, u"反射"));
    EXPECT_FALSE(Stops(attacker, counter, BeamGun, 1000, u"当て身技"));
    EXPECT_FALSE(Stops(attacker, counter, MapGun)) << "no counter to a map weapon";

    // The second word names the weapon that strikes back; this unit carries only サーベル, not 剣.
    Unit& unarmed = Make({.features = u"当て身技=当て身技 剣 全 100 0 0", .weapons = kSwords});
    EXPECT_FALSE(Stops(attacker, unarmed, BeamGun));
    EXPECT_EQ(DiceThrown().back(), 100) << "the die is thrown though the weapon is missing";
}

TEST_F(DefenceParry, AParryWeighsTheSkillAgainstTheKindOfWeapon) {
    Unit& attacker = Attacker();
    Unit& parrier = Make({.skills = u"切り払いLv2, 1", .weapons = kSwords});
    struct Case {
        int w;
        int face;
        bool stopped;
        TextView ending;
    };
    // The level counts double: level 2 parries on a face of 4 and fails on 5. The kind of weapon
    // changes the closing words, not this threshold.
    const Case cases[] = {
        {Missile, 4, true, u"]を叩き落とした。"}, {Missile, 5, false, {}}, {Ram, 4, true, u"]を受け流した。"},
        {Sabre, 4, true, u"]を受けとめた。"},     {Sabre, 5, false, {}},
    };
    for (const Case& c : cases) {
        Roll({c.face});
        EXPECT_EQ(Stops(attacker, parrier, c.w), c.stopped) << c.w << " " << c.face;
        if (c.stopped) {
            EXPECT_EQ(Narration().back(),
                      Concat(parrier.Nickname(), u"は[サーベル]で[", attacker.WeaponNickname(c.w), c.ending));
        }
    }
    // The cases above have already filled the log, so its size is compared instead of asking for
    // an empty log.
    const std::size_t thrown = DiceThrown().size();
    EXPECT_FALSE(Stops(attacker, parrier, Grapple));
    EXPECT_FALSE(Stops(attacker, parrier, BeamGun));
    EXPECT_EQ(DiceThrown().size(), thrown) << "a grapple and a beam are never parried";
}

TEST_F(DefenceParry, SharperSensesOfTheAttackerMakeAGuidedWeaponHarderToParry) {
    Unit& attacker = Attacker({.skills = u"超感覚Lv3, 1", .x = 5, .y = 3, .side = Side::Enemy});
    Unit& parrier = Make({.skills = u"切り払いLv2, 1", .weapons = kSwords});
    Roll({2});
    EXPECT_FALSE(Stops(attacker, parrier, FunnelShot)) << "4 less 3 leaves 1 in 32";
    Roll({1});
    EXPECT_TRUE(Stops(attacker, parrier, FunnelShot));

    // If the gap of 6 levels were added, the threshold would rise from 4 to 10 and a 5 would
    // succeed. It fails, so the difference only ever counts against the parrier.
    Unit& seer = Make({.skills = u"切り払いLv2, 1, 超感覚Lv9, 1", .weapons = kSwords, .x = 8});
    Roll({5});
    EXPECT_FALSE(Stops(attacker, seer, FunnelShot)) << "keener senses than the attacker's give no bonus";
}

TEST_F(DefenceParry, AReflectionComesBackAtHalfTheChance) {
    Unit& attacker = Attacker();
    Unit& mirror = Make({.features = u"反射Lv2=反射 全 60 0 0"});
    Roll({60});
    EXPECT_TRUE(Stops(attacker, mirror, BeamGun));
    // The reflected strike follows the narration.
    EXPECT_TRUE(WasSaid(Concat(mirror.Nickname(), u"は[ビーム砲]を弾き返した。")));
    // Against a blow that was itself reflected, the chance of 60 becomes 30: 31 fails and 30
    // succeeds.
    Roll({31});
    EXPECT_FALSE(Stops(attacker, mirror, BeamGun, 1000, u"反射"));
    Roll({30});
    EXPECT_TRUE(Stops(attacker, mirror, BeamGun, 1000, u"反射"));
    EXPECT_FALSE(Stops(attacker, mirror, BeamGun, 1001)) << "level 2 takes hits up to 1000";
    EXPECT_FALSE(Stops(attacker, mirror, BeamGun, 1000, u"当て身技"));
}

TEST_F(DefenceParry, SpecialPowersGovernEveryParry) {
    Unit& attacker = Attacker();
    // Interception, block and reflection would each be certain here, so the refusal and the empty
    // dice log come from 必中 alone.
    Unit& defender = Make({.features = u"阻止=阻止 全 100 0 0, 反射=反射 全 100 0 0",
                           .skills = u"迎撃Lv16, 1",
                           .weapons = kInterceptors});
    GiveSpecialPower(attacker, u"必中");
    EXPECT_FALSE(Stops(attacker, defender, Missile));
    EXPECT_TRUE(DiceThrown().empty());

    // A fresh attacker keeps the effect of 貫通 apart from the 必中 given above.
    Unit& piercer = Attacker({.x = 2, .y = 2, .side = Side::Enemy});
    GiveSpecialPower(piercer, u"貫通");
    Unit& blocker = Make({.features = u"阻止=阻止 全 100 0 0, 反射=反射 全 100 0 0", .x = 2, .y = 4});
    EXPECT_FALSE(Stops(piercer, blocker, BeamGun)) << "no block or reflection against what goes through defences";

    Unit& guarded = Make({.features = u"阻止=阻止 全 0 0 0", .x = 8, .y = 8});
    // The attacker was given 必中 above, which ruled out every parry; special defence on the target
    // prevails over it and also lifts a chance of 0 to a certainty.
    GiveSpecialPower(guarded, u"特殊防御");
    EXPECT_TRUE(Stops(attacker, guarded, BeamGun)) << "special defence makes the chance certain";
}

}  // namespace
}  // namespace qel::defence_tests
