// Arithmetic whose leaves are numbers and stored values runs in a compact form; it must answer
// what walking the tree answers, fall back to the walk for any other leaf, and keep the depth bound.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "harness/printers.h"
#include "script/evaluation.h"
#include "script/expression.h"
#include "script/registration.h"
#include "script/variables.h"

namespace qel {
namespace {

class CompactArithmetic : public testing::Test {
protected:
    void SetUp() override {
        Script::RegisterLanguage();
        Expression::SetVariableAsLong(u"x", 7);
        Expression::SetVariableAsString(u"t", u"3");
        Expression::SetVariableAsDouble(u"h", 2.5);
    }
};

TEST_F(CompactArithmetic, AnswersWhatTheOperatorsGive) {
    struct Case {
        TextView expression;
        TextView text;
    };
    const Case cases[] = {
        {u"(x * 3 + 1) mod 5", u"2"}, {u"(0 - x) mod 3", u"-1"},  {u"x \\ h", u"3"},
        {u"(x + h) \\ 2", u"5"},      {u"h * 3 \\ 1", u"8"},      {u"x / 0 + 1", u"1"},
        {u"x mod 0 + x \\ 0", u"0"},  {u"- x + 1", u"-6"},        {u"t * x", u"21"},
        {u"2 ^ x - 1", u"127"},       {u"(0 - x) ^ h + 1", u"1"}, {u"x * 1.5 - 0.5", u"10"},
        {u"x / 3 * 3", u"7"},         {u"(x + 1) = 8", u"1"},     {u"x * 2 < t * 5", u"1"},
        {u"(x - 7) >= 0.5", u"0"},    {u"\"4\" * x", u"28"},      {u"() + x", u"7"},
        {u"x * 2 + args(1)", u"14"},
    };
    for (const auto& [expression, text] : cases) {
        EXPECT_EQ(Expression::GetValueAsString(expression), text) << ToUtf8(expression);
        EXPECT_EQ(Expression::GetValueAsDouble(expression), Expression::GetValueAsDouble(text)) << ToUtf8(expression);
    }
}

TEST_F(CompactArithmetic, ReadsAVariableAsUsualUntilItIsStored) {
    EXPECT_EQ(Expression::GetValueAsString(u"later * 2 + 1"), u"1");
    Expression::SetVariableAsLong(u"later", 20);
    EXPECT_EQ(Expression::GetValueAsString(u"later * 2 + 1"), u"41");
    Expression::UndefineVariable(u"later");
    EXPECT_EQ(Expression::GetValueAsString(u"later * 2 + 1"), u"1");
}

// Each pair of brackets is one level of evaluation and the sum one more; the product is a link of
// the sum's chain and takes none. One pair fewer than the bound reaches it exactly, and one pair
// more passes it.
TEST_F(CompactArithmetic, KeepsTheDepthBound) {
    const auto nested = [](int pairs) { return Concat(Text(pairs, u'('), u"x * 2 + 1", Text(pairs, u')')); };
    const int bound = Script::MaxEvaluationDepth();
    EXPECT_EQ(Expression::GetValueAsString(nested(bound - 1)), u"15");
    EXPECT_THROW(Expression::GetValueAsString(nested(bound)), ScriptError);
    // A second evaluation runs the compact forms already made.
    EXPECT_EQ(Expression::GetValueAsString(nested(bound - 1)), u"15");
    EXPECT_THROW(Expression::GetValueAsString(nested(bound)), ScriptError);
}

}  // namespace
}  // namespace qel
