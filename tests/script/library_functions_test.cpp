#include "harness/printers.h"
#include "harness/script_run.h"
#include "script/functions.h"
#include "script/functions/display_port.h"
#include "support/folders.h"

namespace qel {
namespace {

using ::testing::HasSubstr;

// Built-ins as scripts call them: names in any case, results as the evaluator gives them.
TEST(LibraryFunctions, AnswerAsTheTablesSay) {
    ScriptRun run{u"プロローグ:\nx[1] = a\nx[2] = b\nExit\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    struct Case {
        TextView expression;
        TextView expected;
    };
    const Case cases[] = {
        {u"Asc(あ)", u"-32096"},
        {u"LEN(\"abc\") + len(\"de\")", u"5"},
        {u"Mid(\"abcdef\", 2, 3)", u"bcd"},
        {u"Mid(\"abcdef\")", u""},
        {u"InStrRev(\"abcabc\", \"bc\", 4)", u"2"},
        {u"Replace(\"abcdef\", \"b\", \"X\", 2, 2)", u"aXcdef"},
        {u"LIndex(\"(a b) c\", 1)", u"a b"},
        {u"LLength(\"a (b c\")", u"-1"},
        {u"List(1, a, \"b c\")", u"1 a b c"},
        {u"Max(3, 10, -2)", u"10"},
        {u"Min(3)", u"3"},
        {u"Round(2.5) & Round(-1.5) & RoundDown(-1.5) & RoundUp(1.01, 1)", u"3-1-21.1"},
        {u"Int(-1.5)", u"-2"},
        {u"RGB(255, 0, 16)", u"#FF0010"},
        {u"Weekday(\"2004/04/04\")", u"日曜"},
        {u"Year(\"2004/04/01\") + Day(\"2004/04/01\")", u"2005"},
        {u"Year(\"no date\")", u"0"},
        {u"DiffTime(\"10:00:00\", \"10:01:30\")", u"30"},
        {u"Count(x)", u"2"},
        {u"IsVarDefined(x[1 + 1]) & IsVarDefined($x) & IsVarDefined(y)", u"110"},
        {u"Format(1234.5, \"#,##0.00\")", u"1,234.50"},
        {u"StrComp(\"a\", \"b\")", u"-1"},
        {u"String(3, \"ab\")", u"ababab"},
        {u"Wide(\"A1\")", u"Ａ１"},
        {u"IsNumeric(\"12\") & IsNumeric(\"(1)\")", u"10"},
        {u"RegExpReplace(\"a1b22\", \"[0-9]+\", \"#\")", u"a#b#"},
        {u"RegExp(\"ABC abc\", \"abc\", \"大小区別なし\")", u"ABC"},
        {u"Font(色)", u"#FFFFFF"},
        {u"KeyState(65)", u"0"},
    };
    for (const Case& c : cases) EXPECT_EQ(run.Value(c.expression), c.expected) << ToUtf8(c.expression);
}

// The branches that scripts seldom take, each answered by the rule of its function.
TEST(LibraryFunctions, RareBranchesKeepTheirRules) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    struct Case {
        TextView expression;
        TextView expected;
    };
    const Case cases[] = {
        // With no pattern a value keeps its general form.
        {u"Format(1234.5)", u"1234.5"},
        {u"Format(1234.5, \"\")", u"1234.5"},
        {u"Format(\"2004/04/01\")", u"2004/04/01"},
        {u"Format(\"abc\")", u"abc"},
        // Replacing within a part rescans that part when the lengths agree.
        {u"Replace(\"xabab\", \"ab\", \"ba\", 2)", u"xbbaa"},
        {u"Replace(\"abcabc\", \"c\", \"X\", 2, 4)", u"abXabc"},
        {u"InStrRev(\"abcabc\", \"bc\", 0)", u"0"},
        {u"LenB(\"あｱa\")", u"4"},
        {u"StrComp(\"10\", \"9\")", u"-1"},
        // Only the half-width blank is trimmed.
        {u"Trim(\"　a　\")", u"　a　"},
        {u"LIndex(`\"a b\" c`, 1)", u"\"a b\""},
        {u"List(a, \"\", b)", u"a  b"},
        // A time alone lies on the first day of the calendar of dates.
        {u"Year(\"10:20:30\") & Month(\"10:20:30\") & Day(\"10:20:30\")", u"18991230"},
        {u"Weekday(\"10:20:30\")", u"土曜"},
        // The seconds part of a negative difference, not the remainder below it.
        {u"DiffTime(\"10:01:20\", \"10:00:00\")", u"20"},
        {u"DiffTime(\"abc\", \"10:00:00\")", u"DiffTime(\"abc\", \"10:00:00\")"},
        {u"Random(0) & Random(-5)", u"0-5"},
        {u"RGB(0.5, 1.5, 2.5)", u"#000202"},
        {u"Round(1.234, 1.6) & \" \" & Round(0.125, 2) & \" \" & RoundUp(-1.5)", u"1.23 0.13 -1"},
        {u"KeyState(1, 2)", u"KeyState(1, 2)"},
        {u"Font(xyz)", u"Font(xyz)"},
    };
    for (const Case& c : cases) EXPECT_EQ(run.Value(c.expression), c.expected) << ToUtf8(c.expression);
    EXPECT_EQ(run.errors(), "");
}

// count reads its name as written, but without the blanks around it.
TEST(LibraryFunctions, CountTakesTheNameWithoutItsBlanks) {
    ScriptRun run{u"プロローグ:\nLocal a\na = 0\na[1] = 1\na[2] = 2\nr = Count( a )\nExit\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"2");
}

// info hands its evaluated arguments to the queries of the world, and is never a label.
TEST(LibraryFunctions, InfoPassesItsEvaluatedArgumentsToTheQueries) {
    ScriptRun run{u"プロローグ:\nExit\ninfo:\nReturn ラベル\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"Info(ユニット, 1 + 1)"), u"");
    Script::SetInfoQuery([](const std::vector<Text>& arguments) { return Join(arguments, u"|"); });
    EXPECT_EQ(run.Value(u"Info(ユニット, 1 + 1)"), u"ユニット|2");
    Script::SetInfoQuery(nullptr);
}

// A text argument is the variable's text when it was read, whatever the later arguments change.
TEST(LibraryFunctions, ATextArgumentIsReadBeforeTheNext) {
    ScriptRun run{
        u"プロローグ:\nw = abcdef\nr = Right(w, cut())\nl = Left(w, 1) & Len(w) & InStr(w, \"y\")\nExit\n"
        u"cut:\nw = xy\nReturn 2\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"ef");
    EXPECT_EQ(run.Value(u"l"), u"x22");
}

TEST(LibraryFunctions, RegExpWalksOnThroughItsMatches) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"RegExp(\"a1b2c3\", \"[0-9]\")"), u"1");
    EXPECT_EQ(run.Value(u"RegExp()"), u"2");
    EXPECT_EQ(run.Value(u"RegExp()"), u"3");
    EXPECT_EQ(run.Value(u"RegExp()"), u"");
    EXPECT_EQ(run.Value(u"RegExp(\"x\", \"(\")"), u"RegExp(\"x\", \"(\")");
    EXPECT_THAT(run.errors(), HasSubstr("VBScriptがインストールされていません"));
}

// A pattern that fails keeps nothing of its own, so the walk goes on through the last good search.
TEST(LibraryFunctions, AFailedPatternLeavesTheLastMatchesToWalkOn) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"RegExp(\"a1b2c3\", \"[0-9]\")"), u"1");
    EXPECT_EQ(run.Value(u"RegExp()"), u"2");
    EXPECT_EQ(run.Value(u"RegExp(\"x\", \"(\")"), u"RegExp(\"x\", \"(\")");
    EXPECT_THAT(run.errors(), HasSubstr("VBScriptがインストールされていません"));
    EXPECT_EQ(run.Value(u"RegExp()"), u"3");
    EXPECT_EQ(run.Value(u"RegExp()"), u"");
}

// The pattern functions read the option first, then the pattern, then the text (and the replacement).
TEST(LibraryFunctions, PatternArgumentsAreReadAsTheSearchIsSetUp) {
    ScriptRun run{
        u"プロローグ:\nlog = \"\"\nr = RegExp(_t(), _p(), _o())\n"
        u"s = RegExpReplace(_t(), _p(), _x(), _o())\nExit\n"
        u"_t:\nlog = log & t\nReturn xAy\n_p:\nlog = log & p\nReturn a\n"
        u"_o:\nlog = log & o\nReturn 大小区別なし\n_x:\nlog = log & x\nReturn -\n"};
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"r"), u"A");
    EXPECT_EQ(run.Value(u"s"), u"x-y");
    EXPECT_EQ(run.Value(u"log"), u"optoptx");
}

TEST(LibraryFunctions, DirListsAWildcardSearchAndWalksOn) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    run.AddFile(u"saves\\a.txt", u"");
    run.AddFile(u"saves\\b.txt", u"");
    run.AddFile(u"saves\\c.txt", u"");
    run.AddFile(u"saves\\sub\\x.txt", u"");
    ASSERT_TRUE(run.Run()) << run.errors();
    EXPECT_EQ(run.Value(u"Dir(\"saves\\*.txt\")"), u"a.txt");
    EXPECT_EQ(run.Value(u"Dir()"), u"b.txt");
    EXPECT_EQ(run.Value(u"Dir(\"saves\\*.none\")"), u"");
    EXPECT_EQ(run.Value(u"Dir()"), u"c.txt");
    EXPECT_EQ(run.Value(u"Dir()"), u"");
    EXPECT_EQ(run.Value(u"Dir(\"saves\\*\", \"フォルダ\")"), u"sub");
    EXPECT_EQ(run.Value(u"Dir(\"saves\\a.txt\", \"フォルダ\")"), u"");
}

// The dialog hands back a full path; only a file of the scenario folder may come back as its own.
TEST(LibraryFunctions, AFileChosenOutsideTheScenarioNeverBecomesOneOfItsFiles) {
    struct Chosen : Script::DisplayPort {
        Text path;
        Text ChooseFile(const Script::FileDialogRequest&) override { return path; }
    } dialog;
    ScriptRun run{u"プロローグ:\nExit\n"};
    run.AddFile(u"data.txt", u"");
    run.AddFile(u"sub\\a.txt", u"");
    const TempFolder elsewhere;
    elsewhere.Write(u"data.txt", u"");
    ASSERT_TRUE(run.Run()) << run.errors();
    Script::SetDisplayPort(&dialog);
    struct Case {
        Text chosen;
        TextView load, save;
    };
    const Case cases[] = {
        {run.folder() / u"sub\\a.txt", u"sub\\a.txt", u"sub\\a.txt"},
        {elsewhere / u"data.txt", u"", u"data.txt"},
        {u"C:\\other\\data.txt", u"", u"data.txt"},
        {u"\\data.txt", u"", u"data.txt"},
        {u"", u"", u""},
    };
    // A folder outside that holds the scenario's path further in is cut by the folder's length
    // from the front, not after the place where the path stands in it.
    const Text around = Concat(u"\\outer", Qel::ScenarioPath, u"data.txt");
    const Text cut = around.substr(Qel::ScenarioPath.size());
    for (const Case& c : cases) {
        dialog.path = c.chosen;
        EXPECT_EQ(run.Value(u"LoadFileDialog(テキスト, txt)"), c.load) << ToUtf8(c.chosen);
        EXPECT_EQ(run.Value(u"SaveFileDialog(テキスト, txt)"), c.save) << ToUtf8(c.chosen);
    }
    dialog.path = around;
    EXPECT_EQ(run.Value(u"LoadFileDialog(テキスト, txt)"), cut);
    EXPECT_EQ(run.Value(u"SaveFileDialog(テキスト, txt)"), cut);
    Script::SetDisplayPort(nullptr);
}

}  // namespace
}  // namespace qel
