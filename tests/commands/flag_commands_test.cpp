// The marks that Disable, Enable, Fix, Release, SetSkill, ClearSkill, SetMessage and SetRelation
// leave as script variables.
#include "harness/printers.h"
#include "script/events.h"
#include "script/variables.h"
#include "unit_world_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel {
namespace {

using FlagCommandsTest = UnitWorldTest;

// The second Enable finds its mark already gone and must leave it absent. With a unit named first,
// the mark's key holds both the unit and the ability.
TEST_F(FlagCommandsTest, DisableAndEnableWriteAndRemoveTheirMarks) {
    Make(u"試作機");
    Run(u"Disable ビーム");
    Run(u"Disable 試作機 改造");
    EXPECT_EQ(Global(u"Disable(ビーム)"), u"1");
    EXPECT_EQ(Global(u"Disable(試作機,改造)"), u"1");
    Run(u"Enable ビーム");
    Run(u"Enable ビーム");
    EXPECT_EQ(Global(u"Disable(ビーム)"), u"(none)");
    EXPECT_EQ(ErrorOf(u"Disable \"\""), u"Disableコマンドに指定された能力名が空文字列です");
    EXPECT_EQ(ErrorOf(u"Enable"), u"Enableコマンドの引数の数が違います");
}

// Fix accepts the nickname なっちゃん but writes the mark under the name ナツ, so Release by name finds
// the same variable. Without an argument both commands take the selected unit's first pilot, here
// ナツ and not アキ.
TEST_F(FlagCommandsTest, FixMarksTheFirstPilotByNameAndReleaseTheCommander) {
    Unit& unit = Make(u"試作機", Side::Ally, {u"ナツ", u"アキ"});
    Run(u"Fix なっちゃん");
    EXPECT_EQ(Global(u"Fix(ナツ)"), u"1");
    Run(u"Release ナツ");
    EXPECT_EQ(Global(u"Fix(ナツ)"), u"(none)");
    Event::SelectedUnitForEvent = &unit;
    Run(u"Fix");
    EXPECT_EQ(Global(u"Fix(ナツ)"), u"1");
    Run(u"Release");
    EXPECT_EQ(Global(u"Fix(ナツ)"), u"(none)");

    EXPECT_EQ(ErrorOf(u"Fix 誰か"), u"パイロット名またはアイテム名誰かが間違っています");
    // A unit without a crew leaves the short forms no pilot to act on. SetRelation with two
    // arguments reads アキ as the other party and takes its own pilot from the selected unit, so it
    // fails in the same way.
    Event::SelectedUnitForEvent = &Make(u"試作機", Side::Ally, {});
    EXPECT_EQ(ErrorOf(u"Release"), u"指定されたユニットにパイロットが乗っていません");
    EXPECT_EQ(ErrorOf(u"SetRelation アキ 10"), u"指定されたユニットにパイロットが乗っていません");
}

// Ability(ハル) lists the skill names, and Ability(ハル,name) holds the level followed by the data.
// Setting 底力 again replaces level 2 with 3 and adds no second name to the list. For 切り払い, the
// data's first word, 技, also gets a variable with the level 1.5, and ClearSkill has to remove that
// one too.
TEST_F(FlagCommandsTest, SetSkillKeepsOneEntryAndTheLaterLevel) {
    Run(u"SetSkill ハル 底力 2");
    Run(u"SetSkill ハル 底力 3 \"解説 強い\"");
    Run(u"SetSkill ハル 切り払い 1.5 \"技 見切り\"");
    EXPECT_EQ(Global(u"Ability(ハル)"), u"底力 切り払い");
    EXPECT_EQ(Global(u"Ability(ハル,底力)"), u"3 解説 強い");
    EXPECT_EQ(Global(u"Ability(ハル,切り払い)"), u"1.5 技 見切り");
    EXPECT_EQ(Global(u"Ability(ハル,技)"), u"1.5");

    Run(u"ClearSkill ハル 切り払い");
    EXPECT_EQ(Global(u"Ability(ハル,切り払い)"), u"(none)");
    EXPECT_EQ(Global(u"Ability(ハル,技)"), u"(none)");
    EXPECT_EQ(Global(u"Ability(ハル)"), u"底力");
    EXPECT_EQ(ErrorOf(u"SetSkill 誰か 底力 1"), u"「誰か」というパイロットが見つかりません");
    EXPECT_EQ(ErrorOf(u"SetSkill ハル 底力"), u"SetSkillコマンドの引数の数が違います");
}

// The list names the alias's elements, never 守護 itself. The one given level of 2 comes out as 3
// for 底力 and 2 for 根性, so the element's own entry counts as well. The pilot is asked besides the
// variables, because granting and clearing must both reach the skills in play.
TEST_F(FlagCommandsTest, AnAliasGrantsEachElementWithItsLevelAdded) {
    Make(u"試作機");
    Run(u"SetAbility アキ 守護 2");
    EXPECT_EQ(Global(u"Ability(アキ)"), u"底力 根性");
    EXPECT_EQ(Global(u"Ability(アキ,底力)"), u"3 守Lv2 a");
    EXPECT_EQ(Global(u"Ability(アキ,根性)"), u"2");
    EXPECT_TRUE(PilotNamed(u"アキ").IsSkillAvailable(u"根性"));
    Run(u"ClearAbility アキ 守護");
    EXPECT_EQ(Global(u"Ability(アキ)"), u"(none)");
    EXPECT_FALSE(PilotNamed(u"アキ").IsSkillAvailable(u"根性"));
}

// The message is stored under アキ, the unit's first pilot, even when ハル is to speak. Only the form
// with an expression, ハル(怒), keeps the speaker, as a prefix before "::". The text 解除 deletes the
// variable.
TEST_F(FlagCommandsTest, SetMessageWritesUnderTheCommanderAndCancels) {
    Make(u"試作機", Side::Ally, {u"アキ", u"ハル"});
    Run(u"SetMessage ハル 攻撃 行くぞ");
    EXPECT_EQ(Expression::GetVariable(u"Message(アキ,攻撃)", ValueType::String).AsText(), u"行くぞ");
    Run(u"SetMessage ハル(怒) 攻撃 許さない");
    EXPECT_EQ(Expression::GetVariable(u"Message(アキ,攻撃)", ValueType::String).AsText(), u"ハル(怒)::許さない");
    Run(u"SetMessage アキ 攻撃 解除");
    EXPECT_FALSE(Expression::IsVariableDefined(u"Message(アキ,攻撃)"));

    Pilots::Add(u"フユ", 10, Side::Ally);
    EXPECT_EQ(ErrorOf(u"SetMessage フユ 攻撃 行くぞ"), u"「フユ」はユニットに乗っていません");
    EXPECT_EQ(ErrorOf(u"SetMessage 誰か(怒) 攻撃 行くぞ"), u"「誰か(怒)」というパイロットが見つかりません");
    Event::SelectedUnitForEvent = &Make(u"試作機", Side::Ally, {});
    EXPECT_EQ(ErrorOf(u"SetMessage 攻撃 行くぞ"), u"指定されたユニットにはパイロットが乗っていません");
}

// The nickname and the name lead to one variable, so a 0 given under ナツ removes what なっちゃん set.
TEST_F(FlagCommandsTest, ARelationOfZeroIsRemoved) {
    Run(u"SetRelation アキ なっちゃん 3");
    EXPECT_EQ(Global(u"関係:アキ:ナツ"), u"3");
    Run(u"SetRelation アキ ナツ 0");
    EXPECT_EQ(Global(u"関係:アキ:ナツ"), u"(none)");
    EXPECT_EQ(ErrorOf(u"SetRelation アキ 誰か 1"), u"キャラクター名が間違っています");
}

}  // namespace
}  // namespace qel
