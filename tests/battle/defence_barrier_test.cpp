/*
 * Checks what a defender's own barriers do to a hit: stop it, weaken it, heal from it or let it
 * through. Every test sends its hits through one helper, which calls the defence check and hands
 * back the verdict together with the damage, message and piercing flag that the check wrote. The
 * cases also fix the order of the stages: healing and useless hits are settled first, then come
 * the barriers, and fusion has its turn even when the barriers are bypassed. EN is compared before
 * and after to tell whether a barrier really acted.
 */
#include "battle/defence/defences.h"
#include "defence_fixture.h"

namespace qel::defence_tests {
namespace {

class DefenceBarrier : public DefenceTest {
protected:
    struct Outcome {
        bool nullified;
        int dmg;
        Text msg;
        bool pierced;
    };
    // Each call starts from a fresh message and flag, so what an Outcome reports belongs to one
    // hit alone. The defender itself is not reset: EN spent and HP gained carry over to the next
    // call.
    Outcome Hit(Unit& attacker, Unit& defender, int w, int dmg, TextView defMode = {}) {
        Unit* target = &defender;
        Outcome outcome{false, dmg, {}, false};
        outcome.nullified = CheckDefenseFeature(attacker, w, target, defender.X, defender.Y, {}, defMode, outcome.dmg,
                                                outcome.msg, false, outcome.pierced);
        return outcome;
    }
};

TEST_F(DefenceBarrier, EachKindStopsOrWeakensByItsLevel) {
    struct Case {
        TextView feature;
        int dmg;
        bool nullified;
        int dmgAfter;
    };
    // A barrier stops 1000 a level and leaves the damage figure as it was, a field takes off 500 a
    // level, and a protection takes off a tenth a level. 1001 at level 3 gives 700.7, cut down to
    // 700. The last three rows keep the barrier down in turn by an attribute the missile lacks, a
    // morale of 150 against the pilot's 100, and a cost of 101 EN against 100.
    const Case cases[] = {
        {u"バリアLv2=バリア 全 10 0", 2000, true, 2000},
        {u"バリアLv2=バリア 全 10 0", 2001, false, 2001},
        {u"フィールドLv2=フィールド 全 0 0", 1000, true, 1000},
        {u"フィールドLv2=フィールド 全 0 0", 1500, false, 500},
        {u"プロテクションLv3=プロテクション 全 10 0", 1000, false, 700},
        {u"プロテクションLv3=プロテクション 全 10 0", 1001, false, 700},
        {u"プロテクションLv10=プロテクション 全 10 0", 5000, true, 0},
        {u"バリアLv2=バリア Ｂ 10 0", 2000, false, 2000},
        {u"バリアLv2=バリア 全 10 150", 2000, false, 2000},
        {u"バリアLv2=バリア 全 101 0", 2000, false, 2000},
    };
    Unit& attacker = Attacker();
    for (const Case& c : cases) {
        // A new defender for each row, because a barrier that acts spends EN.
        Unit& defender = Make({.features = c.feature});
        const Outcome outcome = Hit(attacker, defender, Missile, c.dmg);
        EXPECT_EQ(outcome.nullified, c.nullified) << ToUtf8(c.feature) << " " << c.dmg;
        EXPECT_EQ(outcome.dmg, c.dmgAfter) << ToUtf8(c.feature) << " " << c.dmg;
    }
}

TEST_F(DefenceBarrier, APiercedBarrierSpendsItsEnergyAndSaysSoOnce) {
    Unit& attacker = Attacker();
    // 2500 breaks through level 1 (1000) and level 2 (2000) and is held by level 3 (3000). All
    // three pay, 30 EN in total. They share one name, and the line about piercing appears once for
    // the two that gave way.
    Unit& defender = Make({.features = u"バリアLv1=光壁 全 10 0, バリアLv2=光壁 全 15 0, バリアLv3=光壁 全 5 0"});
    Outcome outcome = Hit(attacker, defender, Missile, 2500);
    EXPECT_TRUE(outcome.nullified) << "the third barrier still stops what pierced the first two";
    EXPECT_TRUE(outcome.pierced);
    EXPECT_EQ(outcome.msg, u"ミサイルが[光壁]を貫いた。;");
    EXPECT_EQ(defender.EN(), 100 - 10 - 15 - 5);

    Unit& other = Make({.features = u"バリアLv1=光壁 全 10 0"});
    outcome = Hit(attacker, other, Missile, 1500);
    EXPECT_FALSE(outcome.nullified);
    EXPECT_EQ(other.EN(), 90);
}

TEST_F(DefenceBarrier, NegativeDamageHealsWhateverTheDefenderHas) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"バリアLv2=バリア 全 10 0"});
    defender.SetHP(1000);
    // Negative damage is healing: 1000 HP less −300 makes 1300, and the hit counts as nullified
    // before a barrier is looked at.
    const Outcome outcome = Hit(attacker, defender, Missile, -300);
    EXPECT_TRUE(outcome.nullified);
    EXPECT_EQ(defender.HP(), 1300);
    EXPECT_EQ(defender.EN(), 100) << "no barrier was raised";
}

TEST_F(DefenceBarrier, AUselessHitEndsBeforeAnyBarrier) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"バリアLv2=バリア 全 10 0"});
    // The sealing weapon has no effect on this defender and says so. The missile with 0 damage
    // below also ends early, and the barrier's 10 EN stay unspent in both cases.
    EXPECT_TRUE(Hit(attacker, defender, SealShot, 0).nullified);
    EXPECT_EQ(Narration(), std::vector<Text>{Concat(defender.Nickname(), u"には[封印砲]は通用しない。")});
    EXPECT_TRUE(Hit(attacker, defender, Missile, 0).nullified);
    EXPECT_EQ(defender.EN(), 100);
}

TEST_F(DefenceBarrier, WhatGoesThroughDefencesPassesBarriersButNotTheShieldOrFusion) {
    Unit& attacker = Attacker();
    // The barrier would stop up to 5000 and the conversion would add EN, so EN still at 100 shows
    // that neither was reached.
    Unit& defender = Make({.features = u"バリアLv5=バリア 全 10 0, 変換Lv10=変換 全 0"});
    EXPECT_FALSE(Hit(attacker, defender, PiercingGun, 2000).nullified);
    EXPECT_EQ(defender.EN(), 100) << "neither the barrier nor the conversion acted";

    // The power gives the attacker's ordinary missile the same passage that the piercing weapon
    // has by its attribute.
    GiveSpecialPower(attacker, u"貫通");
    EXPECT_FALSE(Hit(attacker, defender, Missile, 2000).nullified);

    // At level 16 the sixteen-sided die cannot miss, so the result depends only on the weapon:
    // 1000 + 500 HP.
    Unit& fusing = Make({.features = u"融合Lv16"});
    fusing.SetHP(1000);
    EXPECT_TRUE(Hit(attacker, fusing, PiercingGun, 500).nullified);
    EXPECT_EQ(fusing.HP(), 1500);
}

TEST_F(DefenceBarrier, ActiveBarriersNeedTheShieldSkillARollAndAUnitThatCanAct) {
    Unit& attacker = Attacker();
    // The barrier at level 2 would stop 1000 with ease. What decides is the pilot's skill: the
    // sixteen-sided die must show no more than its level, 4.
    Unit& defender = Make({.features = u"バリアシールドLv2=バリアシールド 全 10 0", .skills = u"Ｓ防御Lv4, 1"});
    Roll({5});
    EXPECT_FALSE(Hit(attacker, defender, Missile, 1000).nullified) << "5 is above the skill level 4";
    Roll({4});
    EXPECT_TRUE(Hit(attacker, defender, Missile, 1000).nullified);
    EXPECT_EQ(DiceThrown(), (std::vector<int>{16, 16}));

    Unit& helpless = Make(
        {.features = u"バリアシールドLv2=バリアシールド 全 10 0, バリアLv1=バリア 全 10 0", .skills = u"Ｓ防御Lv4, 1"});
    // This power leaves the unit unable to raise its active shield, so 1500 meets only the plain
    // barrier, which holds 1000. The queued 1 would have satisfied the skill but is never drawn.
    GiveSpecialPower(helpless, u"捨て身");
    Roll({1});
    EXPECT_FALSE(Hit(attacker, helpless, Missile, 1500).nullified);
    EXPECT_TRUE(Hit(attacker, helpless, Missile, 1000).nullified) << "the plain barrier still works";
    EXPECT_EQ(DiceThrown().size(), 2U) << "no roll for a shield that is never raised";

    // A field of level 2 would swallow 500 whole, so only the missing skill lets this hit through.
    Unit& unskilled = Make({.features = u"アクティブフィールドLv2=アクティブフィールド 全 0 0"});
    EXPECT_FALSE(Hit(attacker, unskilled, Missile, 500).nullified);
}

TEST_F(DefenceBarrier, ABarrierSwitchedOffByConditionWorksOnlyWhenItsDataSaysSo) {
    Unit& attacker = Attacker();
    Unit& plain = Make({.features = u"バリアLv2=バリア 全 10 0"});
    // The extra word at the end of the feature data is the only difference between the two units,
    // and it keeps the barrier working under the condition.
    Unit& hardened = Make({.features = u"バリアLv2=バリア 全 10 0 バリア無効化無効"});
    plain.AddCondition(u"バリア無効化", 1);
    hardened.AddCondition(u"バリア無効化", 1);
    EXPECT_FALSE(Hit(attacker, plain, Missile, 1000).nullified);
    EXPECT_TRUE(Hit(attacker, hardened, Missile, 1000).nullified);
}

TEST_F(DefenceBarrier, AProtectionBeyondTheWholeHealsAndOneBelowGivesNoLine) {
    Unit& attacker = Attacker();
    // 1000 × (10 − 12) / 10 = −200. The negative rest is left in the damage and also given to the
    // defender as HP.
    Unit& defender = Make({.features = u"プロテクションLv12=守り 全 0 0"});
    defender.SetHP(1000);
    Outcome outcome = Hit(attacker, defender, Missile, 1000);
    EXPECT_TRUE(outcome.nullified);
    EXPECT_EQ(outcome.dmg, -200);
    EXPECT_EQ(defender.HP(), 1200);

    Unit& weak = Make({.features = u"プロテクションLv3=守り 全 0 0"});
    outcome = Hit(attacker, weak, Missile, 1000);
    // A unit's own protection reports without the unit's name, whereas an area protection puts the
    // protector's nickname in front.
    EXPECT_EQ(outcome.msg, u"[守り]がダメージを減少させた。;");
}

}  // namespace
}  // namespace qel::defence_tests
