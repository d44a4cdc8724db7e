/*
 * Loads small scripts, raises events on them and judges each run by what it leaves behind: script
 * variables, shown messages, the call depth, the argument index and the event queue. HandleEvent
 * matches a text against the labels and runs those that answer; subroutine calls, function calls
 * and events raised by a command all nest within the same depth limit. Tests that must act in the
 * middle of a script put their own executor behind the Debug command before running it. The last
 * tests feed in malformed lines and odd terms, which must end in a report or a value.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "script/call_frames.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/variables.h"
#include "script_fixture.h"

namespace qel {
namespace {

using testing::HasSubstr;

TEST(Events, OnlyTheFirstPlainLabelRunsButEveryStarredOne) {
    ScriptFixture script{
        u"ターン 1 味方:\nlog = log & a\nExit\n"
        u"*ターン 1 味方:\nlog = log & b\nExit\n"
        u"ターン 1 味方:\nlog = log & c\nExit\n"
        u"ターン 全 味方:\nlog = log & d\nExit\n"};
    ASSERT_EQ(script.loadErrors, "");
    // A variable without a value reads as its own name, so without this line the result would
    // begin with "log". The same rule lets the bare a, b, c and d stand for themselves.
    Expression::SetVariableAsString(u"log", u"");
    Event::HandleEvent(u"ターン", {u"1", u"味方"});
    // "ターン 全 味方" comes first; for "ターン 1 味方" only its first plain label runs.
    EXPECT_EQ(script.Value(u"log"), u"dab");
    EXPECT_EQ(Event::CallDepth, 0);
    EXPECT_TRUE(Event::EventQueue.empty());
}

TEST(Events, DamageRateLabelsAnswerAtLeastTheirFigure) {
    ScriptFixture script{u"損傷率 アオイ 50:\nhits = hits + 1\nExit\n"};
    Expression::SetVariableAsLong(u"hits", 0);
    // 60 and 50 reach the label's 50 and 40 does not, so an equal rate counts.
    for (const TextView rate : {u"60", u"50", u"40"}) Event::HandleEvent(u"損傷率", {u"アオイ", Text{rate}});
    EXPECT_EQ(script.Value(u"hits"), u"2");
}

TEST(Events, AttackLabelsAnswerTheOtherOrderUnlessATwinExists) {
    ScriptFixture script{u"攻撃 A B:\nwho = ab\nExit\n"};
    Event::HandleEvent(u"攻撃", {u"B", u"A"});
    EXPECT_EQ(script.Value(u"who"), u"ab");

    // With the exact order present, it answers, and the reversed label does not run after it,
    // since who ends as ba.
    ScriptFixture twins{u"攻撃 A B:\nwho = ab\nExit\n攻撃 B A:\nwho = ba\nExit\n"};
    Event::HandleEvent(u"攻撃", {u"B", u"A"});
    EXPECT_EQ(twins.Value(u"who"), u"ba");
}

TEST(Events, NestedEventLeavesTheOuterLabelAlone) {
    ScriptFixture script{u"プロローグ:\nDebug\nClearEvent\nExit\nエピローグ:\nx = 1\nExit\n"};
    // A command that raises an event while it runs, as moving or destroying a unit does.
    static int lineAfter = 0;
    // Both are static so that the lambda, which captures nothing, can write to them.
    static int ownLine = 0;
    Script::RegisterExecutor(CmdId::Debug, [](CmdData& line) {
        ownLine = line.LineNum();
        // The nested event runs lines of its own, so CurrentLineNum must be put back before it
        // returns here.
        Event::HandleEvent(u"エピローグ");
        lineAfter = Event::CurrentLineNum;
        return line.LineNum() + 1;
    });
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(lineAfter, ownLine) << "errors of the command still name its own line";
    // ClearEvent names no label and switches off the running one. It comes after the nested event,
    // so a label not put back would have cost エピローグ its entry instead.
    EXPECT_FALSE(Event::IsEventDefined(u"プロローグ"));
    EXPECT_TRUE(Event::IsEventDefined(u"エピローグ"));
}

TEST(Events, RunawayRecursionIsRefusedAndTheDepthComesBack) {
    ScriptFixture script{u"プロローグ:\nx = Deep(1)\nExit\nDeep:\nReturn Deep(1)\n"};
    const std::string errors = script.RunPrologue();
    EXPECT_THAT(errors, HasSubstr(ToUtf8(u"50階層を越えるサブルーチンの呼び出しは出来ません")));
    EXPECT_EQ(Event::CallDepth, 0);
    // The calls given up on must also take their arguments off again, or later calls would read
    // Args from the wrong place.
    EXPECT_EQ(Event::ArgIndex, 0);
}

TEST(Events, EventRaisedTooDeepShowsItsMessageAndRunsNothing) {
    ScriptFixture script{u"プロローグ:\nran = 1\nExit\n"};
    // Stands for 51 open levels without building them; the refused event then leaves the depth at
    // 50.
    Event::CallDepth = 51;
    ScriptFixture::Shown().clear();
    Event::HandleEvent(u"プロローグ");
    EXPECT_THAT(ScriptFixture::Shown(), HasSubstr(ToUtf8(u"イベントの処理が出来ません")));
    EXPECT_EQ(Event::CallDepth, 50);
    // Reading back its own name shows that ran was never set.
    EXPECT_EQ(script.Value(u"ran"), u"ran");
    EXPECT_EQ(Event::EventQueue, std::vector<Text>{u"プロローグ"}) << "left for an event further out";
    // Drops the text left over, so that the next event has only its own to run. The depth still
    // stands at 50, from where an event is accepted.
    Event::EventQueue.clear();
    Event::HandleEvent(u"プロローグ");
    EXPECT_EQ(script.Value(u"ran"), u"1");
}

// A subroutine 50 calls deep, at the 51st level, in which a command raises エピローグ as moving or
// destroying a unit would.
constexpr TextView kTooDeep =
    u"プロローグ:\nCall 深く\nExit\n*プロローグ:\nDebug\nExit\n"
    u"深く:\nd = d + 1\nIf d < 50 Then\nCall 深く\nElse\n$DEEPEST\nEndIf\nReturn\n"
    u"_F:\nReturn 1\nエピローグ:\nlate = 1\nExit\n";

// Notes the depth once the raised event has returned, and only the first time, so that Debug in
// the later *プロローグ label cannot replace a reading made in the deepest subroutine.
void RaiseEpilogueAndNoteTheDepth() {
    Script::RegisterExecutor(CmdId::Debug, [](CmdData& line) {
        Event::HandleEvent(u"エピローグ");
        if (!Expression::IsVariableDefined(u"depth")) Expression::SetVariableAsLong(u"depth", Event::CallDepth);
        return line.LineNum() + 1;
    });
}

TEST(Events, ACallRefusedForDepthLeavesTheDepthAtTheLimit) {
    struct Case {
        TextView deepest;
        TextView refusal;
    };
    const Case cases[] = {
        {u"x = _F()\nDebug", u"50階層を越えるサブルーチンの呼び出しは出来ません"},
        {u"Call _F", u"50階層を越えるサブルーチンの呼び出しは出来ません"},  // ends the label; the next one notes
        {u"Debug", u"を超えているため、イベントの処理が出来ません"},
    };
    for (const Case& c : cases) {
        Text text{kTooDeep};
        // 8 is the length of "$DEEPEST". The line has to be in place before the fixture loads the
        // text.
        text.replace(text.find(u"$DEEPEST"), 8, c.deepest);
        ScriptFixture script{text};
        RaiseEpilogueAndNoteTheDepth();
        EXPECT_THAT(script.RunPrologue(), HasSubstr(ToUtf8(c.refusal))) << ToUtf8(c.deepest);
        EXPECT_EQ(script.Value(u"depth"), u"50") << ToUtf8(c.deepest);
        EXPECT_EQ(Event::CallDepth, 0);
        // Otherwise the next row would start with d at 50, reach the deepest line in its first
        // call, and find depth already noted.
        Event::ClearEventData();  // and its local variables
    }
}

TEST(Events, TheTextsOfAnEventRefusedForDepthAreTakenUpFurtherOut) {
    Text text{kTooDeep};
    text.replace(text.find(u"$DEEPEST"), 8, u"Debug");
    const TextView starred = u"*プロローグ:\nDebug\nExit\n";
    // The starred label must go: its own Debug would raise エピローグ again at a shallow level and set
    // late, which would hide whether the queued text was taken up.
    text.erase(text.find(starred), starred.size());
    ScriptFixture script{text};
    RaiseEpilogueAndNoteTheDepth();
    script.RunPrologue();
    // The event refused at the bottom stayed in the queue, and an event further out ran it once
    // there was room.
    EXPECT_EQ(script.Value(u"late"), u"1");
    EXPECT_TRUE(Event::EventQueue.empty());
}

TEST(Events, ALabelRunningPastTheTableEndsQuietly) {
    // The label has no Exit, so the run passes the last line, which has to count as a normal end
    // and not as an error.
    ScriptFixture script{u"プロローグ:\nlast = 1\n"};
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(script.Value(u"last"), u"1");
}

TEST(Functions, CallAndArgsPassValuesBetweenLabels) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"a = call(Join, x, 2 + 3)\n"
        u"b = _Count(p, q, r)\n"
        u"c = call(NoSuch)\n"
        u"Exit\n"
        u"Join:\nReturn (Args(1) & \"-\" & Args(2))\n"
        u"_Count:\nReturn ArgNum\n"};
    const std::string errors = script.RunPrologue();
    // x has no value and passes its own name, while 2 + 3 is worked out before the call. Both
    // results are kept although a later line of the same label fails.
    EXPECT_EQ(script.Value(u"a"), u"x-5");
    EXPECT_EQ(script.Value(u"b"), u"3");
    EXPECT_THAT(errors, HasSubstr(ToUtf8(u"指定されたサブルーチン「NoSuch」が見つかりません")));
}

// Arguments read straight from the call (numbers as written, stored variables) and arguments that
// run script themselves, side by side and nested.
// Forty calls deep, each returning thirty terms: the terms of a chain are no levels of nesting.
TEST(Functions, ADeepRecursionOfLongSumsIsNotTooDeep) {
    Text sum;
    // 29 additions and the recursive call make the thirty terms. If each term took a level, forty
    // calls would need about 1200.
    for (int n = 0; n < 29; ++n) sum += u" + 1";
    ScriptFixture script{Concat(u"プロローグ:\nx = _F(40)\nExit\n_F:\nIf Args(1) <= 0 Then\nReturn 0\nEndIf\n",
                                u"Return (_F(Args(1) - 1)", sum, u")\n")};
    EXPECT_EQ(script.RunPrologue(), "");
    // Each of the 40 calls adds 29 to what the call below it returned, and the innermost returns
    // 0: 40 × 29 = 1160.
    EXPECT_EQ(script.Value(u"x"), u"1160");
}

TEST(Functions, ArgumentsReachTheLabelAsTheirTextsWhateverTheirForm) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"t = \"ab\"\n"
        u"h = 2.5\n"
        u"a = Pair(03, 1.50)\n"
        u"b = Pair(t, h)\n"
        u"c = Pair(Pair(1, t), Pair(h, 2))\n"
        u"e = Tally(x, 4, -0)\n"
        u"f = Pair(4, 5) * 2\n"
        u"Exit\n"
        u"Pair:\nReturn (Args(1) & \":\" & Args(2))\n"
        u"Tally:\nReturn (ArgNum & Args(1) & Args(3))\n"};
    script.RunPrologue();
    // Numbers arrive as they were written, so neither the leading nor the trailing zero is lost.
    EXPECT_EQ(script.Value(u"a"), u"03:1.50");
    EXPECT_EQ(script.Value(u"b"), u"ab:2.5");
    // The inner calls finish while the outer call's arguments are still being gathered: "1:ab" and
    // "2.5:2" are joined by one more colon.
    EXPECT_EQ(script.Value(u"c"), u"1:ab:2.5:2");
    EXPECT_EQ(script.Value(u"e"), u"3x-0");
    // Pair returns "4:5", which counts as 0 in arithmetic, so doubling it gives 0.
    EXPECT_EQ(script.Value(u"f"), u"0");
    EXPECT_EQ(Event::ArgIndex, 0);
}

TEST(Functions, AFunctionWithoutReturnGivesTheStoppingLinesArgument) {
    // Stop never reaches a Return; the word after its Exit becomes the value of the call.
    ScriptFixture script{u"プロローグ:\nv = Stop()\nExit\nStop:\nExit done\n"};
    script.RunPrologue();
    EXPECT_EQ(script.Value(u"v"), u"done");
}

TEST(Functions, ErrorsInsideACalledLabelShowTheirLine) {
    ScriptFixture script{u"プロローグ:\nv = Bad()\nExit\nBad:\nGoto nowhere\nReturn 1\n"};
    const std::string errors = script.RunPrologue();
    // The fifth line is the Goto inside Bad; the call itself stands on the second.
    EXPECT_THAT(errors, HasSubstr(ToUtf8(Concat(script.path, u"：5行目"))));
}

}  // namespace
}  // namespace qel

namespace qel {
namespace {

TEST(BadInput, UnbalancedLinesAreEachReportedAtLoad) {
    ScriptFixture script{u"プロローグ:\nx = ((((\ny = \"\nw = a[\nExit\n"};
    // The load is ended by the errors, but only after all lines were read, since the later faults
    // are reported too.
    EXPECT_TRUE(script.loadEnded);
    int reports = 0;
    for (std::size_t at = script.loadErrors.find(ToUtf8(u"括弧の対応が取れていません")); at != std::string::npos;
         at = script.loadErrors.find(ToUtf8(u"括弧の対応が取れていません"), at + 1)) {
        ++reports;
    }
    // One each for the open brackets, the open quote and the open index, which all share the same
    // message.
    EXPECT_EQ(reports, 3);
}

TEST(BadInput, OddTermsEvaluateWithoutTrapping) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"z = f(,,,)\n"
        u"u = \"$(\"\n"
        u"t = mod mod mod\n"
        u"r = Args(-5) & Args(999999999999)\n"
        u"q = eval(\"eval(`1 +`)\")\n"
        u"p = 1 \\ 0 mod 0 ^ -1\n"
        u"o = -2147483648 \\ -1\n"
        u"Exit\n"};
    // If the load itself had ended, nothing below would have a script to run.
    ASSERT_FALSE(script.loadEnded) << script.loadErrors;
    // t and q have no expected value; it is enough that they raise no error.
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(script.Value(u"z"), u"f(,,,)");
    EXPECT_EQ(script.Value(u"u"), u"$(");
    EXPECT_EQ(script.Value(u"r"), u"");
    // The quotient is one more than a signed 32-bit integer can hold, so it must be worked out in
    // a wider type.
    EXPECT_EQ(script.Value(u"o"), u"2147483648");
    // Combines a zero divisor, a zero operand of mod and a negative power in one term, which has
    // to end as a plain 0.
    EXPECT_EQ(script.Value(u"p"), u"0");
}

}  // namespace
}  // namespace qel
