/*
 * Checks how a pilot's skills are put together from three sources: the definition, by level;
 * script variables named Ability(...); and conditions on the unit whose names are a skill followed
 * by 付加 for a grant, 強化 for a raise or 使用不能 for a ban. What the unit adds goes to the lead pilot
 * only, and grants and raises show as soon as the condition is added. After changing script
 * variables or banning a skill the tests call Update before they look.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "pilot_fixture.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel::units_tests {
namespace {

using PilotSkillsTest = PilotTest;

// Entries with equal data collapse into one and the later level stands, 2 here. Different data
// keeps both, and the second gets a key with :2 so that the two do not collide.
TEST_F(PilotSkillsTest, ARepeatableSkillKeepsOneEntryForEachData) {
    Pilot& same =
        Make(u"ケン", 10, 40, {{u"ＳＰ消費減少", 1, u"熱血 必中", 1}, {u"ＳＰ消費減少", 2, u"熱血 必中", 10}});
    ASSERT_EQ(same.CountSkill(), 1);
    EXPECT_EQ(same.SkillLevel(u"ＳＰ消費減少"), 2);

    Pilot& different =
        Make(u"リョウ", 10, 40, {{u"ＳＰ消費減少", 1, u"熱血 必中", 1}, {u"ＳＰ消費減少", 2, u"集中 ひらめき", 10}});
    ASSERT_EQ(different.CountSkill(), 2);
    EXPECT_EQ(different.Skills().KeyAt(2).text(), u"ＳＰ消費減少:2");
    // By number, each entry answers for itself.
    EXPECT_EQ(different.SkillLevel(1), 1);
    EXPECT_EQ(different.SkillLevel(2), 2);
    EXPECT_EQ(different.SkillData(2), u"集中 ひらめき");
}

// A skill counts from its own level on, so 5 is enough for the second 切り払い and one short for 底力.
// The later entry replaces the earlier one: the level is 3, not 1 + 3.
TEST_F(PilotSkillsTest, OnlySkillsAcquiredAtTheLevelCountAndTheLatestWins) {
    Pilot& pilot = Make(u"ケン", 5, 40, {{u"切り払い", 1, {}, 1}, {u"切り払い", 3, {}, 5}, {u"底力", 2, {}, 6}});
    EXPECT_EQ(pilot.SkillLevel(u"切り払い"), 3);
    EXPECT_FALSE(pilot.IsSkillAvailable(u"底力"));
    pilot.SetLevel(6);
    EXPECT_TRUE(pilot.IsSkillAvailable(u"底力"));
}

TEST_F(PilotSkillsTest, ScriptVariablesGrantAndTakeAwaySkills) {
    Pilot& pilot = Make(u"ケン", 1, 40, {{u"底力", 2}});
    for (TextView name : {u"Ability(ケン)", u"Ability(ケン,底力)", u"Ability(ケン,見切り)"}) DefineGlobal(name);
    Expression::SetVariableAsString(u"Ability(ケン)", u"底力 見切り");
    // A level of 0 takes the skill away, although both the definition and the list above grant it.
    Expression::SetVariableAsString(u"Ability(ケン,底力)", u"0");
    // -1 means that no level is given: the skill then reads as level 1 but as not specified. The
    // words after the number become its data.
    Expression::SetVariableAsString(u"Ability(ケン,見切り)", u"-1 説明 文");
    // The pilot was made before the variables existed, so the skills have to be worked out again.
    pilot.Update();
    EXPECT_FALSE(pilot.IsSkillAvailable(u"底力"));
    EXPECT_TRUE(pilot.IsSkillAvailable(u"見切り"));
    EXPECT_EQ(pilot.SkillLevel(u"見切り"), 1);
    EXPECT_FALSE(pilot.IsSkillLevelSpecified(u"見切り"));
    EXPECT_EQ(pilot.SkillData(u"見切り"), u"説明 文");
}

TEST_F(PilotSkillsTest, AUnitGrantsAndRaisesSkillsOfItsLeadPilotOnly) {
    Pilot& main = Make(u"ケン", 1, 40, {{u"超反応", 2}});
    Unit& unit = Seat(u"ガンタンク", main);
    Pilot& second = Make(u"リョウ");
    // Linked by hand, because Seat would create another unit instead of filling the second place
    // in this one.
    second.Unit = &unit;
    unit.AddPilot(second);

    unit.AddCondition(u"切り払い付加", UnitCondition::kPermanent, 3);
    EXPECT_TRUE(main.IsSkillAvailable(u"切り払い"));
    EXPECT_EQ(main.SkillLevel(u"切り払い"), 3);
    EXPECT_FALSE(second.IsSkillAvailable(u"切り払い"));
    EXPECT_EQ(second.SkillLevel(u"切り払い"), 0);

    unit.AddCondition(u"超反応強化", UnitCondition::kPermanent, 1);
    // 修正値 asks for the unit's raise alone and 基本値 for the pilot's own level; with neither, the
    // answer is the sum, 2 + 1 = 3. The shown name keeps the two apart as Lv2+1.
    EXPECT_EQ(main.SkillLevel(u"超反応", u"修正値"), 1);
    EXPECT_EQ(main.SkillLevel(u"超反応", u"基本値"), 2);
    EXPECT_EQ(main.SkillLevel(u"超反応"), 3);
    EXPECT_EQ(main.SkillName(u"超反応"), u"超反応Lv2+1");
    EXPECT_EQ(main.SkillName0(u"超反応"), u"超反応");
}

// The condition is written newtype, yet the skill is found as NewType and NEWTYPE. Every way of
// removing a condition must be noticed, or a level that no longer applies would go on being
// reported.
TEST_F(PilotSkillsTest, TheUnitsSkillConditionsAreFoundInAnyLetterCaseUntilRemoved) {
    Pilot& main = Make(u"ケン", 1, 40, {{u"見切り", 1}});
    Unit& unit = Seat(u"ジム", main);
    unit.AddCondition(u"毒", 3);
    unit.AddCondition(u"newtype付加", UnitCondition::kPermanent, 2);
    unit.AddCondition(u"見切り強化２", UnitCondition::kPermanent, 4);
    EXPECT_EQ(main.SkillLevel(u"NewType"), 2);
    EXPECT_EQ(main.SkillLevel(u"見切り"), 5);

    unit.DeleteCondition0(u"毒");  // a removal rebuilds what the list knows of the others
    EXPECT_EQ(main.SkillLevel(u"NEWTYPE"), 2);
    unit.DeleteCondition0(u"newtype付加");
    EXPECT_EQ(main.SkillLevel(u"newtype"), 0);
    EXPECT_FALSE(main.IsSkillAvailable(u"newtype"));
    // Empties the list directly instead of deleting by name; the raise of 4 must vanish all the
    // same, from 5 back to 1.
    unit.MutableConditions().Clear();
    EXPECT_EQ(main.SkillLevel(u"見切り"), 1);
}

TEST_F(PilotSkillsTest, AGrantReplacesTheLevelAndEveryRaiseAddsToIt) {
    Pilot& main = Make(u"ケン", 1, 40, {{u"見切り", 1}});
    Unit& unit = Seat(u"ジム", main);
    // The name starts with 見切り but belongs to 見切り改. A search by the beginning of the name alone
    // would wrongly add 7 to 見切り.
    unit.AddCondition(u"見切り改強化", UnitCondition::kPermanent, 7);  // another skill's
    unit.AddCondition(u"見切り付加２", UnitCondition::kPermanent, 5);
    EXPECT_EQ(main.SkillLevel(u"見切り"), 5);
    unit.AddCondition(u"見切り付加", UnitCondition::kPermanent, 2);
    EXPECT_EQ(main.SkillLevel(u"見切り"), 2) << "付加 goes before 付加２";
    // Raises add up whatever their order: 2 from the grant + 0.5 + 1 = 3.5. The pilot's own level
    // stays 1, as 基本値 shows.
    unit.AddCondition(u"見切り強化２", UnitCondition::kPermanent, 0.5);
    unit.AddCondition(u"見切り強化", UnitCondition::kPermanent, 1);
    EXPECT_EQ(main.SkillLevel(u"見切り"), 3.5);
    EXPECT_EQ(main.SkillLevel(u"見切り", u"基本値"), 1);
    EXPECT_EQ(main.SkillLevel(u"見切り改"), 7);
    EXPECT_EQ(main.SkillLevel(1), 3.5) << "asked by position, the same";
}

// Data given for a skill takes the place of its name, and brackets around it are dropped. 格闘ＵＰ is
// shown as hidden except by SkillNameForNS. A skill the pilot lacks answers with the name asked
// for, but a position past the end with an empty text. SkillType goes the other way, from a shown
// name, with or without a level, back to the skill.
TEST_F(PilotSkillsTest, DisplayNames) {
    Pilot& pilot = Make(u"ケン", 1, 40,
                        {{u"超反応", 2}, {u"格闘ＵＰ", 5}, {u"階級", 3, u"少佐"}, {u"底力", kDefaultLevel, u"(根性)"}});
    EXPECT_EQ(pilot.SkillName(u"超反応"), u"超反応Lv2");
    EXPECT_EQ(pilot.SkillName(u"格闘ＵＰ"), u"非表示");
    EXPECT_EQ(pilot.SkillName0(u"格闘ＵＰ"), u"非表示");
    EXPECT_EQ(pilot.SkillNameForNS(u"格闘ＵＰ"), u"格闘ＵＰ");
    EXPECT_EQ(pilot.SkillName(u"階級"), u"少佐");
    EXPECT_EQ(pilot.SkillName(u"底力"), u"根性");
    EXPECT_EQ(pilot.SkillName(u"見切り"), u"見切り");
    EXPECT_EQ(pilot.SkillName(9), u"");
    EXPECT_EQ(pilot.SkillType(u"超反応Lv2"), u"超反応");
    EXPECT_EQ(pilot.SkillType(u"少佐"), u"階級");
    EXPECT_EQ(pilot.SkillType(u"根性"), u"底力");
}

TEST_F(PilotSkillsTest, TheUnitsConditionsNameTheSkillsOfItsLeadPilot) {
    Pilot& main = Make(u"ケン", 1, 40, {{u"超反応", 2}, {u"同調率", 50}, {u"底力", 1, u"元"}});
    Unit& unit = Seat(u"ジム", main);
    // 甲 and 反撃 get both kinds of grant, to show which one decides when 付加 brings no level or no
    // data. 底力 has data of its own, 元, for the grant to replace.
    const struct {
        TextView condition;
        double level;
        TextView data;
    } conditions[] = {
        {u"超反応強化", 1, u""},
        {u"同調率強化", 5, u""},
        {u"見切り強化", 2, u""},
        {u"切り払い付加", 3, u""},
        {u"剣技付加", kDefaultLevel, u"斬撃 説明"},
        {u"甲付加２", 2, u"乙"},
        {u"甲付加", kDefaultLevel, u""},
        {u"反撃付加", kDefaultLevel, u""},
        {u"反撃付加２", 4, u""},
        {u"底力付加", kDefaultLevel, u""},
    };
    for (const auto& c : conditions) unit.AddCondition(c.condition, UnitCondition::kPermanent, c.level, c.data);
    // A raise without any base shows the base as Lv0. Of a grant's data only the first word is the
    // name, so 斬撃 説明 shows as 斬撃.
    const struct {
        TextView skill;
        TextView name;
        TextView name0;
    } cases[] = {
        {u"超反応", u"超反応Lv2+1", u"超反応"},
        {u"同調率", u"同調率", u"同調率"},  // its level is never shown with a raise
        {u"見切り", u"見切りLv0+2", u"見切り"},
        {u"切り払い", u"切り払いLv3", u"切り払い"},
        {u"剣技", u"斬撃", u"斬撃"},
        {u"甲", u"乙Lv2", u"乙"},  // a grant without a word of its own keeps the name it found
    };
    for (const auto& c : cases) {
        EXPECT_EQ(main.SkillName(c.skill), c.name) << ToUtf8(c.skill);
        EXPECT_EQ(main.SkillName0(c.skill), c.name0) << ToUtf8(c.skill);
    }
    // A grant without a level hides the level of the second kind of grant.
    EXPECT_FALSE(main.IsSkillLevelSpecified(u"反撃"));
    EXPECT_TRUE(main.IsSkillLevelSpecified(u"見切り"));
    // A grant's data stands, even when it is empty.
    EXPECT_EQ(main.SkillData(u"底力"), u"");
}

// The ban wins over the pilot's own level of 2: the skill counts as absent, not merely as lowered.
TEST_F(PilotSkillsTest, ASkillThatTheUnitDisablesIsGone) {
    Pilot& pilot = Make(u"ケン", 1, 40, {{u"底力", 2}});
    Unit& unit = Seat(u"ジム", pilot);
    unit.AddCondition(u"底力使用不能", 2);
    pilot.Update();
    EXPECT_FALSE(pilot.IsSkillAvailable(u"底力"));
}

}  // namespace
}  // namespace qel::units_tests
