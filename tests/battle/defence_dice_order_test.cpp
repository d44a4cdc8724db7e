// Replaying a battle from the same series must end the same way, so every defence throws its dice
// in one order, also where a throw cannot change the outcome.
#include "battle/defence/defences.h"
#include "defence_fixture.h"

namespace qel::defence_tests {
namespace {

// These tests leave the faces unset, so each die shows its highest one and the low-level defences
// fail. A defence that succeeded would end the check and hide the throws after it.
class DefenceDiceOrder : public DefenceTest {};

// The sides tell the stages apart: 100 for the protector, 2 for the afterimage coin, 10 each for
// evasion and teleport, and 32 for the pilot's skill. The coin is tossed although the unit itself
// has no afterimage feature.
TEST_F(DefenceDiceOrder, DodgesRollProtectorAfterimagesEvasionTeleportThenPilot) {
    Unit& attacker = Attacker({.x = 1, .y = 1, .side = Side::Enemy});
    Unit& defender =
        Make({.features = u"超回避Lv1=超回避 0 0, 緊急テレポートLv1=緊急テレポート 3 0 0", .skills = u"分身Lv1, 1"});
    // Two steps from the defender and within range, with a chance of 0: it has to throw but can
    // never stop the hit.
    Make({.features = u"広域阻止Lv1=広域阻止 3 全 0", .x = 5, .y = 7});
    Unit* target = &defender;
    EXPECT_FALSE(CheckDodgeFeature(attacker, Missile, target, 5, 5, {}, {}, 1000, false));
    EXPECT_EQ(DiceThrown(), (std::vector<int>{100, 2, 10, 10, 32}));
}

TEST_F(DefenceDiceOrder, ParriesRollInterceptionBlockCounterParryThenReflection) {
    Unit& attacker = Attacker();
    // The counter names サーベル, which the defender owns because a unit made without weapon lines
    // gets the whole standard armament. Chances of 0 keep the block, the counter and the
    // reflection from ending the check.
    Unit& defender = Make({.features = u"阻止=阻止 全 0 0 0, 当て身技=当て身技 サーベル 全 0 0 0, 反射=反射 全 0 0 0",
                           .skills = u"迎撃Lv1, 1, 切り払いLv1, 1"});
    Unit* target = &defender;
    Text msg;
    EXPECT_FALSE(CheckParryFeature(attacker, Missile, target, 5, 5, {}, {}, 1000, msg, false));
    EXPECT_EQ(DiceThrown(), (std::vector<int>{100, 100, 32, 100})) << "no interception: 迎撃 does not beat 切り払い";

    // With level 2 and no parry skill to compete with, the interception does throw, and its die
    // has sixteen sides. This unit has no other parrying feature, so that throw is the last one
    // recorded.
    Unit& interceptor = Make({.skills = u"迎撃Lv2, 1", .x = 8, .y = 8});
    target = &interceptor;
    EXPECT_FALSE(CheckParryFeature(attacker, Missile, target, 8, 8, {}, {}, 1000, msg, false));
    EXPECT_EQ(DiceThrown().back(), 16);
}

TEST_F(DefenceDiceOrder, BarriersRollActiveShieldsThenFusion) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"バリアシールドLv1=バリアシールド 全 0 0, "
                                       u"アクティブフィールドLv1=アクティブフィールド 全 0 0, 融合Lv1",
                           .skills = u"Ｓ防御Lv1, 1"});
    Unit* target = &defender;
    Text msg;
    bool pierced = false;
    // Each 16 is above level 1, so both shields stay down and the hit goes on to the fusion die.
    int dmg = 5000;
    EXPECT_FALSE(CheckDefenseFeature(attacker, Missile, target, 5, 5, {}, {}, dmg, msg, false, pierced));
    EXPECT_EQ(DiceThrown(), (std::vector<int>{16, 16, 16}));
}

TEST_F(DefenceDiceOrder, AnActiveProtectionRollsEvenForAHitThatDoesNoHarm) {
    // A plain weapon without power does no damage, and no settlement stops it before the barriers.
    Unit& attacker =
        Attacker({.weapons = u"空砲, 0, 1, 4, +0, -, -, -, AAAA, +0, 射\n", .x = 5, .y = 3, .side = Side::Enemy});
    // The skill lets the protection try, and the die is thrown although there are no points to
    // reduce. Skipping it would shift every later throw in a replayed battle.
    Unit& defender =
        Make({.features = u"アクティブプロテクションLv1=アクティブプロテクション 全 0 0", .skills = u"Ｓ防御Lv1, 1"});
    Unit* target = &defender;
    Text msg;
    bool pierced = false;
    int dmg = 0;
    // Weapon 1 is the blank defined above, since weapon lines in the setup replace the standard
    // armament. A missile with 0 damage would have ended before the barriers, because it does have
    // power.
    EXPECT_FALSE(CheckDefenseFeature(attacker, 1, target, 5, 5, {}, {}, dmg, msg, false, pierced));
    EXPECT_EQ(DiceThrown(), (std::vector<int>{16}));
    EXPECT_EQ(dmg, 0);
}

}  // namespace
}  // namespace qel::defence_tests
