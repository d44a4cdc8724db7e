#include "script/variables.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "script/events.h"

namespace qel {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

Text Prologue(TextView lines) { return Concat(u"プロローグ:\n", lines, u"\nExit\n"); }

TEST(Variables, SetIncrUnsetAndSwap) {
    ScriptRun run{
        Prologue(u"Set x\nIncr n\nIncr n 2.5\nSet q \"text\"\nSet c 5 #FF0000\n"
                 u"a = 1\nb = two\nSwap a b\ngone = 1\nUnset gone")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"x"), u"1");
    EXPECT_EQ(run.Value(u"n"), u"3.5");
    EXPECT_EQ(run.Value(u"q"), u"text");
    EXPECT_EQ(run.Value(u"c"), u"5");
    EXPECT_EQ(run.Value(u"a & b"), u"two1");
    EXPECT_EQ(run.Value(u"gone"), u"gone");
    EXPECT_THAT(run.errors(), IsEmpty());
}

// A quoted number is a literal text, which counts 0 where a number is read; bare, it is a number.
// Swap takes a system variable as it stands: a numeric choice as a number, and argnum counted from
// the level that UpVar names without following the callers' own lifts (none left: 0).
TEST(Variables, SwapTakesSystemVariablesAsTheyStand) {
    Event::SelectedChoice = u"3";
    ScriptRun run{
        u"プロローグ:\nGlobal x y z\nSwap x 選択\nCall 中 8\nExit\n"
        u"中:\nUpVar\nUpVar\nSwap y argnum\nz = argnum\nReturn\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    const auto x = Expression::GetVariableObject(u"x");
    ASSERT_TRUE(x.has_value());
    EXPECT_TRUE(x->stored->value.IsNumber());
    EXPECT_EQ(run.Value(u"x"), u"3");
    EXPECT_EQ(run.Value(u"y & \",\" & z"), u"0,1");
}

// A line that assigns arithmetic is read through its compact form once it has run; a term that
// is no stored variable yet, or a target that is an element or hp(), is still read as written.
TEST(Variables, ArithmeticAssignmentsReadEachTermAsItStandsAtEveryPass) {
    ScriptRun run{Prologue(
        u"r = \"\"\nFor i = 1 To 3\n  y = later * 2 + i\n  a[i] = y * 10\n  later = i\n  r = r & y & \",\"\nNext\n"
        u"Unset later\nFor i = 1 To 2\n  y = later * 2 + i\n  r = r & y & \",\"\nNext\nb = a[1] + a[2] + a[3]")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"1,4,7,1,2,");
    EXPECT_EQ(run.Value(u"b"), u"120");
    EXPECT_THAT(run.errors(), IsEmpty());
}

TEST(Variables, ArithmeticLocalsReadTheirCallsArgumentsAtEveryPass) {
    ScriptRun run{Concat(Prologue(u"r = \"\"\nFor i = 1 To 3\n  r = r & twice(i, 5) & \",\"\n  later = i\nNext"),
                         u"twice:\nLocal t = Args(1) * 2 + later - Args(2)\nReturn t\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"-3,0,3,");
    EXPECT_THAT(run.errors(), IsEmpty());
}

// Arithmetic and args(n) passed on reach the label as texts, as every argument does, and a
// Local or Set of args(n) keeps the argument's text; each call reads its own.
TEST(Variables, ArgumentsPassedOnReachTheLabelAsTexts) {
    ScriptRun run{
        Concat(Prologue(u"r = \"\"\nFor i = 1 To 2\n  r = r & outer(i / 4, i * 3, \"a b\") & pick(i) & pick(i, i / 8) "
                        u"& \",\"\nNext"),
               u"outer:\nLocal a = Args(1)\nb = Args(3)\nReturn inner(Args(2), a, b, Args(9))\n"
               u"inner:\nReturn (Args(1) & \"|\" & Args(2) & \"|\" & Args(3) & \"|\" & Len(Args(4)) & \"|\" & "
               u"(Args(2) + 1))\n"
               u"pick:\nReturn Args(2)\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"3|0.25|a b|0|1.250.125,6|0.5|a b|0|1.50.25,");
    EXPECT_THAT(run.errors(), IsEmpty());
}

// ForEach gives an array's indices as texts; each names its own element, read and passed on as
// any index does, whether it writes a whole number plainly or not ("07" is no 7).
TEST(Variables, IndicesGivenAsTextsNameTheirOwnElements) {
    ScriptRun run{
        Concat(Prologue(u"a[1] = 10\na[2] = x\na[07] = 7\na[7] = 70\na[-3] = 3\nr = \"\"\n"
                        u"ForEach k In a\n  r = r & echo(a[k]) & \"/\" & (a[k] + 1) & \",\"\n  a[k] = k\nNext\n"
                        u"after = a[1] & a[2] & a[07] & a[7] & a[-3]"),
               u"echo:\nReturn Args(1)\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"10/11,x/1,7/8,70/71,3/4,");
    EXPECT_EQ(run.Value(u"after"), u"12077-3");
    EXPECT_THAT(run.errors(), IsEmpty());
}

TEST(Variables, AQuotedNumberReadAsANumberIsZero) {
    ScriptRun run{Prologue(u"Incr quoted \"5\"\nIncr bare 5\nfive = 5\nIncr named five")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"quoted"), u"0");
    EXPECT_EQ(run.Value(u"bare"), u"5");
    EXPECT_EQ(run.Value(u"named"), u"5");
}

TEST(Variables, LocalsHideOlderOnesAndGoWithTheirCall) {
    ScriptRun run{Concat(Prologue(u"v = outer\nCall 内\nafter = v"),
                         u"内:\nLocal v\nv = inner\nLocal w = again\ninside = v & w\nReturn\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"inside"), u"inneragain");
    EXPECT_EQ(run.Value(u"w"), u"w");
    EXPECT_EQ(run.Value(u"after"), u"outer");
}

// Each call of a label takes its own slots; a name found in one call is looked for again when
// another takes other slots, or loses one to Unset.
TEST(Variables, EachCallFindsTheLocalsItTook) {
    ScriptRun run{Concat(Prologue(u"v = outer\nseen = \"\"\nFor i = 1 To 4\n  seen = seen & pick(i) & \",\"\nNext"),
                         u"pick:\nIf Args(1) = 2 Then\n  Local v = two\nEndIf\nLocal w = Args(1)\n"
                         u"If Args(1) = 3 Then\n  Unset w\nEndIf\nLocal r = v & w\nReturn r\n")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"seen"), u"outer1,two2,outerw,outer4,");
    EXPECT_EQ(run.Value(u"v"), u"outer");
}

// A bad name anywhere in the line is reported before any of its names is defined.
TEST(Variables, GlobalKeepsAnExistingValueAndRefusesABadLineWhole) {
    ScriptRun run{Prologue(u"Global g\ng = 5\nGlobal g\nGlobal before `a\"b` after")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"g"), u"5");
    EXPECT_THAT(run.errors(), HasSubstr("が不正です"));
    EXPECT_FALSE(Expression::IsGlobalVariableDefined(u"before"));
    EXPECT_FALSE(Expression::IsGlobalVariableDefined(u"after"));
}

TEST(Variables, ArraySplitsKeepingEmptyPiecesAndCanReadItself) {
    ScriptRun run{
        Prologue(u"Array a \"1,,x , 3\" \",\"\ns = \"p q\"\nArray s s \" \"\n"
                 u"Array e \"whole\" \"\"\nArray l \"(a b) c\" リスト")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"Count(a)"), u"4");
    EXPECT_EQ(run.Value(u"a[1] + a[4]"), u"4");
    EXPECT_EQ(run.Value(u"a[2]"), u"");
    EXPECT_EQ(run.Value(u"a[3]"), u"x");
    EXPECT_EQ(run.Value(u"s[1] & s[2]"), u"pq");
    EXPECT_EQ(run.Value(u"Count(e)"), u"1");
    EXPECT_EQ(run.Value(u"l[1]"), u"(a b)");
}

TEST(Variables, CopyArrayOntoItselfKeepsTheElements) {
    ScriptRun run{Prologue(u"a[1] = x\na[2] = y\nCopyArray a a\nCopyArray a $b\nplain = 7\nCopyArray plain c")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"Count(a)"), u"2");
    EXPECT_EQ(run.Value(u"a[1] & a[2]"), u"xy");
    EXPECT_EQ(run.Value(u"b[1] & b[2]"), u"xy");
    EXPECT_EQ(run.Value(u"c"), u"7");
}

TEST(Variables, SortOrdersValuesByIndexOrWholeRows) {
    ScriptRun run{
        Prologue(u"a[1] = 3\na[2] = 1\na[3] = 2\nSort a\nup = a[1] & a[2] & a[3]\n"
                 u"Sort a 降順\ndown = a[1] & a[2] & a[3]\n"
                 u"ForEach i In a\n  order = order & i\nNext\n"
                 u"t[x] = b\nt[y] = a\nt[z] = c\nSort t 文字\n"
                 u"ForEach k In t\n  keys = keys & k\nNext\n"
                 u"Sort a 逆")};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"up"), u"123");
    EXPECT_EQ(run.Value(u"down"), u"123");
    EXPECT_EQ(run.Value(u"order"), u"order321");
    EXPECT_EQ(run.Value(u"keys"), u"keysyxz");
    EXPECT_THAT(run.errors(), HasSubstr("Sortコマンドに不正なオプション「逆」が使われています"));
}

}  // namespace
}  // namespace qel
