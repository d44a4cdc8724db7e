// HP, EN, SP, morale, level, experience, ammunition, uses and conditions set by script.
#include "harness/printers.h"
#include "script/events.h"
#include "unit_world_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel {
namespace {

using UnitDataCommandsTest = UnitWorldTest;

TEST_F(UnitDataCommandsTest, RecoveriesNeverDestroyButMayEmptyEN) {
    Unit& unit = Deployed(u"試作機", 2, 2);
    // The amount is a percentage of the maximum: -100 would take it all, but 1 HP is kept, and 50
    // then adds half of the maximum to that 1.
    Run(Concat(u"RecoverHP ", unit.ID, u" -100"));
    EXPECT_EQ(unit.HP(), 1);
    Run(u"RecoverHP アキ 50");
    EXPECT_EQ(unit.HP(), 1 + unit.MaxHP() / 2);
    const int paints = view.paints;
    Run(u"RecoverEN アキ -100");
    EXPECT_EQ(unit.EN(), 0);
    EXPECT_GT(view.paints, paints);
    // A pilot on no unit is passed over quietly.
    Pilots::Add(u"ハル", 10, Side::Ally);
    EXPECT_EQ(ErrorOf(u"RecoverHP ハル 10"), u"");
    EXPECT_EQ(ErrorOf(u"IncreaseMorale ハル 10"), u"");
}

TEST_F(UnitDataCommandsTest, SPAndPlanaActOnAPilotOrTheSubjectsCommander) {
    Unit& unit = Make(u"試作機");
    Pilot& aki = PilotNamed(u"アキ");
    // Starting from 0 makes the result the gain itself: 25 percent is a quarter of the maximum,
    // and 500 percent stops at the maximum.
    aki.SetSP(0);
    Event::SelectedUnitForEvent = &unit;
    Run(u"RecoverSP 25");
    EXPECT_EQ(aki.SP(), aki.MaxSP() / 4);
    Run(u"RecoverSP アキ 500");
    EXPECT_EQ(aki.SP(), aki.MaxSP());
    // A subject without a crew has nobody to restore, and that passes without an error.
    Event::SelectedUnitForEvent = &Make(u"試作機", Side::Ally, {});
    EXPECT_EQ(ErrorOf(u"RecoverSP 10"), u"");
    EXPECT_EQ(ErrorOf(u"RecoverPlana 10"), u"");
}

TEST_F(UnitDataCommandsTest, LevelUpStaysWithinItsBounds) {
    Make(u"試作機");
    struct Case {
        TextView amount;
        bool beyondLimit;
        int level;
    };
    // The rows build on each other: -200 stops at 1, 200 from there stops at 99, and 2000 stops at
    // 999. The row with the option comes last because nothing in the loop takes the option away
    // again.
    const Case cases[] = {{u"-200", false, 1}, {u"200", false, 99}, {u"2000", true, 999}};
    for (const Case& c : cases) {
        if (c.beyondLimit) DefineOption(u"レベル限界突破");
        Run(Concat(u"LevelUp アキ ", c.amount));
        EXPECT_EQ(PilotNamed(u"アキ").Level(), c.level) << ToUtf8(c.amount);
    }
}

TEST_F(UnitDataCommandsTest, LevelUpRenewsTheMoraleThatFightingInstinctGives) {
    Make(u"試作機", Side::Ally, {u"闘士"});
    Pilot& fighter = PilotNamed(u"闘士");
    // Starts from a plain 100, so what LevelUp leaves above it is the bonus of 5 per skill level;
    // level 2 would give 110.
    fighter.SetMorale(100);
    Run(u"LevelUp 闘士 1");
    EXPECT_EQ(fighter.Morale(), 100 + 5 * fighter.SkillLevel(u"闘争本能"));
}

TEST_F(UnitDataCommandsTest, ExpUpWithinALevelChangesOnlyTheExperience) {
    Make(u"試作機");
    Pilot& aki = PilotNamed(u"アキ");
    const int level = aki.Level();
    const int exp = aki.Exp();
    Run(u"ExpUp アキ 10");
    EXPECT_EQ(aki.Exp(), exp + 10);
    EXPECT_EQ(aki.Level(), level);
    // Comes on top of the 10 already gained, and must still cross only one level.
    Run(u"ExpUp アキ 500");
    EXPECT_EQ(aki.Level(), level + 1);
}

TEST_F(UnitDataCommandsTest, SetBulletTakesANumberOrTheFirstWeaponOfAName) {
    Unit& unit = Make(u"試作機");
    Event::SelectedUnitForEvent = &unit;
    Run(u"SetBullet ビーム 1");
    EXPECT_EQ(unit.Bullet(1), 1);
    // Setting by name leaves weapon 3 at 6, which is also its upper bound: the 99 below is cut to
    // it.
    EXPECT_EQ(unit.Bullet(3), 6);
    Run(u"SetBullet 3 99");
    EXPECT_EQ(unit.Bullet(3), 6);
    Run(Concat(u"SetStock ", unit.ID, u" 修理装置 -5"));
    EXPECT_EQ(unit.Stock(1), 0);

    struct Case {
        TextView line;
        TextView message;
    };
    // The weapon numbers run from 1 to 3, so 0 and 4 lie just outside.
    const Case cases[] = {
        {u"SetBullet 0 1", u"武器の番号「0」が間違っています"},
        {u"SetBullet 4 1", u"武器の番号「4」が間違っています"},
        {u"SetBullet 光線 1", u"試作機は武器「光線」を持っていません"},
        {u"SetStock 3 1", u"アビリティの番号「3」が間違っています"},
        {u"SetStock 光線 1", u"試作機はアビリティ「光線」を持っていません"},
        {u"SetBullet 1", u"SetBulletコマンドの引数の数が違います"},
        {u"Supply a b", u"Supplyコマンドの引数の数が違います"},
        {u"SetStatus 毒", u"SetStatusコマンドの引数の数が違います"},
        {u"ClearSpecialPower", u"ClearSpecialPowerコマンドの引数の数が違います"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.line), c.message) << ToUtf8(c.line);
}

TEST_F(UnitDataCommandsTest, ConditionsKeepTheLongerLifetimeAndAbsentOnesClearQuietly) {
    Unit& unit = Deployed(u"試作機", 3, 3);
    Event::SelectedUnitForEvent = &unit;
    Run(u"SetStatus 毒 3");
    Run(u"SetStatus 毒 1");
    EXPECT_EQ(unit.ConditionLifetime(u"毒"), 3);
    Run(u"SetStatus 毒 -1");
    // -1 replaces 3 although it is the smaller number, so it ranks as the longer lifetime.
    EXPECT_EQ(unit.ConditionLifetime(u"毒"), -1);
    Run(u"Charge");
    Run(u"Charge");
    // A second Charge does not add to the lifetime of the first.
    EXPECT_EQ(unit.ConditionLifetime(u"チャージ"), 1);
    Run(u"ClearStatus 毒");
    EXPECT_FALSE(unit.IsConditionSatisfied(u"毒"));
    EXPECT_EQ(ErrorOf(u"ClearStatus 麻痺"), u"");
    EXPECT_EQ(ErrorOf(u"ClearMind 集中"), u"");
    unit.MakeSpecialPowerInEffect(u"集中");
    Run(u"ClearSpecialPower 集中");
    EXPECT_FALSE(unit.IsSpecialPowerInEffect(u"集中"));
}

}  // namespace
}  // namespace qel
