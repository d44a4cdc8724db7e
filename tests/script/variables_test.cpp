/*
 * Checks how script variables are named, found, shadowed and removed. Some tests go through
 * Expression, which works out an element's index, turns it into the canonical name and picks a
 * scope: the sub-locals of the running call come before the locals, and the locals before the
 * globals. Others fill a VariableScope of their own and check the order, identity and lookup of
 * its records. The Expression tests share the global lists in Event, so what one statement defines
 * decides where the next one writes.
 */
#include "script/variables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/dice.h"
#include "base/errors.h"
#include "harness/printers.h"
#include "script/call_frames.h"
#include "script/expression.h"
#include "script/registration.h"

namespace qel {
namespace {

class Variables : public testing::Test {
protected:
    // Expressions are evaluated by the real interpreter here, so the language is registered before
    // each test body runs.
    void SetUp() override { Script::RegisterLanguage(); }
};

TEST_F(Variables, UnknownNamesReadAsThemselvesAndElementsAsNothing) {
    // A name nobody defined gives its own text, which lets scripts write plain words without
    // quotes. An element has no such fallback and reads as empty.
    EXPECT_EQ(Expression::GetValueAsString(u"味方", true), u"味方");
    EXPECT_EQ(Expression::GetValueAsString(u"a[1]", true), u"");
    EXPECT_EQ(Expression::GetValueAsDouble(u"味方", true), 0);
}

TEST_F(Variables, IndexesAreCanonical) {
    Expression::SetVariableAsString(u"x", u"b");
    Expression::SetVariableAsLong(u"a[0 + 1]", 7);
    EXPECT_EQ(Expression::GetValueAsString(u"a[ 1 ]", true), u"7");
    // Each index is worked out on its own: 1 + 1 gives 2, x gives its value b, and the blank after
    // the comma is dropped.
    EXPECT_EQ(Expression::CanonicalName(u"a[1 + 1, x]"), u"a[2,b]");
    // Operators need blanks around them: 1+1 is one term, the text itself.
    EXPECT_EQ(Expression::CanonicalName(u"a[1+1]"), u"a[1+1]");
    EXPECT_EQ(Expression::CanonicalName(u"a[1, 2]"), u"a[1,2]");
}

// An index is written as its value's text: whole numbers plainly, fractions in their plain form,
// texts as they stand. A plain name read before an element is added still finds its own record.
TEST_F(Variables, ElementsAreNamedByTheirIndexValuesText) {
    Expression::SetVariableAsLong(u"i", 3);
    EXPECT_EQ(Expression::GetValueAsString(u"i", true), u"3");
    Expression::SetVariableAsLong(u"a[i]", 30);
    Expression::SetVariableAsDouble(u"f", 2.5);
    Expression::SetVariableAsLong(u"a[f]", 25);
    // The text 03 is not turned into the number 3, so a[t] names a[03] and leaves the 30 in a[3]
    // alone.
    Expression::SetVariableAsString(u"t", u"03");
    Expression::SetVariableAsLong(u"a[t]", 33);
    EXPECT_EQ(Expression::GetValueAsString(u"a[3]", true), u"30");
    EXPECT_EQ(Expression::GetValueAsString(u"a[2.5]", true), u"25");
    EXPECT_EQ(Expression::GetValueAsString(u"a[03]", true), u"33");
    EXPECT_EQ(Expression::GetValueAsString(u"a[i]", true), u"30");
    EXPECT_EQ(Expression::GetValueAsString(u"i", true), u"3");

    // With i gone, the index reads as the text i, so a[i] now names an element that was never set
    // instead of a[3].
    Expression::UndefineVariable(u"i");
    EXPECT_EQ(Expression::GetValueAsString(u"i", true), u"i");
    EXPECT_EQ(Expression::GetValueAsString(u"a[i]", true), u"");
}

TEST_F(Variables, NewElementsGoWhereTheirArrayLives) {
    Expression::SetVariableAsLong(u"a[1]", 1);
    // Assigning an element of an unknown array also defines the array itself, as a local.
    EXPECT_TRUE(Expression::IsLocalVariableDefined(u"a"));
    EXPECT_TRUE(Expression::IsLocalVariableDefined(u"a[1]"));

    Expression::DefineGlobalVariable(u"g");
    Expression::SetVariableAsLong(u"g[1]", 1);
    EXPECT_TRUE(Expression::IsGlobalVariableDefined(u"g[1]"));
    // The global g already exists, so its element joins it there and no local g is made to shadow
    // it.
    EXPECT_FALSE(Expression::IsLocalVariableDefined(u"g"));
}

TEST_F(Variables, UnsetRemovesTheArrayWithItsElementsOnlyWhenTheArrayExists) {
    Expression::SetVariableAsLong(u"a[1]", 1);
    Expression::SetVariableAsLong(u"a[2]", 2);
    Expression::SetVariableAsLong(u"other", 3);
    // The leading $ is accepted as part of the spelling; the array removed is a.
    Expression::UndefineVariable(u"$a");
    EXPECT_FALSE(Expression::IsVariableDefined(u"a[2]"));
    EXPECT_TRUE(Expression::IsVariableDefined(u"other"));

    // Added straight to the list, b[1] comes without a record for b itself. Undefining b then
    // finds no array and must leave the element.
    Event::LocalVariableList.Add(u"b[1]", Value::Number(1));
    Expression::UndefineVariable(u"b");
    EXPECT_TRUE(Expression::IsVariableDefined(u"b[1]"));
}

// An element read through a plain variable's number remembers its array: the memory must give way
// when the scope is emptied and when a local array comes to shadow a global one.
TEST_F(Variables, AnElementsArrayIsFoundAgainAfterItsScopeChanges) {
    Expression::SetVariableAsLong(u"j", 1);
    Expression::SetVariableAsString(u"kept[1]", u"x");
    EXPECT_EQ(Expression::GetValueAsString(u"kept[j]", true), u"x");
    Event::LocalVariableList.Clear();
    // Clearing the scope took j away too; without this line kept[j] would name the element j and
    // not element 1, and the read below would prove nothing.
    Expression::SetVariableAsLong(u"j", 1);
    EXPECT_EQ(Expression::GetValueAsString(u"kept[j]", true), u"");
    Expression::SetVariableAsString(u"kept[1]", u"y");
    EXPECT_EQ(Expression::GetValueAsString(u"kept[j]", true), u"y");

    Expression::DefineGlobalVariable(u"shade");
    Expression::SetVariableAsString(u"shade[1]", u"G");
    EXPECT_EQ(Expression::GetValueAsString(u"shade[j]", true), u"G");
    Expression::DefineLocalVariable(u"shade");
    // The local array has no element 1 yet, so the global one still shows through. The assignment
    // below goes to the local array, whose element is found first from then on.
    EXPECT_EQ(Expression::GetValueAsString(u"shade[j]", true), u"G");
    Expression::SetVariableAsString(u"shade[1]", u"L");
    EXPECT_EQ(Expression::GetValueAsString(u"shade[j]", true), u"L");
    Event::GlobalVariableList.Clear();
    Event::LocalVariableList.Clear();
}

// An index of arithmetic names its element by its number's text, as any index does, and a
// sub-local element still comes before the local one of the same name.
TEST_F(Variables, ComputedIndexesNameElementsByTheirNumbersText) {
    Expression::SetVariableAsLong(u"i", 7);
    // With i = 7 these five lines fill c[1], c[0], c[3.5], c[-14] and c[7000000000000000]; the
    // reads below use the written-out names to prove it.
    Expression::SetVariableAsLong(u"c[i mod 3]", 10);
    Expression::SetVariableAsLong(u"c[i - 7]", 70);
    Expression::SetVariableAsLong(u"c[i / 2]", 35);
    Expression::SetVariableAsLong(u"c[(0 - i) * 2]", -14);
    Expression::SetVariableAsLong(u"c[i * 1e15]", 15);
    EXPECT_EQ(Expression::GetValueAsString(u"c[1]", true), u"10");
    EXPECT_EQ(Expression::GetValueAsString(u"c[0]", true), u"70");
    EXPECT_EQ(Expression::GetValueAsString(u"c[3.5]", true), u"35");
    EXPECT_EQ(Expression::GetValueAsString(u"c[-14]", true), u"-14");
    EXPECT_EQ(Expression::GetValueAsString(u"c[7000000000000000]", true), u"15");
    // The three indexes come to 0, 3.5 and 0, so the joined text is 70, 35 and 70.
    EXPECT_EQ(Expression::GetValueAsString(u"c[(i + 2) mod 9] & c[i / 2] & c[i - 8 + 1]"), u"703570");
    EXPECT_EQ(Expression::GetValueAsDouble(u"c[i mod 3] + c[i * 1e15]"), 25);
    // 7 mod 2 + 1 is 2, an element that was never set.
    EXPECT_EQ(Expression::GetValueAsString(u"c[i mod 2 + 1]", true), u"");

    std::vector<Value> none;
    Event::PushFrame(Event::FrameKind::Call, 0, none, 0);
    // The sub-local c has to exist first: an element goes to the scope that holds its array, so
    // the assignment below writes to the call's c[1] and the local c[1] keeps its 10.
    ASSERT_TRUE(Event::PushSubLocal(u"c", Value::String({})));
    Expression::SetVariableAsLong(u"c[i mod 3]", 5);
    EXPECT_TRUE(Expression::IsSubLocalVariableDefined(u"c[1]"));
    EXPECT_EQ(Expression::GetValueAsString(u"c[i mod 3]", true), u"5");
    EXPECT_EQ(Expression::GetValueAsString(u"c[i - 7]", true), u"70");
    // 5 * 2 from the sub-local, 70 from the local c[0] that the call does not hide, and 0 for the
    // missing c[6] make 80.
    EXPECT_EQ(Expression::GetValueAsDouble(u"c[i mod 3] * 2 + c[i - 7] + c[i mod 2 + 5]"), 80);
    Event::PopFrame();
    // With the call's c gone the local c[1] counts again: 10 * 2 + 70 + 35 = 125.
    EXPECT_EQ(Expression::GetValueAsDouble(u"c[i mod 3] * 2 + c[i - 7] + c[i / 2]"), 125);
    EXPECT_EQ(Expression::GetValueAsString(u"c[i mod 3]", true), u"10");
}

TEST_F(Variables, LocalNamesIgnoreCaseAndHideSystemVariables) {
    Expression::SetVariableAsLong(u"ABC", 1);
    EXPECT_EQ(Expression::GetValueAsString(u"abc", true), u"1");
    // Once a local of this name is defined, the read gives the 9 stored there and not the system's
    // own value.
    Expression::DefineLocalVariable(u"ターン数");
    Expression::SetVariableAsLong(u"ターン数", 9);
    EXPECT_EQ(Expression::GetValueAsString(u"ターン数", true), u"9");
}

TEST_F(Variables, NumbersStayNumbersUntilTheirTextIsWanted) {
    Expression::SetVariable(u"x", Value::Number(0.1 + 0.2));
    EXPECT_EQ(Expression::GetValueAsString(u"x", true), u"0.3");
    // Compared exactly on purpose: had x been stored as its text 0.3, the product would be 3 and
    // not the slightly larger number that 0.1 + 0.2 leads to.
    EXPECT_EQ(Expression::GetValueAsDouble(u"x * 10"), (0.1 + 0.2) * 10);
    // Joined as their texts, whole numbers read in place and others through their plain form.
    Expression::SetVariable(u"w", Value::String(u"item"));
    Expression::SetVariable(u"n", Value::Number(-12));
    // 007 is joined as it is written, zeros included, though it looks like a number.
    EXPECT_EQ(Expression::GetValueAsString(u"w & n & x & 007 & \"\" & w"), u"item-120.3007item");
}

TEST_F(Variables, SubLocalsBelongToTheirCallLevel) {
    std::vector<Value> none;
    Event::PushFrame(Event::FrameKind::Call, 0, none, 0);
    ASSERT_TRUE(Event::PushSubLocal(u"ABC", Value::Number(1)));
    Expression::SetVariableAsLong(u"ABC[1]", 5);
    EXPECT_TRUE(Expression::IsSubLocalVariableDefined(u"ABC[1]"));
    // Unlike locals, sub-locals are told apart by case.
    EXPECT_FALSE(Expression::IsSubLocalVariableDefined(u"abc"));
    EXPECT_EQ(Expression::CountArrayElements(u"ABC"), 1);
    Event::PopFrame();
    // Popping the frame takes the array and its element together, and nothing of them falls
    // through to the locals.
    EXPECT_FALSE(Expression::IsVariableDefined(u"ABC"));
}

TEST_F(Variables, CountSeesOnlyTheInnermostScopeWithElements) {
    Expression::DefineGlobalVariable(u"b[1]");
    Expression::DefineGlobalVariable(u"b[2]");
    Event::LocalVariableList.Add(u"b[3]", Value::Number(3));
    // The one local element hides both global ones; the counts are not added up to 3.
    EXPECT_EQ(Expression::CountArrayElements(u"b"), 1);
}

TEST_F(Variables, ScopesWalkInOrderOfInsertionAfterRemovals) {
    VariableScope scope;
    scope.Add(u"a", Value::Number(1));
    scope.Add(u"x[1]", Value::Number(2));
    scope.Add(u"b", Value::Number(3));
    scope.Add(u"x[2]", Value::Number(4));
    scope.Remove(u"a");
    // Adding a name again does not give it its old place back: a moves from the front to the end.
    scope.Add(u"a", Value::Number(5));
    std::vector<Text> names;
    for (const VarData& variable : scope) names.push_back(variable.Name);
    EXPECT_EQ(names, (std::vector<Text>{u"x[1]", u"b", u"x[2]", u"a"}));
    EXPECT_EQ(scope.ElementsOf(u"X").size(), 2U);

    // An element removed through its own name, and one added again, which goes last.
    EXPECT_TRUE(scope.Remove(scope.Find(u"x[1]")->Name));
    scope.Add(u"x[1]", Value::Number(6));
    scope.Add(u"x[3]", Value::Number(7));
    EXPECT_TRUE(scope.Remove(u"x[3]"));
    names.clear();
    for (const VarData& variable : scope) names.push_back(variable.Name);
    EXPECT_EQ(names, (std::vector<Text>{u"b", u"x[2]", u"a", u"x[1]"}));
    const std::vector<VarData*> elements = scope.ElementsOf(u"x");
    ASSERT_EQ(elements.size(), 2U);
    EXPECT_EQ(elements[0]->Name, u"x[2]");
    EXPECT_EQ(elements[1]->value.AsNumber(), 6);
    // Names ignore case, so this is x[1] a second time. The refusal must leave the record as it
    // was, with its 6.
    EXPECT_THROW(scope.Add(u"X[1]", Value::Number(0)), RangeError);
    EXPECT_EQ(scope.FindElement(u"x", 1)->value.AsNumber(), 6);
}

// Elements keep their records however many come and in whatever order, one that came ahead of its
// turn included, and an index removed can be taken again.
TEST_F(Variables, ManyElementsKeepTheirRecordsWhateverTheirOrder) {
    VariableScope scope;
    // Element 40 comes long before its neighbours, so the scope cannot count on indexes arriving
    // as 1, 2, 3.
    scope.Add(u"a[40]", Value::Number(-40));
    // One slot more than there are elements, so that element i sits at records[i]; slots 0 and 40
    // stay null.
    std::vector<const VarData*> records(101, nullptr);
    for (int i = 1; i <= 100; ++i) {
        if (i != 40) records[static_cast<std::size_t>(i)] = &scope.Add(Concat(u"a[", i, u"]"), Value::Number(i));
    }
    EXPECT_EQ(scope.CountElementsOf(u"a"), 100);
    EXPECT_EQ(scope.FindElement(u"a", 40)->value.AsNumber(), -40);
    for (int i = 1; i <= 100; ++i) {
        if (i != 40) {
            // Addresses are compared, not values: callers may hold a record while further elements
            // are added, so growth must not move it.
            EXPECT_EQ(scope.FindElement(u"a", i), records[static_cast<std::size_t>(i)]) << i;
        }
    }
    EXPECT_THROW(scope.Add(u"a[40]", Value::Number(0)), RangeError);

    EXPECT_TRUE(scope.Remove(u"a[7]"));
    EXPECT_EQ(scope.FindElement(u"a", 7), nullptr);
    EXPECT_EQ(scope.Find(u"a[7]"), nullptr);
    scope.Add(u"a[7]", Value::Number(70));
    EXPECT_EQ(scope.Find(u"a[7]")->value.AsNumber(), 70);
    // Taken again, index 7 is the newest element and stands last, not between 6 and 8.
    EXPECT_EQ(scope.ElementsOf(u"a").back()->Name, u"a[7]");
    EXPECT_EQ(scope.CountElementsOf(u"a"), 100);
}

// An index is its text: "01" and "-0" are other elements than "1" and "0", whichever way the
// scope keeps them, and the array's name ignores case as every name does.
TEST_F(Variables, ElementsAreFoundByTheTextOfTheirIndex) {
    VariableScope scope;
    const std::vector<std::pair<Text, double>> elements = {{u"a[1]", 1}, {u"a[01]", 2}, {u"a[-0]", 3},
                                                           {u"a[x]", 4}, {u"a[-5]", 5}, {u"a[1][2]", 6}};
    for (const auto& [name, value] : elements) scope.Add(name, Value::Number(value));
    for (const auto& [name, value] : elements) {
        // Looking up the upper-case spelling shows that letters within the index ignore case as
        // well: A[X] finds a[x].
        ASSERT_NE(scope.Find(ToUpper(name)), nullptr) << ToUtf8(name);
        EXPECT_EQ(scope.Find(ToUpper(name))->value.AsNumber(), value) << ToUtf8(name);
    }
    EXPECT_EQ(scope.FindElement(u"A", -5)->value.AsNumber(), 5);
    // The element -0 exists, but its text differs from 0, so a lookup by the number 0 finds
    // nothing.
    EXPECT_EQ(scope.FindElement(u"a", 0), nullptr);
    EXPECT_THROW(scope.Add(u"A[1]", Value::Number(0)), RangeError);

    EXPECT_TRUE(scope.Remove(u"A[01]"));
    // The same element in the other case is already gone, and a removal that finds nothing answers
    // false.
    EXPECT_FALSE(scope.Remove(u"a[01]"));
    EXPECT_EQ(scope.Find(u"a[1]")->value.AsNumber(), 1);
    EXPECT_EQ(scope.Count(), 5);
    // a[1][2] counts as an element of a too: six were added and one removed.
    EXPECT_EQ(scope.CountElementsOf(u"a"), 5);
}

TEST_F(Variables, AnElementTakesTheNameAsSpelledAtItsLastAssignment) {
    Expression::SetVariableAsLong(u"i", 3);
    Expression::SetVariableAsLong(u"arr[i]", 1);
    Expression::SetVariableAsLong(u"ARR[i]", 2);
    const VarData* element = Event::LocalVariableList.Find(u"arr[3]");
    ASSERT_NE(element, nullptr);
    // Both spellings reach one record. The second assignment renames it as well as giving it the
    // value 2, with the index already worked out to 3.
    EXPECT_EQ(element->Name, u"ARR[3]");
    EXPECT_EQ(element->value.AsNumber(), 2);
}

TEST_F(Variables, OptionsAreGlobalVariablesWhateverTheirValue) {
    EXPECT_FALSE(Expression::IsOptionDefined(u"デバッグ"));
    Expression::DefineGlobalVariable(u"Option(デバッグ)");
    EXPECT_TRUE(Expression::IsOptionDefined(u"デバッグ"));
    // The option has an empty value and still counts as set: being defined is what matters.
    EXPECT_EQ(Expression::GetValueAsString(u"Option(デバッグ)", true), u"");
}

TEST_F(Variables, TheOptionOfLiveDiceLeavesTheSavedSeriesAlone) {
    RndSeed = 7;
    RandomizeSeries();
    Expression::DefineGlobalVariable(u"Option(乱数系列非保存)");
    for (int roll = 0; roll < 3; ++roll) EXPECT_THAT(Dice(6), testing::AllOf(testing::Ge(1), testing::Le(6)));
    // Three rolls with the option on have not moved the index of the saved series.
    EXPECT_EQ(RndIndex, 0);
    // Clearing the globals takes the option away, so the next roll draws from the series and moves
    // the index to 1.
    Event::GlobalVariableList.Clear();
    Dice(6);
    EXPECT_EQ(RndIndex, 1);
}

}  // namespace
}  // namespace qel
