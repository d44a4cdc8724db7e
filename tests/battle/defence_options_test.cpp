/*
 * Checks how the option words written after a barrier's or block's figures change what it stops.
 * Barriers go through CheckDefenseFeature by way of Nullifies, and Limit sweeps damage values to
 * find the threshold; blocks are passed to CheckParryFeature directly. Both add their narration to
 * the fixture's msg, which lives for the whole test, so it must be empty before a full line is
 * compared. Several cases return the same answer for different reasons, and there msg tells them
 * apart.
 */
#include "battle/defence/defence_options.h"
#include "battle/defence/defences.h"
#include "defence_fixture.h"

namespace qel::defence_tests {
namespace {

class DefenceOptions : public DefenceTest {
protected:
    // Target and pierced are locals, so whatever the check writes to them is dropped; a test sees
    // the return value and msg.
    bool Nullifies(Unit& attacker, Unit& defender, int dmg, int w = Missile, TextView defMode = {}) {
        Unit* target = &defender;
        bool pierced = false;
        return CheckDefenseFeature(attacker, w, target, defender.X, defender.Y, {}, defMode, dmg, msg, false, pierced);
    }
    /// The most damage the defender's feature nullifies, found by trying.
    int Limit(Unit& attacker, Unit& defender, int from, int to) {
        // The sweep does not end at the first failure: it keeps the last value that was nullified,
        // and 0 if none was. A result equal to `to` only means that the limit was not reached, so
        // the range has to run past the expected figure.
        int limit = 0;
        for (int dmg = from; dmg <= to; ++dmg) {
            if (Nullifies(attacker, defender, dmg)) limit = dmg;
        }
        // The trial calls may have narrated; clearing lets a later check on msg see only its own
        // call.
        msg.clear();
        return limit;
    }
    Text msg;
};

TEST_F(DefenceOptions, AChanceWordIsAPercentageOrASkillOfTheCrew) {
    Unit& unit = Make({.skills = u"切り払いLv2, 1, 念動, 1"});
    struct Case {
        TextView word;
        int chance;
    };
    // A skill counts in sixteenths: level 2 is 2/16 = 12.5, +2 makes 4/16 = 25, and -1 makes 1/16
    // = 6.25, given as 6. A skill without a level counts as 1 and one the unit lacks as 0, so +16
    // alone reaches 100.
    const Case cases[] = {
        {u"70", 70},         {u"切り払い", 12},  // 12.5 goes to the even neighbour
        {u"切り払い+2", 25}, {u"切り払い-1", 6}, {u"念動", 6}, {u"未知", 0}, {u"未知+16", 100},
    };
    for (const Case& c : cases) EXPECT_EQ(ChanceWordValue(unit, c.word), c.chance) << ToUtf8(c.word);
}

TEST_F(DefenceOptions, FeatureKindsCompareTheirFirstWordsWithoutLevels) {
    EXPECT_TRUE(IsSameFeatureKind(u"バリア 全 10", u"バリア 物"));
    EXPECT_TRUE(IsSameFeatureKind(u"バリアLv2 全", u"バリア Ｂ"));
    EXPECT_FALSE(IsSameFeatureKind(u"光壁 全", u"バリア 全"));
    // The whole word has to match; sharing a beginning is not enough.
    EXPECT_FALSE(IsSameFeatureKind(u"バリア", u"バリアー"));
}

TEST_F(DefenceOptions, OffsettingActsOnlyOnAnAdjacentAttackerWithTheSameFeature) {
    Unit& far = Attacker({.features = u"バリアLv1=バリア 全 0 0", .x = 5, .y = 3, .side = Side::Enemy});
    // Level 1 holds 1000, as the ability test below shows, so a level 2 barrier lets 1000 through
    // only when it is offset.
    Unit& defender = Make({.features = u"バリアLv2=バリア 全 0 0 相殺"});
    EXPECT_TRUE(Nullifies(far, defender, 1000)) << "two squares away nothing is offset";

    Unit& near = Attacker({.features = u"バリアLv1=バリア 全 0 0", .x = 4, .y = 5, .side = Side::Enemy});
    EXPECT_FALSE(Nullifies(near, defender, 1000));
    EXPECT_EQ(msg, Concat(near.Nickname(), u"は[バリア]を中和した。;"));

    msg.clear();
    // The feature itself is still called バリア; the first word of its data differs, and that word
    // decides the match.
    Unit& other = Attacker({.features = u"バリアLv1=光壁 全 0 0", .x = 6, .y = 5, .side = Side::Enemy});
    EXPECT_TRUE(Nullifies(other, defender, 1000)) << "a barrier of another kind offsets nothing";
}

TEST_F(DefenceOptions, TheOffsetLineOfABarrierKeepsTheLevelOfItsName) {
    struct Case {
        TextView attackers;
        TextView defenders;
        TextView shown;
    };
    const Case cases[] = {
        {u"バリア=光壁Lv2 全 0 0", u"バリア=光壁Lv2 全 0 0 相殺", u"光壁Lv2"},
        {u"フィールド=光壁Lv2 全 0 0", u"フィールド=光壁Lv2 全 0 0 相殺", u"光壁"},
    };
    // Each pair gets its own column, two apart, so the second attacker is not beside the first
    // defender.
    int column = 1;
    for (const Case& c : cases) {
        Unit& attacker = Attacker({.features = c.attackers, .x = column, .y = 1, .side = Side::Enemy});
        Unit& defender = Make({.features = c.defenders, .x = column, .y = 2});
        msg.clear();
        EXPECT_FALSE(Nullifies(attacker, defender, 100));
        EXPECT_EQ(msg, Concat(attacker.Nickname(), u"は[", c.shown, u"]を中和した。;"));
        column += 2;
    }
}

TEST_F(DefenceOptions, NeutralisingLowersTheLevelByTheAttackersOwn) {
    Unit& near = Attacker({.features = u"バリアLv1=バリア 全 0 0", .x = 4, .y = 5, .side = Side::Enemy});
    Unit& defender = Make({.features = u"バリアLv2=バリア 全 0 0 中和"});
    // Level 2 less the attacker's 1 leaves level 1, hence 1000. Without the lowering every value
    // up to 1010 would hold and Limit would return 1010.
    EXPECT_EQ(Limit(near, defender, 990, 1010), 1000);
    EXPECT_TRUE(Nullifies(near, defender, 1000));
    EXPECT_TRUE(msg.empty()) << "no line while the lowered level still holds";

    // Here 1 less 1 leaves nothing, so even 10 damage passes and the line is narrated.
    Unit& weak = Make({.features = u"バリアLv1=バリア 全 0 0 中和", .x = 3, .y = 4});
    // Lowering needs an adjacent attacker, so it is moved next to the new defender.
    Place(near, 3, 3);
    EXPECT_FALSE(Nullifies(near, weak, 10));
    EXPECT_EQ(msg, Concat(near.Nickname(), u"は[バリア]を中和した。;"));

    Unit& blocker = Attacker({.features = u"阻止=阻止 全 100 0 0", .x = 8, .y = 7, .side = Side::Enemy});
    Unit& block = Make({.features = u"阻止=阻止 全 100 0 0 中和", .x = 8, .y = 8});
    // A block stops 500 a level (level 3 stops 1500 in the parry tests), so 100000 needs 200
    // levels to remain after the attacker's share is taken off.
    Unit* target = &block;
    EXPECT_TRUE(CheckParryFeature(blocker, Missile, target, 8, 8, {}, {}, 100000, msg, false))
        << "a block without a level keeps 9999 levels";
}

TEST_F(DefenceOptions, SwitchesForCloseCombatAndManualUse) {
    Unit& attacker = Attacker();
    Unit& notClose = Make({.features = u"バリアLv2=バリア 全 0 0 近接無効"});
    EXPECT_FALSE(Nullifies(attacker, notClose, 1000, Sabre));
    EXPECT_TRUE(Nullifies(attacker, notClose, 1000, Missile));

    // The marker asks for the reaction 防御; evading and having no reaction both leave the barrier
    // down.
    Unit& manual = Make({.features = u"バリアLv2=バリア 全 0 0 手動"});
    EXPECT_TRUE(Nullifies(attacker, manual, 1000, Missile, u"防御"));
    EXPECT_FALSE(Nullifies(attacker, manual, 1000, Missile, u"回避"));
    EXPECT_FALSE(Nullifies(attacker, manual, 1000, Missile));
}

TEST_F(DefenceOptions, ASkillBonusRaisesTheLimitAndTheLastOneCounts) {
    Unit& attacker = Attacker();
    struct Case {
        TextView feature;
        int limit;
    };
    // The default is 200 a level: aura 2 adds 400 to the barrier's 1000. With *50 it adds 100.
    // Given twice, the bonuses do not add up: *100 replaces *50 and gives 1200, not 1300.
    const Case cases[] = {
        {u"バリアLv1=バリア 全 0 0 オーラ", 1400},
        {u"バリアLv1=バリア 全 0 0 オーラ*50", 1100},
        {u"バリアLv1=バリア 全 0 0 オーラ*50 オーラ*100", 1200},
        {u"バリアLv1=バリア 全 0 0 格闘", 1200},
        {u"フィールドLv1=フィールド 全 0 0 オーラ", 900},
    };
    for (const Case& c : cases) {
        Unit& defender = Make({.features = c.feature, .skills = u"オーラLv2, 1, 格闘Lv1, 1"});
        EXPECT_EQ(Limit(attacker, defender, c.limit - 2, c.limit + 2), c.limit) << ToUtf8(c.feature);
    }

    Unit& shielded = Make({.features = u"プロテクションLv3=プロテクション 全 0 0 オーラ", .skills = u"オーラLv2, 1"});
    // The check lowers dmg in place, so it needs a variable here; Nullifies takes its damage by
    // value and would hide the result. Level 3 takes 30 % and aura 2 another 10 %, so 1000 becomes
    // 600.
    int dmg = 1000;
    Unit* target = &shielded;
    bool pierced = false;
    CheckDefenseFeature(attacker, Missile, target, 5, 5, {}, {}, dmg, msg, false, pierced);
    EXPECT_EQ(dmg, 600) << "a protection takes 5 a level of aura";
}

TEST_F(DefenceOptions, AFeatureThatNeedsAnAbilityIsLostWithoutIt) {
    Unit& attacker = Attacker();
    Unit& needy = Make({.features = u"バリアLv1=バリア 全 0 0 同調率 能力必要"});
    EXPECT_FALSE(Nullifies(attacker, needy, 500)) << "no synchro rate, no barrier";
    Unit& plain = Make({.features = u"バリアLv1=バリア 全 0 0 同調率"});
    EXPECT_EQ(Limit(attacker, plain, 998, 1002), 1000) << "without the marker it works, with no bonus";
    // The marker stands before the ability here and after it in the first case; the barrier is
    // lost either way.
    Unit& auraless = Make({.features = u"バリアLv2=バリア 全 0 0 能力必要 オーラ"});
    EXPECT_FALSE(Nullifies(attacker, auraless, 500));
}

TEST_F(DefenceOptions, StoppingFeaturesStopReadingAtTheFirstOptionThatSwitchesThemOff) {
    Unit& attacker = Attacker({.features = u"阻止=阻止 全 100 0 0", .x = 5, .y = 4, .side = Side::Enemy});
    Unit& block = Make({.features = u"阻止=阻止 全 100 0 0 手動 相殺"});
    Unit* target = &block;
    // Both calls fail, and only msg shows why. Without 防御 the reading ends at 手動; with it the
    // reading goes on to 相殺, and the adjacent attacker offsets the block.
    EXPECT_FALSE(CheckParryFeature(attacker, Missile, target, 5, 5, {}, {}, 1000, msg, false));
    EXPECT_TRUE(msg.empty()) << "reading stopped at 手動, before the offset could say anything";
    EXPECT_FALSE(CheckParryFeature(attacker, Missile, target, 5, 5, {}, u"防御", 1000, msg, false));
    EXPECT_EQ(msg, Concat(attacker.Nickname(), u"は[阻止]を中和した。;"));
}

}  // namespace
}  // namespace qel::defence_tests
