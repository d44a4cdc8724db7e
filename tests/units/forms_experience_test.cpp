/*
 * Checks the experience a unit earns for an action, how it is announced, and the bounds on
 * recovery and morale. GetExp takes the target, the situation and an optional mode, credits the
 * main pilot and returns the amount. It depends on the sides and on the level difference, so each
 * test builds its crews with chosen levels.
 */
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "harness/printers.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

using ExperienceTest = FormsTest;

TEST_F(ExperienceTest, ExperienceFollowsTheTargetsWorthAndTheLevels) {
    struct Case {
        TextView situation;
        int attackerLevel;
        // At equal levels a destruction is worth 100 + 50 = 150 and an attack a tenth of it, 15.
        // One level above the target halves the 150 to 75; three levels below it raises them to
        // 375, two and a half times as much.
        int expected;
    };
    // The target is worth 100 and its pilot 50.
    for (const Case c : {Case{u"破壊", 7, 375}, Case{u"破壊", 10, 150}, Case{u"攻撃", 10, 15}, Case{u"破壊", 11, 75},
                         Case{u"修理", 10, 100}, Case{u"逃走", 10, 0}}) {
        SCOPED_TRACE(c.expected);
        Unit& attacker = Crewed(u"ジム", u"新兵", c.attackerLevel);
        Unit& target = Crewed(u"ジム", u"古兵", 10, Side::Enemy);
        EXPECT_EQ(attacker.GetExp(&target, c.situation, u"マップ"), c.expected);
        // Each case adds units and pilots under the same names, so the rosters are emptied; the
        // references above are not to be used after this.
        Units::Clear();
        Pilots::Clear();
    }
}

TEST_F(ExperienceTest, APlainActionIsNarrated) {
    Unit& attacker = Crewed(u"ジム", u"新兵");
    Unit& target = Crewed(u"ジム", u"古兵", 10, Side::Enemy);
    // The mode is left out here, and the gain is announced. 15 is the amount of the attack case
    // above.
    attacker.GetExp(&target, u"攻撃");
    EXPECT_EQ(view.said, (std::vector<Text>{u"新兵は15の経験値を得た。"}));
}

TEST_F(ExperienceTest, TheSummonerSharesInWhatItsServantDidToItself) {
    Unit& servant = Crewed(u"ジム", u"新兵", 10);
    Unit& summoner = Crewed(u"ジム", u"古兵", 10);
    servant.Summoner = &summoner;
    // Only the increase is compared, so the test does not depend on the experience a new pilot
    // starts with.
    const int before = summoner.MainPilot()->Exp();
    EXPECT_EQ(servant.GetExp(nullptr, u"アビリティ", u"マップ"), 50);
    EXPECT_EQ(summoner.MainPilot()->Exp(), before + 100) << "the servant, not the summoner, was the subject";
}

TEST_F(ExperienceTest, TheEnemyLearnsNothing) {
    Unit& attacker = Crewed(u"ジム", u"新兵", 10, Side::Enemy);
    Unit& target = Crewed(u"ジム", u"古兵");
    // The action would earn a unit on the player's side experience; for an enemy both the amount
    // and the message are dropped.
    EXPECT_EQ(attacker.GetExp(&target, u"破壊"), 0);
    EXPECT_TRUE(view.said.empty());
}

TEST_F(ExperienceTest, RecoveriesStayWithinTheirBounds) {
    Unit& unit = Crewed(u"ジム", u"新兵");
    // A loss through RecoverHP stops at 1 and so cannot destroy the unit, while EN may run down to
    // 0.
    unit.RecoverHP(-500);
    EXPECT_EQ(unit.HP(), 1);
    unit.RecoverEN(-500);
    EXPECT_EQ(unit.EN(), 0);
    unit.AddCondition(u"残り時間", 3);
    unit.AddCondition(u"ＥＮ回復付加", 3);
    unit.AddCondition(u"毒", 3);
    // A full recovery removes the poison but must keep the remaining time and the granted EN
    // recovery.
    unit.FullRecover();
    EXPECT_EQ(unit.HP(), unit.MaxHP());
    EXPECT_TRUE(unit.IsConditionSatisfied(u"残り時間"));
    EXPECT_TRUE(unit.IsConditionSatisfied(u"ＥＮ回復付加"));
    EXPECT_FALSE(unit.IsConditionSatisfied(u"毒"));
}

TEST_F(ExperienceTest, MoraleFromBattleSparesMachines) {
    Unit& unit = Crewed(u"ジム", u"機械兵");
    const int morale = unit.MainPilot()->Morale();
    unit.IncreaseMorale(10);
    EXPECT_EQ(unit.MainPilot()->Morale(), morale);
    // The second argument lifts the exemption, so even a pilot of the personality 機械 gains the
    // full 10.
    unit.IncreaseMorale(10, true);
    EXPECT_EQ(unit.MainPilot()->Morale(), morale + 10);
}

}  // namespace
}  // namespace qel::units_tests
