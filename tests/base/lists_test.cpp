/*
 * Checks two ways of cutting text into elements. The word functions split at the space character
 * and nothing else, while the List functions also split at tabs and keep bracketed or quoted
 * stretches whole. Both count elements from 1 and answer a position outside the list with empty
 * text. A grouped list whose brackets or quotes do not match up has length -1, yet its elements
 * can still be read as far as the scan gets.
 */
#include "base/lists.h"

#include "harness/printers.h"

namespace qel {
namespace {

using Views = std::vector<TextView>;

TEST(WordList, OnlyTheSpaceCharacterSeparatesWords) {
    const std::pair<const char16_t*, Views> cases[] = {
        {u"", {}},
        {u"   ", {}},
        {u"a  b", {u"a", u"b"}},
        {u" a b ", {u"a", u"b"}},
        {u"a\tb", {u"a\tb"}},
        {u"a\u3000b c", {u"a\u3000b", u"c"}},
    };
    for (const auto& [list, words] : cases) {
        SCOPED_TRACE(ToUtf8(list));
        EXPECT_EQ(LSplit(list), words);
        EXPECT_EQ(LLength(list), static_cast<int>(words.size()));
        // Runs of spaces make no empty words, so the numbering follows the words and not the
        // separators.
        for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(LIndex(list, static_cast<int>(i + 1)), words[i]);
        EXPECT_EQ(LIndex(list, static_cast<int>(words.size() + 1)), u"");
        EXPECT_EQ(LIndex(list, 0), u"");
        EXPECT_EQ(LIndex(list, -1), u"");
    }
    EXPECT_TRUE(HasWord(u"火 水  風", u"風"));
    // Whole words are compared, and a word cannot contain a space, so a search text with one is
    // not found.
    EXPECT_FALSE(HasWord(u"火 水  風", u"水 "));
    EXPECT_FALSE(HasWord(u"火水", u"火"));
}

// One list with the length and elements expected of it; the cases built from it are all balanced.
struct GroupedCase {
    const char16_t* list;
    int length;
    Views elements;
};

TEST(GroupedList, GroupsHoldBlanksAndUnbalancedListsCountMinusOne) {
    // Closing brackets are counted, not paired by kind, so (a b] is one element. Inside quotes a
    // bracket is plain text, which is why the ) after z closes nothing. A group may start or end
    // in mid-element: f(a, b)g is one. Full-width brackets and blanks neither group nor separate.
    const GroupedCase cases[] = {
        {u"", 0, {}},
        {u" \t ", 0, {}},
        {u"(a b) c", 2, {u"(a b)", u"c"}},
        {u"\"a b\" c", 2, {u"\"a b\"", u"c"}},
        {u"`a \" b` c", 2, {u"`a \" b`", u"c"}},
        {u"a\t\tb", 2, {u"a", u"b"}},
        {u"(a b]", 1, {u"(a b]"}},
        {u"[x (y \"z )\" w)] v", 2, {u"[x (y \"z )\" w)]", u"v"}},
        {u"f(a, b)g h", 2, {u"f(a, b)g", u"h"}},
        {u"\"(\" x", 2, {u"\"(\"", u"x"}},
        {u"（a b）", 2, {u"（a", u"b）"}},
        {u"a\u3000b c", 2, {u"a\u3000b", u"c"}},
    };
    for (const auto& [list, length, elements] : cases) {
        SCOPED_TRACE(ToUtf8(list));
        EXPECT_EQ(ListLength(list), length);
        const SplitList split = ListSplit(list);
        EXPECT_TRUE(split.balanced);
        EXPECT_EQ(split.elements, elements);
        for (std::size_t i = 0; i < elements.size(); ++i)
            EXPECT_EQ(ListIndex(list, static_cast<int>(i + 1)), elements[i]);
        EXPECT_EQ(ListIndex(list, length + 1), u"");
        EXPECT_EQ(ListIndex(list, 0), u"");
    }
}

// The open group swallows the blank, so "(b c" is the second element although the length is -1.
TEST(GroupedList, AnElementLeftOpenAtTheEndIsKept) {
    const TextView list = u"a (b c";
    EXPECT_EQ(ListLength(list), -1);
    EXPECT_EQ(ListIndex(list, 2), u"(b c");
    EXPECT_EQ(ListTail(list, 2), u"(b c");
    const SplitList split = ListSplit(list);
    EXPECT_FALSE(split.balanced);
    EXPECT_EQ(split.elements, (Views{u"a", u"(b c"}));

    EXPECT_EQ(ListLength(u"x \"a b"), -1);
    EXPECT_EQ(ListIndex(u"x \"a b", 2), u"\"a b");
    EXPECT_EQ(ListLength(u"`a"), -1);
}

// The scan breaks off inside the second element. The first was complete and can be read, the
// second cannot, but ListSplit and ListTail hand over everything from its start, "b) c d", so no
// text is lost.
TEST(GroupedList, AClosingBracketTooManyStopsTheScan) {
    const TextView list = u"a b) c d";
    EXPECT_EQ(ListLength(list), -1);
    EXPECT_EQ(ListIndex(list, 1), u"a");
    EXPECT_EQ(ListIndex(list, 2), u"");
    EXPECT_EQ(ListIndex(list, 3), u"");
    EXPECT_EQ(ListTail(list, 2), u"b) c d");
    EXPECT_EQ(ListTail(list, 3), u"");
    const SplitList split = ListSplit(list);
    EXPECT_FALSE(split.balanced);
    EXPECT_EQ(split.elements, (Views{u"a", u"b) c d"}));
    EXPECT_EQ(ListLength(u")"), -1);
}

TEST(GroupedList, TailKeepsTheRestAsWritten) {
    const TextView list = u"  one  (two  three)\t four  ";
    // The tail starts at the first character of the numbered element: leading blanks go, while
    // inner and trailing blanks stay.
    EXPECT_EQ(ListTail(list, 1), u"one  (two  three)\t four  ");
    EXPECT_EQ(ListTail(list, 2), u"(two  three)\t four  ");
    EXPECT_EQ(ListTail(list, 3), u"four  ");
    EXPECT_EQ(ListTail(list, 4), u"");
    EXPECT_EQ(ListTail(list, 0), u"");
}

}  // namespace
}  // namespace qel
