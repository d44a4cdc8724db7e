/*
 * Checks the script functions that ask about units, pilots and items by evaluating an expression
 * and comparing the text it gives, so numbers are compared as text too. A test builds its scene
 * with Crewed for a unit with the pilots listed, Walker for a pilot without a unit and NewItem for
 * an item, then evaluates. An argument may be a name or an ID; without one, the functions about a
 * unit turn to Event::SelectedUnitForEvent, which a test must therefore set first. IDs are known
 * only at run time and are pasted into the expression.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/printers.h"
#include "info_fixture.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/view_pictures.h"
#include "units/item.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::commands_tests {
namespace {

using UnitFunctions = InfoWorldTest;

// A term written as a call whose whole text names a definition is read as a variable's name,
// which a local variable of that name answers; else, with no label of that name, it is its own
// text. The same term follows the definitions and the nicknames shown as they change.
TEST_F(UnitFunctions, ACallThatNamesADefinitionFollowsTheDefinitions) {
    constexpr TextView kTerm = u"ジム(改)";
    // In place from the start, so each answer shows whether the term was read as a variable's
    // name: 局所 if it was, the term itself if not.
    Event::LocalVariableList.Add(kTerm, Value::String(u"局所"));
    EXPECT_EQ(Eval(kTerm), kTerm);
    Qel::UnitDefList().Add(kTerm);
    EXPECT_EQ(Eval(kTerm), u"局所");
    Qel::UnitDefList().Delete(kTerm);
    EXPECT_EQ(Eval(kTerm), kTerm);

    PilotData& rin = *Qel::PilotDefList().Item(u"リン");
    rin.SetNickname(kTerm);
    EXPECT_EQ(Eval(kTerm), u"局所");
    // A nickname shown through a variable is read anew at every search.
    rin.SetNickname(u"$(愛称)");
    Event::LocalVariableList.Add(u"愛称", Value::String(u"リン"));
    EXPECT_EQ(Eval(kTerm), kTerm);
    Event::LocalVariableList.Find(u"愛称")->value = Value::String(Text{kTerm});
    EXPECT_EQ(Eval(kTerm), u"局所");
    // The definition and the variables are shared state, so they are put back for the tests that
    // follow.
    rin.SetNickname(u"リン");
    Event::LocalVariableList.Remove(kTerm);
    Event::LocalVariableList.Remove(u"愛称");
}

TEST_F(UnitFunctions, APilotsNameAsksAboutTheUnitItRides) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    gm.SetHP(1000);
    Walker(u"リン");
    EXPECT_EQ(Eval(u"HP(ケイ)"), u"1000");
    EXPECT_EQ(Eval(Concat(u"HP(", gm.ID, u")")), u"1000");
    // リン rides nothing, so there is no unit to ask and the answer is 0 without an error.
    EXPECT_EQ(Eval(u"HP(リン)"), u"0");
    EXPECT_EQ(Eval(u"EN(ケイ)"), u"150");
    EXPECT_EQ(Eval(u"Unit(ケイ)"), u"ジム");
    EXPECT_EQ(Eval(u"UnitID(ケイ)"), gm.ID);
    EXPECT_EQ(Eval(u"Status(ケイ)"), u"待機");
}

TEST_F(UnitFunctions, DamageIsTheShareOfTheMaximumLost) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    Walker(u"リン");
    EXPECT_EQ(Eval(u"Damage(ケイ)"), u"0");
    gm.SetHP(1000);
    // The share lost is cut to a whole number: with 1000 left of 3000, for example, 66.67 percent
    // becomes 66.
    EXPECT_EQ(Eval(u"Damage(ケイ)"), u"66");
    // Nothing to ask about counts as wholly lost, except a missing subject.
    EXPECT_EQ(Eval(u"Damage(リン)"), u"100");
    EXPECT_EQ(Eval(u"Damage(誰でもない)"), u"100");
    EXPECT_EQ(Eval(u"Damage()"), u"0");
    Event::SelectedUnitForEvent = &gm;
    EXPECT_EQ(Eval(u"Damage()"), u"66");
}

TEST_F(UnitFunctions, PilotCountsTheSeatsAndThenTheSupports) {
    Unit& gm = Crewed(u"ジム", {u"ケイ", u"リン"});
    Pilot& support = Walker(u"ミナ");
    // A support is linked from both sides: the pilot points to the unit, and the unit lists the
    // pilot.
    support.Unit = &gm;
    gm.AddSupport(support);
    // Numbers start at 1 and run through the seats before the supports: ケイ is 1, リン 2 and ミナ 3. 0
    // and 4 find nobody, and a lone number is an index into the subject's crew.
    const struct {
        TextView expression;
        TextView answer;
    } cases[] = {
        {u"Pilot(ケイ, 1)", u""},  // the two-argument form wants a unit
        {u"Pilot(%, 1)", u"ケイ"}, {u"Pilot(%, 2)", u"リン"},   {u"Pilot(%, 3)", u"ミナ"}, {u"Pilot(%, 4)", u""},
        {u"Pilot(%, 0)", u""},     {u"Pilot(%)", u"ケイ"},      {u"Pilot(ジム)", u"ケイ"}, {u"Pilot(3)", u"ミナ"},
        {u"Pilot()", u"ケイ"},     {u"PilotID(%, 2)", u"リン"}, {u"CountPilot(%)", u"3"},
    };
    Event::SelectedUnitForEvent = &gm;
    for (const auto& c : cases) {
        const Text expression = Replaced(c.expression, u"%", gm.ID);
        EXPECT_EQ(Eval(expression), c.answer) << ToUtf8(expression);
    }
}

TEST_F(UnitFunctions, PilotValuesComeFromTheMainPilotOrThePilotNamed) {
    Unit& gm = Crewed(u"ジム", {u"ケイ", u"リン"}, 10);
    Walker(u"ミナ", 7);
    EXPECT_EQ(Eval(Concat(u"Level(", gm.ID, u")")), u"10");
    EXPECT_EQ(Eval(u"Level(ミナ)"), u"7");
    EXPECT_EQ(Eval(u"Level(誰でもない)"), u"0");
    // リン sits in the second seat, yet the name gives that pilot's own SP and not the main pilot's.
    EXPECT_EQ(Eval(u"SP(リン)"), ToText(Pilots::Item(u"リン")->SP()));
    EXPECT_EQ(Eval(Concat(u"Skill(", gm.ID, u", 底力)")), u"3");
    EXPECT_EQ(Eval(u"Skill(ミナ, 底力)"), u"0");
    Event::SelectedUnitForEvent = &gm;
    EXPECT_EQ(Eval(u"Morale()"), Eval(u"Morale(ケイ)"));
    // 援護 comes only at level 20.
    EXPECT_EQ(Eval(u"Skill(援護)"), u"0");
    EXPECT_EQ(Eval(u"Skill(底力)"), u"3");
}

TEST_F(UnitFunctions, PilotValuesOfAUnitWithoutAPilotEndTheProgram) {
    Unit& ball = Crewed(u"ボール");
    Event::SelectedUnitForEvent = &ball;
    const struct {
        TextView expression;
        bool ends;
    } cases[] = {
        {u"Level(%)", true},
        {u"Morale(%)", true},
        {u"SP(%)", true},
        {u"Plana(%)", true},
        {u"Skill(%, 底力)", true},
        {u"SP()", true},
        {u"Plana()", true},
        {u"Skill(底力)", true},
        {u"Pilot()", true},
        {u"PilotID()", true},
        // Without an argument these two ask only when a pilot sits aboard; so do the crew
        // functions given the unit.
        {u"Level()", false},
        {u"Morale()", false},
        {u"Pilot(%)", false},
        {u"PilotID(%)", false},
    };
    const Text nobody = u"ユニット「ボール」にパイロットが乗っていません";
    for (const auto& c : cases) {
        const Text expression = Replaced(c.expression, u"%", ball.ID);
        // Emptied for each row, so the single message expected below belongs to this expression.
        view.errors.clear();
        if (c.ends) {
            EXPECT_THROW(Expression::GetValueAsString(expression), ProgramExit) << ToUtf8(expression);
            EXPECT_EQ(view.errors, std::vector<Text>{nobody}) << ToUtf8(expression);
        } else {
            // The answer depends on the function: numbers give 0, names and IDs an empty text.
            EXPECT_TRUE(Eval(expression) == u"0" || Eval(expression).empty()) << ToUtf8(expression);
        }
    }
}

TEST_F(UnitFunctions, AnAdditionalPilotCommandsOnlyWhenTheSubjectIsAsked) {
    Unit& command = Crewed(u"指揮機");
    Event::SelectedUnitForEvent = &command;
    // Crewed was given no pilot, so ミナ can only be the unit's additional pilot.
    EXPECT_EQ(Eval(u"Pilot()"), u"ミナ");
    // Naming the unit asks whether anyone sits aboard, and nobody does.
    EXPECT_EQ(Eval(Concat(u"Pilot(", command.ID, u")")), u"");
    EXPECT_EQ(Eval(Concat(u"PilotID(", command.ID, u")")), u"");
}

TEST_F(UnitFunctions, UnequippedCountsOnlyExistingItemsThatNobodyCarries) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    Item& carried = NewItem(u"剣");
    gm.AddItem(carried);
    NewItem(u"増加装甲");
    NewItem(u"剣").Exist = false;
    // Fourth item made but second among the unequipped: the carried 剣 and the one that no longer
    // exists take no number. The ID check tells it from the other two of that name.
    Item& spare = NewItem(u"剣");
    EXPECT_EQ(Eval(u"CountItem(未装備)"), u"2");
    EXPECT_EQ(Eval(u"Item(未装備, 2)"), u"剣");
    EXPECT_EQ(Eval(u"ItemID(未装備, 2)"), spare.ID);
    EXPECT_EQ(Eval(u"Item(未装備, 3)"), u"");
    EXPECT_EQ(Eval(u"CountItem(ケイ)"), u"1");
    EXPECT_EQ(Eval(u"ItemID(ケイ, 1)"), carried.ID);
    EXPECT_EQ(Eval(u"IsEquiped(ケイ, 剣)"), u"1");
    EXPECT_EQ(Eval(u"IsEquiped(ケイ, 増加装甲)"), u"0");
}

TEST_F(UnitFunctions, IsDefinedTriesPilotsThenUnitsThenItems) {
    Pilot& kei = Walker(u"ケイ");
    Crewed(u"ボール");
    NewItem(u"剣");
    EXPECT_EQ(Eval(u"IsDefined(ケイ, パイロット)"), u"1");
    // With Alive false the pilot counts as not defined, whether or not the kind is given.
    kei.Alive = false;
    EXPECT_EQ(Eval(u"IsDefined(ケイ, パイロット)"), u"0");
    EXPECT_EQ(Eval(u"IsDefined(ケイ)"), u"0");
    EXPECT_EQ(Eval(u"IsDefined(ボール)"), u"1");
    EXPECT_EQ(Eval(u"IsDefined(ボール, ユニット)"), u"1");
    EXPECT_EQ(Eval(u"IsDefined(剣)"), u"1");
    EXPECT_EQ(Eval(u"IsDefined(剣, ユニット)"), u"0");
    // An unknown kind gives 0 even though an item of that name exists.
    EXPECT_EQ(Eval(u"IsDefined(剣, 何か)"), u"0");
}

TEST_F(UnitFunctions, AFeatureAliasIsAskedAsTheFeatureItStandsFor) {
    Unit& ball = Crewed(u"ボール");
    // The alias 守り is its entry バリア for a named unit, but its first entry シールド alone.
    EXPECT_EQ(Eval(Concat(u"IsAvailable(", ball.ID, u", 守り)")), u"0");
    EXPECT_EQ(Eval(Concat(u"IsAvailable(", ball.ID, u", シールド)")), u"1");
    // The entry's data need only begin with the alias's name: バリア=盾壁 is the entry of 盾.
    EXPECT_EQ(Eval(Concat(u"IsAvailable(", ball.ID, u", 盾)")), u"0");
    Event::SelectedUnitForEvent = &ball;
    EXPECT_EQ(Eval(u"IsAvailable(守り)"), u"1");
    EXPECT_EQ(Eval(u"Condition(行動不能)"), u"0");
}

TEST_F(UnitFunctions, PositionsTakeNumbersThePointAndUnits) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    gm.X = 4;
    gm.Y = 9;
    Commands::SelectedX = 12;
    EXPECT_EQ(Eval(u"X(ケイ)"), u"4");
    EXPECT_EQ(Eval(u"Y(ケイ)"), u"9");
    EXPECT_EQ(Eval(u"X(\"5\")"), u"5");
    // This word stands for the selected point, so the 12 comes from SelectedX and from no unit.
    EXPECT_EQ(Eval(u"X(目標地点)"), u"12");
    EXPECT_EQ(Eval(u"X(誰でもない)"), u"0");
    EXPECT_EQ(Eval(u"WX(\"5\")"), ToText(GUI::MapToPixelX(5)));
    EXPECT_EQ(Eval(u"WY(ケイ)"), ToText(GUI::MapToPixelY(9)));
    // An unknown name counts as coordinate 0, which is then converted, so the answer is the pixel
    // position of column 0.
    EXPECT_EQ(Eval(u"WX(誰でもない)"), ToText(GUI::MapToPixelX(0)));
}

TEST_F(UnitFunctions, NicknamePrefersThePilotToTheCharacter) {
    Walker(u"ケイ");
    EXPECT_EQ(Eval(u"Nickname(ケイ)"), u"ケイ");
    EXPECT_EQ(Eval(u"Nickname(ナレーター)"), u"語り手");
    EXPECT_EQ(Eval(u"Nickname(剣)"), u"剣");
    EXPECT_EQ(Eval(u"Nickname(誰でもない)"), u"");
    EXPECT_EQ(Eval(u"Party(ケイ)"), u"味方");
}

TEST_F(UnitFunctions, PartnersCountFromOneAndZeroIsTheSubject) {
    Unit& gm = Crewed(u"ジム", {u"ケイ"});
    Unit& ball = Crewed(u"ボール");
    Event::SelectedUnitForEvent = &gm;
    // Slot 0 is left out of the count: two entries give 1 partner, and Partner(1) reads the second
    // entry, while Partner(0) answers with the subject.
    Commands::SelectedPartners = {nullptr, &ball};
    EXPECT_EQ(Eval(u"CountPartner()"), u"1");
    EXPECT_EQ(Eval(u"Partner(0)"), gm.ID);
    EXPECT_EQ(Eval(u"Partner(1)"), ball.ID);
    EXPECT_EQ(Eval(u"Partner(2)"), u"");
}

TEST_F(UnitFunctions, RelationReadsTheVariableOfBothDefinitions) {
    Walker(u"ケイ");
    Walker(u"リン");
    // The variable's name holds the pair in order: only 関係:ケイ:リン is set, so the reverse question
    // gives 0.
    ScriptRun run{
        u"プロローグ:\n関係:ケイ:リン = 7\na = Relation(ケイ, リン)\nb = Relation(リン, ケイ)\n"
        u"c = Relation(ケイ, 誰でもない)\nExit\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"a"), u"7");
    EXPECT_EQ(run.Value(u"b"), u"0");
    EXPECT_EQ(run.Value(u"c"), u"0");
}

TEST_F(UnitFunctions, TermTakesAtMostTwoArguments) {
    Crewed(u"ボール");
    // A second argument that names no unit changes nothing, while a third makes the answer empty.
    EXPECT_EQ(Eval(u"Term(ＨＰ)"), Eval(u"Term(ＨＰ, 誰でもない)"));
    EXPECT_NE(Eval(u"Term(ＨＰ)"), u"");
    EXPECT_EQ(Eval(u"Term(ＨＰ, 1, 2)"), u"");
}

}  // namespace
}  // namespace qel::commands_tests
