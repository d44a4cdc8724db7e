#include <gtest/gtest.h>

#include "harness/printers.h"
#include "script_fixture.h"

namespace qel {

TEST(Smoke, RecursiveLabelComputesAFactorial) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"x = Fact(5)\n"
        u"Exit\n"
        u"Fact:\n"
        u"If Args(1) <= 1 Then\n"
        u"  Return 1\n"
        u"EndIf\n"
        u"Return (Args(1) * Fact(Args(1) - 1))\n"};
    ASSERT_EQ(script.loadErrors, "");
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(script.Value(u"x"), u"120");
}

// Calls with side effects show the order in which an expression reads its sides: left first,
// in arithmetic, in comparisons of numbers and in texts alike.
TEST(Smoke, BothSidesOfAnOperatorAreReadLeftFirst) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"log = \"\"\n"
        u"x = Note(1) + Note(2) * Note(3)\n"
        u"y = Note(4) < Note(5)\n"
        u"z = Note(6) & Note(7)\n"
        u"Exit\n"
        u"Note:\n"
        u"log = log & Args(1)\n"
        u"Return Args(1)\n"};
    ASSERT_EQ(script.loadErrors, "");
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(script.Value(u"log"), u"1234567");
    EXPECT_EQ(script.Value(u"x"), u"7");
    EXPECT_EQ(script.Value(u"y"), u"1");
    EXPECT_EQ(script.Value(u"z"), u"67");
}

// A line's block partners are remembered; a loop that runs its If and Switch many times takes the
// same branches as the first time, and a branch taken once does not stick to the line.
TEST(Smoke, RememberedBlockPartnersTakeEachPassItsOwnBranch) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"s = \"\"\n"
        u"For i = 1 To 4\n"
        u"  k = i mod 3\n"
        u"  Switch k\n"
        u"  Case 0\n"
        u"    s = s & \"a\"\n"
        u"  Case 1\n"
        u"    s = s & \"b\"\n"
        u"  Case Else\n"
        u"    s = s & \"c\"\n"
        u"  EndSw\n"
        u"  If k = 0 Then\n"
        u"    s = s & \"0\"\n"
        u"  ElseIf k = 1 Then\n"
        u"    s = s & \"1\"\n"
        u"  Else\n"
        u"    s = s & \"2\"\n"
        u"  EndIf\n"
        u"Next\n"
        u"Exit\n"};
    ASSERT_EQ(script.loadErrors, "");
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(script.Value(u"s"), u"b1c2a0b1");
}

// What a call's names found is never taken for another call's: the second call has a sub-local
// where the first had one, and the caller reads its own variable again after each.
TEST(Smoke, ACallSeesNoSubLocalOfTheCallBeforeIt) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"x = \"global\"\n"
        u"a = \"\"\n"
        u"b = \"\"\n"
        u"a = Show(1) & x\n"
        u"b = Show(2) & x\n"
        u"Exit\n"
        u"Show:\n"
        u"If Args(1) = 1 Then\n"
        u"  Local x = \"mine\"\n"
        u"Else\n"
        u"  Local y = \"other\"\n"
        u"EndIf\n"
        u"Return x\n"};
    ASSERT_EQ(script.loadErrors, "");
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(script.Value(u"a"), u"mineglobal");
    EXPECT_EQ(script.Value(u"b"), u"globalglobal");
}

// A condition or a case that loads a file changes the line table in the middle of a chain of
// branches; the rest of the chain is still judged as written, the first time and after.
TEST(Smoke, BranchesAfterAConditionThatLoadsAFileAreJudgedAsWritten) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"k = 2\n"
        u"r = \"\"\n"
        u"For i = 1 To 2\n"
        u"  If k = 0 Then\n"
        u"    r = r & \"a\"\n"
        u"  ElseIf More() = 1 Then\n"
        u"    r = r & \"b\"\n"
        u"  ElseIf k = 2 Then\n"
        u"    r = r & \"c\"\n"
        u"  Else\n"
        u"    r = r & \"d\"\n"
        u"  EndIf\n"
        u"  Switch k\n"
        u"  Case More()\n"
        u"    r = r & \"e\"\n"
        u"  Case 2\n"
        u"    r = r & \"f\"\n"
        u"  EndSw\n"
        u"Next\n"
        u"Exit\n"
        u"More:\n"
        u"Require more.eve\n"
        u"Return 0\n",
        {{u"more.eve", u"Extra:\nReturn 5\n"}}};
    ASSERT_EQ(script.loadErrors, "");
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(script.Value(u"r"), u"cfcf");
    EXPECT_EQ(script.Value(u"Extra()"), u"5");
}

// A Switch compares texts: a number written otherwise than plainly is another case.
TEST(Smoke, ASwitchOnANumberMatchesOnlyCasesThatWriteItPlainly) {
    ScriptFixture script{
        u"プロローグ:\n"
        u"r = \"\"\n"
        u"For i = -1 To 3\n"
        u"  Switch i\n"
        u"  Case 03 -0 1.0\n"
        u"    r = r & \"x\"\n"
        u"  Case 3 -1\n"
        u"    r = r & \"a\"\n"
        u"  Case 0\n"
        u"    r = r & \"z\"\n"
        u"  Case Else\n"
        u"    r = r & \".\"\n"
        u"  EndSw\n"
        u"Next\n"
        u"Exit\n"};
    ASSERT_EQ(script.loadErrors, "");
    EXPECT_EQ(script.RunPrologue(), "");
    EXPECT_EQ(script.Value(u"r"), u"az..a");
}

}  // namespace qel
