/*
 * Checks decoys and shields, two defences whose state is read back from the unit or from output
 * flags. CheckDummyFeature keeps its count in conditions on the defender, so repeated calls use
 * decoys up one after another. CheckShieldFeature first rules out cases in which no shield can be
 * raised and then throws a die of sixteen against the skill Ｓ防御, with a bonus that depends on the
 * shield. Shields turns its flags into a single answer.
 */
#include "battle/defence/defences.h"
#include "defence_fixture.h"

namespace qel::defence_tests {
namespace {

class DefenceShield : public DefenceTest {
protected:
    bool Decoys(Unit& attacker, Unit& defender) { return CheckDummyFeature(attacker, Missile, defender, false); }
    bool Shields(Unit& attacker, Unit& defender, int w = Missile, int dmg = 1000) {
        // The check answers through these flags; `used` is the result, and `said` is dropped.
        bool used = false;
        bool said = false;
        CheckShieldFeature(attacker, w, defender, dmg, false, used, said);
        return used;
    }
};

TEST_F(DefenceShield, AGrantedDecoyIsUsedFirstAndCountsItsHitsDown) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"ダミーLv1=人形"});
    // Two granted decoys and the unit's own one make three dodged hits; the fourth finds nothing
    // left.
    defender.AddCondition(u"ダミー付加", 2, 2);
    EXPECT_TRUE(Decoys(attacker, defender));
    // This level counts what is left and goes down, while ダミー破壊 counts what is spent and goes up
    // to the level of the feature.
    EXPECT_EQ(defender.ConditionLevel(u"ダミー付加"), 1);
    EXPECT_TRUE(Decoys(attacker, defender));
    EXPECT_FALSE(defender.IsConditionSatisfied(u"ダミー付加"));
    EXPECT_FALSE(defender.IsConditionSatisfied(u"ダミー破壊")) << "the unit's own decoy is still unspent";
    EXPECT_TRUE(Decoys(attacker, defender));
    EXPECT_FALSE(Decoys(attacker, defender));
    EXPECT_EQ(Narration().back(), Concat(defender.Nickname(), u"は[人形]を身代わりにして攻撃をかわした。"));
}

TEST_F(DefenceShield, TheUnitsOwnDecoysDoNotComeBack) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"ダミーLv3"});
    for (int hit = 1; hit <= 3; ++hit) EXPECT_TRUE(Decoys(attacker, defender)) << hit;
    EXPECT_FALSE(Decoys(attacker, defender));
    EXPECT_EQ(defender.ConditionLevel(u"ダミー破壊"), 3);
    // A lifetime of -1 does not run out, so the spent decoys stay spent.
    EXPECT_EQ(defender.ConditionLifetime(u"ダミー破壊"), -1);
    EXPECT_EQ(Narration().front(), Concat(defender.Nickname(), u"は[ダミー]を身代わりにして攻撃をかわした。"));
    EXPECT_FALSE(Decoys(attacker, Make({.x = 8})));
}

TEST_F(DefenceShield, TheShieldIsTheFirstTheDefenderHasAgainstItsSkill) {
    Unit& attacker = Attacker();
    // Listed order decides, not strength. The large shield would add 1 and make a 5 succeed, as it
    // does for the next unit.
    Unit& both = Make({.features = u"シールド, 大型シールド", .skills = u"Ｓ防御Lv4, 1"});
    Roll({5});
    EXPECT_FALSE(Shields(attacker, both)) << "the plain shield gives no bonus";
    Roll({4});
    EXPECT_TRUE(Shields(attacker, both));

    Unit& energy = Make({.features = u"エネルギーシールド, 大型シールド", .skills = u"Ｓ防御Lv4, 1"});
    // At 5 EN the energy shield is passed over; at 6 it is raised without a bonus, and the same
    // face of 5 fails.
    energy.SetEN(5);
    Roll({5});
    EXPECT_TRUE(Shields(attacker, energy)) << "at 5 EN the large shield is raised instead";
    energy.SetEN(6);
    Roll({5});
    EXPECT_FALSE(Shields(attacker, energy));
    Roll({5});
    EXPECT_TRUE(Shields(attacker, energy, PiercingGun));

    Unit& active = Make({.features = u"アクティブシールド", .skills = u"Ｓ防御Lv4, 1"});
    // An active shield adds 2, so level 4 succeeds up to 6.
    Roll({6});
    EXPECT_TRUE(Shields(attacker, active));
    EXPECT_EQ(DiceThrown(), (std::vector<int>{16, 16, 16, 16, 16, 16}));
}

TEST_F(DefenceShield, NoShieldForTheHelplessTheUnskilledOrWhatGoesAroundIt) {
    Unit& attacker = Attacker();
    Unit& unskilled = Make({.features = u"シールド"});
    EXPECT_FALSE(Shields(attacker, unskilled));
    for (const TextView condition : {u"睡眠", u"麻痺", u"石化", u"凍結", u"行動不能"}) {
        // Level 16 would succeed on any face, so a refusal can only come from the condition.
        Unit& helpless = Make({.features = u"シールド", .skills = u"Ｓ防御Lv16, 1"});
        helpless.AddCondition(Symbol{condition}, 1);
        EXPECT_FALSE(Shields(attacker, helpless)) << ToUtf8(condition);
    }
    Unit& defender = Make({.features = u"シールド", .skills = u"Ｓ防御Lv16, 1"});
    EXPECT_FALSE(Shields(attacker, defender, SpiritShot));
    EXPECT_FALSE(Shields(attacker, defender, Missile, 0));
    GiveSpecialPower(attacker, u"盾破り");
    EXPECT_FALSE(Shields(attacker, defender));
    // Every refusal so far was decided before the die.
    EXPECT_TRUE(DiceThrown().empty());
    Unit& defenceless = Make({.features = u"シールド", .skills = u"Ｓ防御Lv16, 1"});
    GiveSpecialPower(defenceless, u"捨て身");
    // The first attacker has 盾破り by now, which would hide the effect of 捨て身, so another one
    // strikes.
    EXPECT_FALSE(Shields(Attacker({.x = 1, .y = 1, .side = Side::Enemy}), defenceless));
}

}  // namespace
}  // namespace qel::defence_tests
