/*
 * Checks how a line of script becomes a command with typed arguments, and how labels are split,
 * registered, found and switched off. Most command tests go through the Parse helper, which needs
 * no loaded script and copies the outcome into a plain value. The label tests either read a
 * LabelData directly or build a ScriptFixture and then work on the tables behind Event's static
 * functions. Those tables are shared, so what a lookup or a clearing finds depends on which labels
 * were added before it and in what order.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "script/cmd_data.h"
#include "script/command_id.h"
#include "script/events.h"
#include "script/labels.h"
#include "script/line_table.h"
#include "script_fixture.h"

namespace qel {
namespace {

TEST(Commands, EveryKeywordParsesToItsIdentifier) {
    const std::pair<TextView, CmdId> cases[] = {
        {u"arc", CmdId::Arc},
        {u"clearability", CmdId::ClearSkill},
        {u"mind", CmdId::SpecialPower},
        {u"mapweapon", CmdId::MapAttack},
        {u"clearflash", CmdId::ClearFlash},
        {u"endsw", CmdId::EndSw},
    };
    for (const auto& [word, id] : cases) EXPECT_EQ(FindCommandKeyword(word), id) << ToUtf8(word);
    int found = 0;
    // Goes from identifier to keyword and back. Two identifiers with the same keyword would lose
    // one from the count, and a newly added command changes the total expected below.
    for (int id = 2; id < kCommandIdCount; ++id) {
        const TextView keyword = CommandKeyword(static_cast<CmdId>(id));
        if (!keyword.empty() && FindCommandKeyword(keyword) == static_cast<CmdId>(id)) ++found;
    }
    // All but the two that the parser derives (PaintString with ";" and Case Else).
    EXPECT_EQ(found, 186);
    EXPECT_EQ(CommandSpelling(CmdId::GameClear), u"GameClear");
}

// argNum counts the command word as argument 1, while args starts at argument 2, so args[n] is
// what GetArg(n + 2) gave.
struct Parsed {
    CmdId id;
    int argNum;
    std::vector<std::pair<Text, ArgKind>> args;
};

// The arguments are copied into Text because the CmdData they come from ends with this function.
Parsed Parse(TextView text) {
    CmdData line{1};
    line.Parse(text);
    Parsed parsed{line.Name(), line.ArgNum(), {}};
    for (int n = 2; n <= line.ArgNum(); ++n) parsed.args.emplace_back(line.GetArg(n), line.ArgType(n));
    return parsed;
}

// A leading digit is not enough for Number: 12ab is a Literal. A plain string loses its quotes,
// but one holding $( keeps them and becomes a Term, since it still has to be evaluated.
TEST(Commands, ArgumentsAreTypedByTheirFirstCharacter) {
    const Parsed parsed = Parse(u"Print 007 -x \"a b\" \"$(x)\" `q` word 12ab");
    ASSERT_EQ(parsed.argNum, 8);
    const std::vector<std::pair<Text, ArgKind>> expected = {
        {u"007", ArgKind::Number}, {u"-x", ArgKind::Literal}, {u"a b", ArgKind::Literal},  {u"\"$(x)\"", ArgKind::Term},
        {u"q", ArgKind::Literal},  {u"word", ArgKind::Term},  {u"12ab", ArgKind::Literal},
    };
    EXPECT_EQ(parsed.args, expected);
    CmdData line{1};
    line.Parse(u"Wait 007");
    EXPECT_EQ(line.GetArgAsString(2), u"7");
    // Asked again after the value was read as "7": the conversion must not overwrite the text as
    // written.
    EXPECT_EQ(line.GetArg(2), u"007");
}

TEST(Commands, AssignmentsAndLabelCallsBecomeSetAndCall) {
    const Parsed set = Parse(u"x = a + 1");
    EXPECT_EQ(set.id, CmdId::Set);
    // args[0] is the target; everything right of the sign is joined into one bracketed term.
    EXPECT_EQ(set.args[1], std::pair(Text{u"(a + 1)"}, ArgKind::Term));

    const Parsed call = Parse(u"Greeting 1 2");
    EXPECT_EQ(call.id, CmdId::Call);
    // The inserted Call takes the first place and the label moves to the second, so three words
    // count as four.
    EXPECT_EQ(call.argNum, 4);
    EXPECT_EQ(call.args[0].first, u"Greeting");

    EXPECT_EQ(Parse(u"foo (a").id, CmdId::Nop);
    EXPECT_EQ(Parse(u"label:").id, CmdId::Nop);
    // Letter case does not matter for these words, and the While of a Do line is stored in lower
    // case.
    EXPECT_EQ(Parse(u"Case ELSE").id, CmdId::CaseElse);
    EXPECT_EQ(Parse(u"Do While x").args[0].first, u"while");
}

TEST(Commands, IfLinesStoreTheirConditionForm) {
    // The second stored argument holds the form: 1 for a lone word, 2 for Not before a lone word,
    // 0 for the other conditions here, such as Not (x) or a comparison.
    const auto form = [](TextView text) { return Parse(text).args[1].first; };
    EXPECT_EQ(form(u"If x Then"), u"1");
    EXPECT_EQ(form(u"If Not x Then"), u"2");
    EXPECT_EQ(form(u"If Not (x) Then"), u"0");
    EXPECT_EQ(form(u"If x = 1 Then"), u"0");
    const Parsed bracketed = Parse(u"If (x = 1) Then");
    // The outer brackets are stripped from the stored condition.
    EXPECT_EQ(bracketed.args[0].first, u"x = 1");
    EXPECT_EQ(bracketed.args[1].first, u"0");
    const Parsed jump = Parse(u"If x > 1 Goto 終わり");
    // A jump on the same line follows the form as two more arguments, the word in lower case and
    // then the label.
    EXPECT_EQ(jump.args[2].first, u"goto");
    EXPECT_EQ(jump.args[3].first, u"終わり");
}

TEST(Commands, PaintStringEndingInSemicolonKeepsItsPosition) {
    const Parsed parsed = Parse(u"PaintString 10 20 こんにちは;");
    // The semicolon is taken off the text and lives on only in the identifier.
    EXPECT_EQ(parsed.id, CmdId::PaintStringEnd);
    EXPECT_EQ(parsed.argNum, 4);
    EXPECT_EQ(parsed.args[2], std::pair(Text{u"こんにちは"}, ArgKind::Term));
    // With no position given, the rest of the line is one Literal with its blank kept, so argNum
    // is 2 and not 3.
    const Parsed rest = Parse(u"PaintString あいう えお");
    EXPECT_EQ(rest.argNum, 2);
    EXPECT_EQ(rest.args[0], std::pair(Text{u"あいう えお"}, ArgKind::Literal));
}

TEST(Commands, EndOutsideATalkIsNoCommand) {
    ScriptFixture script{u"プロローグ:\nx = 1\nExit\n"};
    Event::SetLineText(3, u"END");
    // Emptied first, so that the message found below can only come from this Exec.
    ScriptFixture::Shown().clear();
    EXPECT_EQ(Event::EventCmd(3).Exec(), -1);
    EXPECT_THAT(ScriptFixture::Shown(), testing::HasSubstr(ToUtf8(u"ENDというコマンドは存在しません")));
}

TEST(Labels, PrefixesKindsAndKeys) {
    const LabelData starred{u"*破壊 アオイ", 5};
    EXPECT_EQ(starred.Name(), LabelKind::Destruction);
    // The first mark is worth 2 and the second 1, and a minus is worth nothing: "*" gives 2, "-*"
    // 1, "**" 3 and "--" 0.
    EXPECT_EQ(starred.AsterNum(), 2);
    EXPECT_EQ(LabelData(u"-*ターン 1 味方", 1).AsterNum(), 1);
    EXPECT_EQ(LabelData(u"**ターン 1 味方", 1).AsterNum(), 3);
    EXPECT_EQ(LabelData(u"--ターン 1 味方", 1).AsterNum(), 0);
    // Para counts the label's own name as 1, so 3 is the second word after it.
    EXPECT_EQ(LabelData(u"脱出 アオイ N", 1).Para(3), u"N");
    EXPECT_EQ(LabelData(u"進入 アオイ \"x y\"", 1).Para(3), u"x y");
}

TEST(Labels, RegistrationKeepsTheRightDuplicate) {
    ScriptFixture script{u"x = 1\n"};
    Event::AddLabel(u"*破壊 アオイ", 100);
    Event::AddLabel(u"*破壊  アオイ", 120);
    // An event label's key ends in its line, so both duplicates stay. The doubled blank of the
    // second is reduced to one in the key.
    EXPECT_EQ(Event::FindEventLabelByKey(u"*破壊 アオイ(120)"), 120);
    Event::AddLabel(u"Sub", 10);
    Event::AddLabel(u"sub", 20);
    Event::AddSysLabel(u"Lib", 30);
    Event::AddSysLabel(u"Lib", 40);
    Event::AddSysLabel(u"SUB", 50);
    // Normal labels ignore letter case and the first one, 10, stays, even against the later system
    // label at 50. Between two system labels the later wins, 40 over 30.
    EXPECT_EQ(Event::FindNormalLabel(u"SUB"), 10);
    EXPECT_EQ(Event::FindNormalLabel(u"lib"), 40);

    // 105 lies between the labels at 100 and 120, so it belongs to the one at 100, and only that
    // entry goes off.
    Event::ClearEventLabelAt(105);
    EXPECT_FALSE(Event::EventLabels()[0]->Enable);
    EXPECT_TRUE(Event::EventLabels()[1]->Enable);
    // Restoring goes by the label's text without a line.
    Event::RestoreEventLabel(u"*破壊 アオイ");
    EXPECT_TRUE(Event::EventLabels()[0]->Enable);
}

// A library label registered again by the first scenario load has two entries; ClearEvent
// switches both off, so that the label stays silent whichever entry the matcher meets.
TEST(Labels, ClearEventSwitchesOffEveryEntryOfTheLine) {
    ScriptFixture script{u"x = 1\n"};
    Event::AddSysLabel(u"破壊 ケイ", 60);
    Event::AddSysLabel(u"破壊 ケイ", 60);
    // The loop below would also pass on an empty table, so an entry must be proved to exist first.
    ASSERT_EQ(Event::FindEventLabelByKey(u"破壊 ケイ(60)"), 60);
    Event::ClearEventLabelAt(60);
    for (const LabelData* label : Event::EventLabels()) EXPECT_FALSE(label->Enable);
    EXPECT_FALSE(Event::IsEventDefined(u"破壊 ケイ"));
}

}  // namespace
}  // namespace qel
