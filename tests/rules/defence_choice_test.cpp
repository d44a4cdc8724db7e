// How a defender that does not choose for itself meets an attack. The attacker's 重砲 deals 2500
// against the defender's 2000 HP: a blow that destroys, but not when halved.
#include "rules/defence_choice.h"

#include "choice_fixture.h"
#include "data/battle_config.h"
#include "units/pilot.h"

namespace qel::rules_tests {
namespace {

using COM::CanCounterAttack;
using COM::SelectDefense;

enum ChoiceWeapon { LightGun = 1, HeavyGun, KillGun, FirstGun, LateGun, MapGun };

class DefenceChoiceTest : public ChoiceTest {
protected:
    DefenceChoiceTest() {
        defender.SetHP(2000);
        // No counters left, so that only a weapon's own first strike counts.
        defender.UsedCounterAttack = 99;
    }

    Unit& attacker = Put(u"攻防機", Side::Enemy, 5, 5);
    Unit& defender = Put(u"攻防機", Side::Ally, 5, 6);
};

TEST_F(DefenceChoiceTest, WithoutACounterTheBlowDecides) {
    struct Case {
        int weapon;
        int hp;
        TextView hitFormula;
        void (*setUp)(Unit& defender);
        TextView reaction;
    };
    const auto none = [](Unit&) {};
    const auto rooted = [](Unit& d) { d.AddCondition(u"移動不能", 1); };
    const Case cases[] = {
        {HeavyGun, 2000, {}, none, u"防御"},
        // Halving would not save it: evading might.
        {HeavyGun, 1000, {}, none, u"回避"},
        {HeavyGun, 1000, {}, rooted, u"防御"},
        // 1000 leaves it standing: a poor shot is evaded, a sure one defended.
        {LightGun, 3000, u"最終命中率\n40\n", none, u"回避"},
        {LightGun, 3000, u"最終命中率\n50\n", none, u"防御"},
        // Guarding is no help against a killing blow.
        {KillGun, 2000, {}, none, u"回避"},
        {KillGun, 2000, {}, rooted, u"防御"},
    };
    for (const Case& c : cases) {
        Qel::BattleConfigList().Clear();
        if (!c.hitFormula.empty()) LoadFormulas(c.hitFormula);
        Unit& d = Put(u"攻防機", Side::Ally, 5, 6);
        d.SetHP(c.hp);
        c.setUp(d);
        EXPECT_EQ(SelectDefense(attacker, c.weapon, d, 0), c.reaction)
            << c.weapon << " " << c.hp << " " << ToUtf8(c.hitFormula);
        TakeOff(d);
    }
    Unit& helpless = Put(u"無策機", Side::Ally, 5, 6);
    helpless.SetHP(2000);
    helpless.AddCondition(u"移動不能", 1);
    EXPECT_EQ(SelectDefense(attacker, HeavyGun, helpless, 0), u"");
}

TEST_F(DefenceChoiceTest, StatesDecideBeforeAnyWeighing) {
    struct Case {
        void (*setUp)(Unit& defender);
        int weapon;
        TextView reaction;
    };
    const Case cases[] = {
        {[](Unit& d) { d.AddCondition(u"踊り", 1); }, HeavyGun, u"回避"},
        {[](Unit& d) { d.AddCondition(u"踊り", 1); }, MapGun, u""},
        {[](Unit& d) { d.AddCondition(u"狂戦士", 1); }, HeavyGun, u""},
        {[](Unit& d) { d.MakeSpecialPowerInEffect(u"捨て身"); }, HeavyGun, u""},
        // A unit that cannot act only defends while charging or exhausted.
        {[](Unit& d) { d.AddCondition(u"麻痺", 1); }, HeavyGun, u""},
        {[](Unit& d) { d.AddCondition(u"チャージ", 1); }, HeavyGun, u"防御"},
        {[](Unit& d) { d.AddCondition(u"消耗", 1); }, LightGun, u"防御"},
    };
    for (const Case& c : cases) {
        Unit& d = Put(u"攻防機", Side::Ally, 5, 6);
        d.SetHP(2000);
        c.setUp(d);
        EXPECT_EQ(SelectDefense(attacker, c.weapon, d, 0), c.reaction) << ToUtf8(c.reaction);
        TakeOff(d);
    }
}

TEST_F(DefenceChoiceTest, AnEnemyWeighsOnlyUnderItsOptionWithANamedShrewdPilot) {
    Unit& ally = Put(u"攻防機", Side::Ally, 5, 4);
    attacker.SetHP(2000);
    EXPECT_EQ(SelectDefense(ally, HeavyGun, attacker, 0), u"");
    DefineOption(u"敵ユニット防御使用");
    EXPECT_EQ(SelectDefense(ally, HeavyGun, attacker, 0), u"");

    TakeOff(attacker);
    Unit& veteran = PutVeteran(u"攻防機", Side::Enemy, 5, 5);
    veteran.SetHP(2000);
    // Tactics are technique less level: 161 − 1 weighs, 160 − 1 does not.
    veteran.MainPilot()->TechniqueBase = 161;
    EXPECT_EQ(SelectDefense(ally, HeavyGun, veteran, 0), u"防御");
    veteran.MainPilot()->TechniqueBase = 160;
    EXPECT_EQ(SelectDefense(ally, HeavyGun, veteran, 0), u"");
}

// The counter 軽砲 deals 1000 to the attacker's 3000 HP.
TEST_F(DefenceChoiceTest, ABlowThatSomethingElseTakesIsAnsweredWithTheCounter) {
    EXPECT_EQ(SelectDefense(attacker, HeavyGun, defender, LightGun), u"防御");
    TakeOff(defender);
    Unit& decoyed = Put(u"囮機", Side::Ally, 5, 6);
    decoyed.SetHP(2000);
    EXPECT_EQ(SelectDefense(attacker, HeavyGun, decoyed, LightGun), u"");
    // A decoy used up as far as its level no longer counts.
    decoyed.AddCondition(u"ダミー破壊", UnitCondition::kPermanent, 1);
    EXPECT_EQ(SelectDefense(attacker, HeavyGun, decoyed, LightGun), u"防御");
}

// The first-strike 先制砲 deals 3000: enough to destroy the attacker before its blow lands.
TEST_F(DefenceChoiceTest, AFirstStrikeThatDestroysIsPreferredWhenItWillLikelyHit) {
    LoadFormulas(u"最終命中率\n71\n");
    EXPECT_EQ(SelectDefense(attacker, HeavyGun, defender, FirstGun), u"");
    // A counter that comes late strikes no first blow.
    EXPECT_EQ(SelectDefense(attacker, HeavyGun, defender, LateGun), u"防御");
    LoadFormulas(u"最終命中率\n70\n");
    EXPECT_EQ(SelectDefense(attacker, HeavyGun, defender, FirstGun), u"防御");
}

// The blow of 2500 at 100 % leaves 3000 HP standing; the counter deals 1500 at 100 %. An ally
// defends when its counter is worth less than the blow (150000 < 250000); an enemy only when it is
// worth less than half (125000), or, against a boosted attacker (2750), less than the whole.
TEST_F(DefenceChoiceTest, AnEnemyDefendsOnlyWhenItsCounterIsWorthLittle) {
    TakeOff(defender);
    Unit& ally = Put(u"反撃機", Side::Ally, 5, 6);
    EXPECT_EQ(SelectDefense(attacker, HeavyGun, ally, 1), u"防御");
    TakeOff(ally);

    DefineOption(u"敵ユニット防御使用");
    Unit& enemy = PutVeteran(u"反撃機", Side::Enemy, 5, 6);
    Unit& striker = Put(u"攻防機", Side::Ally, 5, 7);
    EXPECT_EQ(SelectDefense(striker, HeavyGun, enemy, 1), u"");
    striker.MakeSpecialPowerInEffect(u"熱血");
    EXPECT_EQ(SelectDefense(striker, HeavyGun, enemy, 1), u"防御");
}

TEST_F(DefenceChoiceTest, ACounterNeedsAHarmfulWeaponInRange) {
    EXPECT_TRUE(CanCounterAttack(defender, attacker));
    Place(attacker, 5, 10);
    EXPECT_FALSE(CanCounterAttack(defender, attacker));
    Place(attacker, 5, 5);
    Unit& mapOnly = Put(u"地図機", Side::Ally, 6, 5);
    EXPECT_FALSE(CanCounterAttack(mapOnly, attacker));
}

}  // namespace
}  // namespace qel::rules_tests
