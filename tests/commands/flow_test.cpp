#include "commands/foreach_sets.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "script/cmd_data.h"
#include "script/events.h"
#include "script/line_table.h"
#include "script/variables.h"

namespace qel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The prologue of a scenario whose body is `lines`, ending the label after them.
Text Prologue(TextView lines) { return Concat(u"プロローグ:\n", lines, u"\nExit\n"); }

TEST(Flow, IfTakesTheFirstBranchThatHolds) {
    ScriptRun run{
        Prologue(u"r = \"\"\nFor i = 1 To 4\n"
                 u"If i = 1 Then\n  r = r & \"a\"\n"
                 u"ElseIf i = 2 Then\n  r = r & \"b\"\n"
                 u"ElseIf i < 4 Then\n  If i = 3 Then\n    r = r & \"c\"\n  EndIf\n"
                 u"Else\n  r = r & \"d\"\nEndIf\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"abcd");
    EXPECT_THAT(run.errors(), IsEmpty());
}

// A chain that compares one variable with whole numbers is judged by the variable's value once it
// is known: a fraction, a text and a variable that no longer exists must still take the branch
// that judging each condition in turn takes, and a replaced ElseIf line must count.
TEST(Flow, IfChainOfWholeComparisonsKeepsEveryRuleOfComparison) {
    ScriptRun run{
        Prologue(u"r = \"\"\nForEach v In list(0, 1, 2, 2.5, 1, abc, 03, -0)\n  k = v + 0\n"
                 u"  If v = \"abc\" Then\n    k = v\n  EndIf\n"
                 u"  If k = 0 Then\n    r = r & \"z\"\n  ElseIf k = 1 Then\n    r = r & \"o\"\n"
                 u"  ElseIf k = 1 Then\n    r = r & \"x\"\n  ElseIf k = 3 Then\n    r = r & \"t\"\n"
                 u"  Else\n    r = r & \"e\"\n  EndIf\nNext\n"
                 u"Unset k\nIf k = 0 Then\n  r = r & \"Z\"\nElseIf k = 1 Then\n  r = r & \"O\"\nEndIf")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"zoeeoztzZ");

    int elseIfLine = 0;
    for (int line = 1; line <= Event::LastLine() && elseIfLine == 0; ++line) {
        if (Event::LineText(line).ends_with(u"ElseIf k = 3 Then")) elseIfLine = line;
    }
    ASSERT_NE(elseIfLine, 0);
    Event::SetLineText(elseIfLine, u"ElseIf k = 2 Then");
    Event::HandleEvent(u"プロローグ");
    EXPECT_EQ(run.Value(u"r"), u"zoteozezZ");
    EXPECT_THAT(run.errors(), IsEmpty());
}

TEST(Flow, IfFormsOfOneWordAndOfNot) {
    ScriptRun run{
        Prologue(u"x = 2\nIf x Then\n a = 1\nEndIf\nIf Not x Then\n b = 1\nEndIf\n"
                 u"If 味方 Then\n c = 1\nEndIf\nIf x = 3 Exit\nd = 1")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"a"), u"1");
    EXPECT_EQ(run.Value(u"b"), u"b");
    EXPECT_EQ(run.Value(u"c"), u"c");
    EXPECT_EQ(run.Value(u"d"), u"1");
}

TEST(Flow, DoLoopsTestAtEitherEnd) {
    ScriptRun run{
        Prologue(u"i = 0\nDo While (i < 3)\n  i = i + 1\nLoop\n"
                 u"j = 0\nDO UNTIL (j >= 2)\n  j = j + 1\nLOOP\n"
                 u"k = 10\nDo\n  k = k + 1\nLoop While (k < 5)\n"
                 u"m = 0\nDo\n  m = m + 1\n  If m = 4 Then\n    Break\n  EndIf\nLoop")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"i"), u"3");
    EXPECT_EQ(run.Value(u"j"), u"2");
    EXPECT_EQ(run.Value(u"k"), u"11");
    EXPECT_EQ(run.Value(u"m"), u"4");
}

TEST(Flow, ForStepsEitherWayAndSkipsAnEmptyRange) {
    ScriptRun run{
        Prologue(u"For i = 5 To 1\n  never = 1\nNext\n"
                 u"s = \"\"\nt = \"\"\nFor j = 5 To 1 Step -1\n  s = s & j\nNext\n"
                 u"For k = 1 To 10 Step 3\n  If k = 4 Then\n    Skip\n  EndIf\n  t = t & k\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"never"), u"never");
    EXPECT_EQ(run.Value(u"s"), u"54321");
    EXPECT_EQ(run.Value(u"j"), u"0");
    EXPECT_EQ(run.Value(u"t"), u"1710");
}

// A Next keeps what it read of its For line only while that line stands as it was.
TEST(Flow, ReplacingAForLineChangesTheStepOfItsNext) {
    ScriptRun run{Prologue(u"s = \"\"\nFor i = 1 To 5\n  s = s & i\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"s"), u"12345");
    int forLine = 0;
    for (int line = 1; line <= Event::LastLine() && forLine == 0; ++line) {
        if (Event::LineText(line) == u"For i = 1 To 5") forLine = line;
    }
    ASSERT_NE(forLine, 0);
    for (const auto& [text, expected] :
         {std::pair{u"For i = 1 To 5 Step 2", u"135"}, {u"For i = 6 To 1 Step -3", u"63"}}) {
        Event::SetLineText(forLine, text);
        Event::HandleEvent(u"プロローグ");
        EXPECT_EQ(run.Value(u"s"), expected) << ToUtf8(text);
    }
    EXPECT_THAT(run.errors(), IsEmpty());
}

TEST(Flow, NestedForEachLoopsKeepTheirOwnSets) {
    ScriptRun run{Prologue(
        u"r = \"\"\nForEach x In list(a, b)\n  ForEach y In list(1, 2)\n    r = r & x & y & \" \"\n  Next\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"a1 a2 b1 b2 ");
}

TEST(Flow, AForEachInACalledSubroutineLeavesTheCallersLoopRunning) {
    ScriptRun run{Concat(Prologue(u"r = \"\"\nForEach x In list(a, b)\n  Call 内\nNext"),
                         u"内:\nForEach y In list(1, 2)\n  r = r & x & y & \" \"\nNext\nReturn\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"a1 a2 b1 b2 ");
}

TEST(Flow, ForEachVisitsArrayIndicesInTheOrderTheyWereMade) {
    ScriptRun run{
        Prologue(u"r = \"\"\ns = \"\"\na[2] = x\na[10] = y\na[1] = z\nForEach i In a\n  r = r & i & \",\"\nNext\n"
                 u"w = \"p q r\"\nForEach v In w\n  s = s & v\nNext\n"
                 u"ForEach u In \"p q\"\n  never = 1\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"2,10,1,");
    EXPECT_EQ(run.Value(u"s"), u"pqr");
    EXPECT_EQ(run.Value(u"never"), u"never");
}

// The key of a unit list may run script or roll the dice, so it is evaluated once.
TEST(Flow, ForEachEvaluatesTheKeyOfAUnitListOnce) {
    struct TwoUnits : Commands::ForEachWorld {
        std::vector<Text> keys;
        std::vector<Commands::ListedEntry> UnitList(TextView key) override {
            keys.emplace_back(key);
            return {{u"u1", u"い", 1}, {u"u2", u"あ", 2}};
        }
    } world;
    Commands::SetForEachWorld(&world);
    ScriptRun run{Concat(Prologue(u"r = \"\"\nForEach x In ユニット一覧(鍵())\n  r = r & x\nNext"),
                         u"鍵:\nn = n + 1\nReturn 名称\n")};
    const bool ran = run.Run();
    Commands::SetForEachWorld(nullptr);
    ASSERT_TRUE(ran) << run.errors();
    EXPECT_THAT(world.keys, ElementsAre(u"名称"));
    EXPECT_EQ(run.Value(u"n"), u"1");
    EXPECT_EQ(run.Value(u"r"), u"u2u1");
}

// A Goto out of an inner loop leaves it counted; the outer Next must still test its own limit,
// and going round that way many times must not fill the loop stack.
TEST(Flow, GotoOutOfAnInnerLoopLeavesTheOuterOneWorking) {
    ScriptRun run{
        Prologue(u"For i = 1 To 3\n  For j = 1 To 5\n    If j = 2 Goto 外\n  Next\n外:\n  n = n + 1\nNext\n"
                 u"k = 0\n戻り:\nk = k + 1\nFor z = 1 To 2\n  If k < 500 Goto 戻り\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"n"), u"3");
    EXPECT_EQ(run.Value(u"k"), u"500");
    EXPECT_THAT(run.errors(), IsEmpty());
}

// A Next whose For was jumped over has no loop of its own to step: it lets the run go on below it,
// and a loop running around it keeps its own limit and count.
TEST(Flow, ANextOfALoopThatIsNotRunningGoesOnBelowIt) {
    ScriptRun run{
        Prologue(u"n = 0\nGoto 中\nFor i = 1 To 3\n中:\n  n = n + 1\nNext\n"
                 u"r = \"\"\nFor k = 1 To 2\n  If k = 1 Goto 内\n  For j = 1 To 3\n内:\n    r = r & k\n  Next\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"n"), u"1");
    EXPECT_EQ(run.Value(u"r"), u"1222");
    EXPECT_EQ(run.Value(u"k"), u"3");
    EXPECT_THAT(run.errors(), IsEmpty());
}

TEST(Flow, SwitchComparesEveryValueOfACase) {
    ScriptRun run{
        Prologue(u"r = \"\"\nFor i = 1 To 4\n  Switch i\n  Case 1 3\n    r = r & \"o\"\n  Case 2\n    r = r & \"t\"\n"
                 u"  Case Else\n    r = r & \"e\"\n  EndSw\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"otoe");
}

// A Switch of literal cases goes straight to its case once its chain is known: a number matches
// only a case that writes it plainly, a text compares as written, and a replaced Case line counts.
TEST(Flow, SwitchOfLiteralCasesKeepsEveryRuleOfComparison) {
    ScriptRun run{Prologue(
        u"r = \"\"\nFor i = -2 To 4\n  Switch i\n  Case 1 03 abc\n    r = r & \"a\"\n  Case -2\n    r = r & \"m\"\n"
        u"  Case 3 1\n    r = r & \"t\"\n  Case Else\n    r = r & \"e\"\n  EndSw\nNext\n"
        u"ForEach v In list(03, abc, 3.0, 1)\n  Switch v\n  Case 1 03 abc\n    r = r & \"A\"\n"
        u"  Case 3\n    r = r & \"T\"\n  EndSw\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"meeaeteAAA");

    int caseLine = 0;
    for (int line = 1; line <= Event::LastLine() && caseLine == 0; ++line) {
        if (Event::LineText(line).ends_with(u"Case -2")) caseLine = line;
    }
    ASSERT_NE(caseLine, 0);
    Event::SetLineText(caseLine, u"Case 0");
    Event::HandleEvent(u"プロローグ");
    EXPECT_EQ(run.Value(u"r"), u"eemaeteAAA");
    EXPECT_THAT(run.errors(), IsEmpty());
}

// Arithmetic is compared as its number's text: a whole number matches a case that writes it
// plainly, a fraction a case that writes its plain form.
TEST(Flow, SwitchOnArithmeticComparesTheTextOfItsNumber) {
    ScriptRun run{
        Prologue(u"r = \"\"\nFor i = 0 To 5\n  Switch ((i - 2) * 1.5)\n  Case -3 0 03\n    r = r & \"a\"\n"
                 u"  Case 1.5 3.0\n    r = r & \"b\"\n  Case 3 4.5\n    r = r & \"c\"\n  Case Else\n    r = r & \"e\"\n"
                 u"  EndSw\nNext\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"aeabcc");
    Event::HandleEvent(u"プロローグ");
    EXPECT_EQ(run.Value(u"r"), u"aeabcc");
    EXPECT_THAT(run.errors(), IsEmpty());
}

// A line remembers its command's executor, and finds it again when the executors change.
TEST(Flow, ALineRunsTheExecutorRegisteredNow) {
    ScriptRun run{Prologue(u"n = n + 1")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"n"), u"1");
    const Executor set = Script::FindExecutor(CmdId::Set);
    Script::RegisterExecutor(CmdId::Set, [](CmdData& line) {
        Expression::SetVariableAsString(u"n", u"replaced");
        return line.LineNum() + 1;
    });
    Event::HandleEvent(u"プロローグ");
    EXPECT_EQ(run.Value(u"n"), u"replaced");
    Script::RegisterExecutor(CmdId::Set, set);
    Event::HandleEvent(u"プロローグ");
    EXPECT_EQ(run.Value(u"n"), u"1");
}

// A Case word that once evaluated to its own text is compared as written from then on, even after
// a variable of that name appears.
TEST(Flow, ACaseWordThatWasItsOwnTextStaysAWord) {
    ScriptRun run{
        Prologue(u"r = \"\"\nFor i = 1 To 2\n  If i = 2 Then\n    v = 5\n  EndIf\n  Switch 5\n  Case v\n"
                 u"    r = r & \"m\"\n  Case Else\n    r = r & \"e\"\n  EndSw\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"ee");
    EXPECT_THAT(run.errors(), IsEmpty());
}

// The check of the call stack also holds after a subroutine has returned to the event's body.
TEST(Flow, AReturnInTheEventsBodyIsRefusedEvenAfterACall) {
    ScriptRun run{Concat(Prologue(u"Call s\nReturn\nafter = 1"), u"s:\nReturn\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), HasSubstr("CallコマンドとReturnコマンドが対応していません"));
    EXPECT_EQ(run.Value(u"after"), u"after");
}

TEST(Flow, RecursiveCallsWithArgumentsAndLocals) {
    ScriptRun run{Concat(Prologue(u"r = fact(5)\nCall 足す 2 3"),
                         u"fact:\nLocal n = Args(1)\nIf n <= 1 Then\n  Return 1\nEndIf\n"
                         u"Return (n * fact(n - 1))\n"
                         u"足す:\nsum = Args(1) + Args(2)\nReturn\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"120");
    EXPECT_EQ(run.Value(u"sum"), u"5");
    EXPECT_THAT(run.errors(), IsEmpty());
}

TEST(Flow, ErrorsEndTheLabelWithTheirMessage) {
    struct Case {
        TextView body;
        TextView message;
    };
    const Case cases[] = {
        {u"Return", u"CallコマンドとReturnコマンドが対応していません"},
        {u"Goto どこにもない", u"ラベル「どこにもない」がみつかりません"},
        {u"Call どこにもない", u"サブルーチンの呼び出し先ラベルである「どこにもない」がみつかりません"},
        {u"Break", u"Breakコマンドがループの外で使われています"},
        {u"Goto a b", u"Gotoコマンドの引数の数が違います"},
        {u"Switch a b\nEndSw", u"Switchコマンドの引数の数が違います"},
        {u"Do While\nLoop", u"Doコマンドの引数の数が違います"},
    };
    for (const Case& c : cases) {
        ScriptRun run{Prologue(Concat(c.body, u"\nafter = 1"))};
        ASSERT_TRUE(run.Run()) << run.errors();
        EXPECT_THAT(run.errors(), HasSubstr(ToUtf8(c.message)));
        EXPECT_EQ(run.Value(u"after"), u"after");
    }
}

// The counter, the end and the step are whole numbers, rounded half to even; a quoted end is a
// literal, which reads as 0.
TEST(Flow, ForReadsItsBoundsAsWholeNumbers) {
    ScriptRun run{
        Prologue(u"a = 0\nFor i = 1.5 To 3\n a = a + 1\nNext\nb = 0\nFor j = 1 To 3.5\n b = b + 1\nNext\n"
                 u"c = 0\nFor k = 1 To \"3\"\n c = c + 1\nNext\nd = 0\nFor m = 1 To 5 Step 1.5\n d = d + 1\nNext")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"a"), u"2");
    EXPECT_EQ(run.Value(u"b"), u"4");
    EXPECT_EQ(run.Value(u"c"), u"0");
    EXPECT_EQ(run.Value(u"d"), u"3");
    EXPECT_THAT(run.errors(), IsEmpty());
}

// Goto and If … Goto try the label as written, then its value; Call takes the value, and only
// among the labels that are no event.
TEST(Flow, JumpsTakeALabelFromAVariable) {
    ScriptRun run{Concat(Prologue(u"l = 先\nGoto l\nskipped = 1\n先:\nc = サブ\nCall c\nIf s < 3 Goto l\n"
                                  u"Call プロローグ\nafter = 1"),
                         u"サブ:\ns = s + 1\nReturn\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"s"), u"3");
    EXPECT_EQ(run.Value(u"skipped"), u"skipped");
    EXPECT_THAT(run.errors(), HasSubstr("サブルーチンの呼び出し先ラベルである「プロローグ」がみつかりません"));
    EXPECT_EQ(run.Value(u"after"), u"after");
}

// 200 arguments may be stacked in all, across the running calls.
TEST(Flow, CallsStackAtMostTwoHundredArguments) {
    Text arguments;
    for (int i = 0; i < 200; ++i) arguments += u" 1";
    ScriptRun run{Concat(Prologue(Concat(u"Call 一", arguments, u"\nafter = 1")),
                         u"一:\nn = n + 1\nfirst = Args(200)\nCall 二 1\nReturn\n二:\nnever = 1\nReturn\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"n"), u"1");
    EXPECT_EQ(run.Value(u"first"), u"1");
    EXPECT_EQ(run.Value(u"never"), u"never");
    EXPECT_THAT(run.errors(), HasSubstr("サブルーチンの引数の総数が200個を超えています"));
}

TEST(Flow, CallsDeeperThanTheLimitAreRefused) {
    ScriptRun run{Concat(Prologue(u"Call 深く\nafter = 1"), u"深く:\nd = d + 1\nCall 深く\nReturn\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_THAT(run.errors(), HasSubstr("50階層を越えるサブルーチンの呼び出しは出来ません"));
    EXPECT_EQ(run.Value(u"d"), u"50");
}

}  // namespace
}  // namespace qel
