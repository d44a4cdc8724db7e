/*
 * Checks the defences a unit lends to others nearby: barriers, fields and protections that meet a
 * hit as it lands, and interceptions that act while it can still be dodged. Each test deploys an
 * attacker, a defender and at least one protector, sends a hit through one of the two helpers,
 * then reads the damage, the protector's EN or the text shown. Units stay on the map until the
 * test ends, so positions count even against a protector from an earlier step. Distance is |dx| +
 * |dy|.
 */
#include "battle/defence/defences.h"
#include "defence_fixture.h"
#include "units/pilot.h"

namespace qel::defence_tests {
namespace {

// Range 3, every weapon, 20 EN to switch on, no morale.
constexpr TextView kAreaBarrier = u"広域バリアLv2=広域バリア 3 全 20 0";

class DefenceArea : public DefenceTest {
protected:
    // The damage goes in and out by reference and may come back reduced, so callers set it again
    // before the next hit.
    bool Nullifies(Unit& attacker, Unit& defender, int& dmg, int w = Missile) {
        Unit* target = &defender;
        bool pierced = false;
        return CheckDefenseFeature(attacker, w, target, defender.X, defender.Y, {}, {}, dmg, msg, false, pierced);
    }
    bool Dodges(Unit& attacker, Unit& defender, int dmg = 1000) {
        Unit* target = &defender;
        return CheckDodgeFeature(attacker, Missile, target, defender.X, defender.Y, {}, {}, dmg, false);
    }
    Text msg;
};

TEST_F(DefenceArea, AProtectorCoversThreeStepsAndSwitchesOnOnce) {
    Unit& attacker = Attacker({.x = 1, .y = 1, .side = Side::Enemy});
    Unit& defender = Make({});
    // (5, 8) is exactly three steps from the defender's default square (5, 5), the edge of the
    // range, while the attacker at (1, 1) is eleven steps away.
    Unit& protector = Make({.features = kAreaBarrier, .x = 5, .y = 8});
    int dmg = 2000;
    EXPECT_TRUE(Nullifies(attacker, defender, dmg));
    EXPECT_EQ(protector.EN(), 80);
    EXPECT_TRUE(protector.IsConditionSatisfied(u"バリア発動"));
    EXPECT_EQ(Narration().front(), Concat(protector.Nickname(), u"は[広域バリア]を発動させた。"));

    dmg = 2000;
    EXPECT_TRUE(Nullifies(attacker, defender, dmg));
    EXPECT_EQ(protector.EN(), 80) << "already switched on";

    // One point more than the 2 × 1000 that level 2 stops.
    dmg = 2001;
    EXPECT_FALSE(Nullifies(attacker, defender, dmg));
    EXPECT_EQ(msg, u"ミサイルが[広域バリア]を貫いた。;");
}

TEST_F(DefenceArea, DistanceDecidesWhoIsCovered) {
    Unit& attacker = Attacker({.x = 1, .y = 1, .side = Side::Enemy});
    Unit& defender = Make({});
    // |7 − 5| + |7 − 5| = 4, one step beyond the range of 3.
    Make({.features = kAreaBarrier, .x = 7, .y = 7});
    int dmg = 1000;
    EXPECT_FALSE(Nullifies(attacker, defender, dmg)) << "four steps away, though inside the 7 × 7 block";

    // The covered unit at (7, 9) is two steps from the protector and so within reach. The attacker
    // at (8, 8) is two steps from it as well, and that alone lets the hit through.
    Unit& near = Attacker({.x = 8, .y = 8, .side = Side::Enemy});
    dmg = 1000;
    Unit& covered = Make({.x = 7, .y = 9});
    EXPECT_FALSE(Nullifies(near, covered, dmg)) << "an attacker inside the range is not kept out";
}

TEST_F(DefenceArea, TeamsEnergyAndOwnFeaturesLimitTheProtectors) {
    Unit& attacker = Attacker({.x = 1, .y = 1, .side = Side::Enemy});
    Unit& teamed = Make({.features = kAreaBarrier, .skills = u"チーム=赤, 1", .x = 5, .y = 7});
    // Two steps from the protector, just like mate below, so only the team tells the two apart.
    Unit& stranger = Make({.x = 5, .y = 5});
    int dmg = 1000;
    EXPECT_FALSE(Nullifies(attacker, stranger, dmg)) << "another team is not protected";
    Unit& mate = Make({.skills = u"チーム=赤, 1", .x = 6, .y = 6});
    EXPECT_TRUE(Nullifies(attacker, mate, dmg));
    EXPECT_EQ(teamed.EN(), 80);

    // With the EN word left out, the barrier asks for 3 × 20 = 60 EN in hand but takes 20, so 59
    // fails and 60 leaves 40. The ward at (2, 6) is four steps from the teamed protector, which
    // therefore cannot step in.
    Unit& poor = Make({.features = u"広域バリアLv2=広域バリア 3 全", .x = 2, .y = 8});
    poor.SetEN(59);
    Unit& ward = Make({.x = 2, .y = 6});
    dmg = 1000;
    EXPECT_FALSE(Nullifies(attacker, ward, dmg)) << "without an EN word it needs 20 a step of range";
    poor.SetEN(60);
    EXPECT_TRUE(Nullifies(attacker, ward, dmg));
    EXPECT_EQ(poor.EN(), 40) << "but spends only 20";

    // The area barrier at level 2 would stop 1500. The unit's own barrier at level 1 stops only
    // 1000, so the hit goes through.
    Unit& self = Make({.features = u"広域バリアLv2=広域バリア 3 全 20 0, バリアLv1=バリア 全 0 0", .x = 9, .y = 5});
    dmg = 1500;
    EXPECT_FALSE(Nullifies(attacker, self, dmg)) << "its own barrier acts for it, not its area barrier";
}

TEST_F(DefenceArea, AnAreaFieldAndProtectionWeakenWhatTheyDoNotStop) {
    Unit& attacker = Attacker({.x = 1, .y = 1, .side = Side::Enemy});
    Unit& defender = Make({});
    Unit& protector = Make({.features = u"広域プロテクションLv3=守護 3 全 20 0", .x = 5, .y = 7});
    // Level 3 takes off three tenths: 1000 becomes 700.
    int dmg = 1000;
    EXPECT_FALSE(Nullifies(attacker, defender, dmg));
    EXPECT_EQ(dmg, 700);
    EXPECT_EQ(msg, Concat(protector.Nickname(), u"の[守護]がダメージを減少させた。;"));
    EXPECT_TRUE(protector.IsConditionSatisfied(u"プロテクション発動"));
    EXPECT_EQ(protector.ConditionData(u"プロテクション発動"), u"守護発動");

    // Level 12 turns 1000 into 1000 × (10 − 12) / 10 = −200, and the protector gains those 200 HP.
    Unit& healer = Make({.features = u"広域プロテクションLv12=広域プロテクション 3 全 20 0", .x = 9, .y = 9});
    Unit& ward = Make({.x = 9, .y = 7});
    healer.SetHP(1000);
    dmg = 1000;
    EXPECT_TRUE(Nullifies(attacker, ward, dmg));
    EXPECT_EQ(healer.HP(), 1200) << "above level 10 the protector drinks the damage";

    // A field takes off 500 a level: 1500 − 2 × 500 = 500.
    Make({.features = u"広域フィールドLv2=広域フィールド 3 全 20 0", .x = 1, .y = 10});
    Unit& fieldWard = Make({.x = 1, .y = 8});
    dmg = 1500;
    EXPECT_FALSE(Nullifies(attacker, fieldWard, dmg));
    EXPECT_EQ(dmg, 500);
}

TEST_F(DefenceArea, AreaInterceptionStopsWithItsChanceWithinItsLimit) {
    Unit& attacker = Attacker({.x = 1, .y = 1, .side = Side::Enemy});
    Unit& defender = Make({});
    Unit& guard = Make({.features = u"広域阻止Lv2=広域阻止 3 全 70 10 0", .x = 5, .y = 7});
    // The protector's die is thrown before the defender's own, so the queued face goes to it. 71
    // is just above the chance of 70, and 70 itself still succeeds.
    Roll({71});
    EXPECT_FALSE(Dodges(attacker, defender));
    Roll({70});
    EXPECT_TRUE(Dodges(attacker, defender));
    EXPECT_EQ(guard.EN(), 90);
    EXPECT_EQ(Narration().back(), Concat(guard.Nickname(), u"は[広域阻止]で[ミサイル]を防いだ。"));
    EXPECT_FALSE(Dodges(attacker, defender, 1001)) << "level 2 stops hits of up to 1000";

    // No level means no limit on the damage, and no EN word means no cost. With no face queued the
    // die shows 100, which a chance of 100 still covers.
    Unit& unlimited = Make({.features = u"広域阻止=広域阻止 3 全 100", .x = 9, .y = 9});
    Unit& ward = Make({.x = 9, .y = 8});
    EXPECT_TRUE(Dodges(attacker, ward, 999999));
    EXPECT_EQ(unlimited.EN(), 100);
}

}  // namespace
}  // namespace qel::defence_tests
