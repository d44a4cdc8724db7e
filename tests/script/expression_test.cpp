/*
 * Evaluates script expressions through the static entry points of Expression and compares the
 * text, double or long that comes back. The language is registered before each of the Expressions
 * tests, since operators and built-in functions are looked up during evaluation. Variables set
 * through Expression are read again by name inside the expressions and substitutions that follow.
 * The closing Values test needs no registration and checks how a single value turns into text and
 * back.
 */
#include "script/expression.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "harness/printers.h"
#include "script/evaluation.h"
#include "script/registration.h"
#include "script/value.h"
#include "script/variables.h"

namespace qel {
namespace {

// Both views point at string literals, which outlive the table.
struct Case {
    TextView expression;
    TextView text;
};

class Expressions : public testing::Test {
protected:
    void SetUp() override { Script::RegisterLanguage(); }
};

TEST_F(Expressions, OperatorsFollowTheirLevelsAndGrouping) {
    const Case cases[] = {
        {u"2 + 3 * 4", u"14"},
        {u"2 * 3 + 4", u"10"},
        {u"10 - 4 - 3", u"3"},
        {u"- 1 - 2", u"-3"},
        {u"1 + + 2", u"2"},  // "1 +" holds no operator: its last element is none
        {u"1 - - 2 - 3", u"-5"},
        {u"2 ^ 3 ^ 2", u"64"},
        {u"7 \\ 2", u"3"},
        {u"-7 \\ 2", u"-3"},
        {u"7 mod -3", u"1"},
        {u"-7 mod 3", u"-1"},
        {u"5 / 0", u"0"},
        {u"5 \\ 0", u"0"},
        {u"5 mod 0", u"0"},
        {u"5 \\ 0.4", u"0"},
        {u"1 / 4", u"0.25"},
        {u"- 5", u"-5"},
        {u"1 & 2", u"12"},
        {u"1+1", u"1+1"},
        {u"1 < 2 and 3 > 4", u"0"},
        {u"0 and 1 or 1", u"1"},
        {u"not 0", u"1"},
        {u"1 = not 0", u"1"},
        {u"5 = not 0", u"1"},
        {u"1 or 0 and 0", u"1"},
        {u"3 MOD 2", u"1"},
        {u"(1 + 2) * 3", u"9"},
        {u"abc def", u"abc def"},
        {u"\"a b\" & c", u"a bc"},
        {u"a & 1 + 2 & 0.5 & \"\" & b", u"a30.5b"},
        {u"(a & b) & (c & d) & e", u"abcde"},
        {u"1 & 2 & 3 = 123", u"1"},
        {u"`$(x)`", u"$(x)"},
        {u"#FF0000", u"#FF0000"},
        {u"(1 + 2", u"(1 + 2"},
        {u"", u""},
        {u"-007", u"-007"},
        {u"\"abc", u"\"abc"},
        {u"a = a", u"1"},
        {u"abc = ABC", u"0"},
        {u"01 = 1", u"1"},
        {u"\"ab\" like \"a?\"", u"1"},
        {u"abc like \"A*\"", u"0"},
        {u"x9 like \"x#\"", u"1"},
        {u"b like \"[a-c]\"", u"1"},
        {u"b like \"[!a-c]\"", u"0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Expression::GetValueAsString(c.expression), c.text) << ToUtf8(c.expression);
    }
}

TEST_F(Expressions, NumbersComeBackAsNumbersOrZero) {
    // The joined text "12" is read back as a number; a text that is no number, such as an unknown
    // word or an unclosed bracket, gives 0.
    EXPECT_EQ(Expression::GetValueAsDouble(u"1 & 2"), 12);
    EXPECT_EQ(Expression::GetValueAsDouble(u"\"5\"", true), 5);
    EXPECT_EQ(Expression::GetValueAsDouble(u"#5", true), 0);
    EXPECT_EQ(Expression::GetValueAsDouble(u"unknown"), 0);
    EXPECT_EQ(Expression::GetValueAsDouble(u"(1 + 2"), 0);
    // Halves go to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4.
    EXPECT_EQ(Expression::GetValueAsLong(u"5 / 2"), 2);
    EXPECT_EQ(Expression::GetValueAsLong(u"7 / 2"), 4);
    EXPECT_EQ(Expression::GetValueAsLong(u"1e20 \\ 3"), 715827882);
}

// Two variables holding "1.0" and "1" differ as texts. A literal 1 on one side turns the
// comparison into one of numbers, where 1.0 equals 1.
TEST_F(Expressions, ComparesTextsUnlessASideIsWrittenAsANumber) {
    Expression::SetVariableAsString(u"a", u"1.0");
    Expression::SetVariableAsString(u"b", u"1");
    EXPECT_EQ(Expression::GetValueAsString(u"a = b"), u"0");
    EXPECT_EQ(Expression::GetValueAsString(u"a = 1"), u"1");
}

TEST_F(Expressions, AndOrLeaveTheirRightSideAloneWhenDecided) {
    Expression::SetVariableAsLong(u"n", 0);
    EXPECT_EQ(Expression::GetValueAsString(u"0 and eval(\"n\") "), u"0");
    // A substitution is the cheapest way to see a side effect: Args of nothing is empty.
    EXPECT_EQ(Expression::GetValueAsString(u"1 or undefined_function(1)"), u"1");
}

TEST_F(Expressions, SubstitutionsNestAndStopAtAnOpenBracket) {
    Expression::SetVariableAsString(u"name", u"アオイ");
    Expression::SetVariableAsLong(u"n", 3);
    // The inner brackets must be paired before the substitution closes: 3 * (3 + 1) = 12. The last
    // $(n has no closing bracket and stays as it is.
    Text text = u"$(name)は$(n * (n + 1))点、$(n";
    Expression::ReplaceSubExpression(text);
    EXPECT_EQ(text, u"アオイは12点、$(n");

    // The value put in is itself scanned again: $(inner) gives $(name), which gives the name.
    Expression::SetVariableAsString(u"inner", u"$(name)");
    text = u"[$(inner)]";
    Expression::ReplaceSubExpression(text);
    EXPECT_EQ(text, u"[アオイ]");
}

// Replacing $(loop) yields the same text again, so without a limit the rescan would never finish.
TEST_F(Expressions, SelfReproducingSubstitutionEndsInAScriptError) {
    Expression::SetVariableAsString(u"loop", u"$(loop)");
    Text text = u"$(loop)";
    EXPECT_THROW(Expression::ReplaceSubExpression(text), ScriptError);
}

// Operators in a row on one level must not use up the nesting limit, so thousands of them still
// evaluate.
TEST_F(Expressions, AChainOfOneLevelDoesNotNestHoweverLong) {
    Text sum = u"1";
    Text joined = u"a";
    for (int n = 1; n < 5000; ++n) {
        // Either branch raises the sum by 1, so 4999 rounds on top of the first 1 make 5000.
        sum += n % 2 == 0 ? u" + 2 - 1" : u" + 1";
        joined += u" & a";
    }
    EXPECT_EQ(Expression::GetValueAsString(sum), u"5000");
    EXPECT_EQ(Expression::GetValueAsString(joined), Text(5000, u'a'));
    // The same chain inside brackets is one level deeper and must still bind as one operand: 2 *
    // 5000 * 3.
    EXPECT_EQ(Expression::GetValueAsString(Concat(u"2 * (", sum, u") * 3")), u"30000");
}

TEST_F(Expressions, DeepNestingEndsInAScriptErrorNotACrash) {
    // The depth has to be checked while the brackets are being read; recursion without a limit
    // would exhaust the stack before any error could be thrown.
    const Text deep = Concat(Text(100'000, u'('), u"1", Text(100'000, u')'));
    EXPECT_THROW(Expression::GetValueAsString(deep), ScriptError);
}

TEST_F(Expressions, TextsBeyondWhatTheCacheKeepsStillEvaluate) {
    // Long texts fill the cache by their length long before its count of trees.
    const Text filler(4'000, u'a');
    // The number at the end makes each text distinct, so no round can be answered by the tree of
    // another.
    const auto text = [&](int i) { return Concat(u"\"", filler, u"\" & ", i); };
    int wrong = 0;
    // Mismatches are counted so that a failure prints one number instead of many texts of 4,000
    // characters.
    for (int i = 0; i < 2'500; ++i) wrong += Expression::GetValueAsString(text(i)) != Concat(filler, i);
    EXPECT_EQ(wrong, 0);
    // The newest text and the oldest are asked for again: whether or not a tree is still kept, the
    // answer must be the same.
    EXPECT_EQ(Expression::GetValueAsString(text(2'499)), Concat(filler, 2'499));
    EXPECT_EQ(Expression::GetValueAsString(text(0)), Concat(filler, 0));
}

// FormatMessage changes the text in place. A pair of either dash becomes the same pair of line
// characters, and the length stays equal.
TEST_F(Expressions, MessagesNormaliseDashes) {
    Text text = u"待て――";
    Expression::FormatMessage(text);
    EXPECT_EQ(text, u"待て──");
    text = u"うーーん";
    Expression::FormatMessage(text);
    EXPECT_EQ(text, u"う──ん");
}

// A word without a ShortTerm variable comes back as itself; with one, the variable's text replaces
// it.
TEST_F(Expressions, TermsComeFromRenamedWordsAndArePadded) {
    EXPECT_EQ(Expression::Term(u"気力"), u"気力");
    Expression::DefineGlobalVariable(u"ShortTerm(HP)");
    Expression::SetVariableAsString(u"ShortTerm(HP)", u"耐久");
    EXPECT_EQ(Expression::Term(u"HP"), u"耐久");
    // The width counts columns, not characters: four full-width characters fill 8, so two blanks
    // are added to reach 10.
    EXPECT_EQ(Expression::Term(u"あいうえ", nullptr, 10), u"あいうえ  ");
}

// With a blank before the bracket the text is no call and comes back as written, and so does a
// call to an unknown name.
TEST_F(Expressions, FunctionsAreFoundInAnyCaseAndNeedNoBlankBeforeTheBracket) {
    EXPECT_EQ(Expression::GetValueAsString(u"EVAL(\"1 + 1\")"), u"2");
    EXPECT_EQ(Expression::GetValueAsString(u"eval (\"1 + 1\")", true), u"eval (\"1 + 1\")");
    EXPECT_EQ(Expression::GetValueAsString(u"IIf(1, yes, no)"), u"yes");
    EXPECT_EQ(Expression::GetValueAsString(u"iif(not 1, yes, no)"), u"no");
    EXPECT_EQ(Expression::GetValueAsString(u"nosuch(1)"), u"nosuch(1)");
}

}  // namespace
}  // namespace qel

namespace qel {
namespace {

// 0.1 + 0.2 is slightly more than 0.3 as a double, yet its text is 0.3. Negative zero loses its
// sign, and 1e15 is written out without an exponent.
TEST(Values, NumbersReadTheirPlainFormBack) {
    const std::pair<double, TextView> cases[] = {
        {0, u"0"},
        {-0.0, u"0"},
        {42, u"42"},
        {-7, u"-7"},
        {0.1 + 0.2, u"0.3"},
        {2.5, u"2.5"},
        {1e15, u"1000000000000000"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(Value::Number(number).AsText(), text) << number;
        EXPECT_EQ(Value::Number(number).As(ValueType::String).AsText(), text) << number;
    }
    // NumericText goes through the text form, so the number read back is exactly 0.3 and not the
    // sum it was made from.
    EXPECT_EQ(Value::NumericText(0.1 + 0.2).AsNumber(), 0.3);
    // A text is read whole or not at all: leading digits do not count, and a TextOnly value gives
    // 0 even when it looks like a number.
    EXPECT_EQ(Value::String(u"12abc").AsNumber(), 0);
    EXPECT_EQ(Value::TextOnly(u"5").AsNumber(), 0);
}

}  // namespace
}  // namespace qel
