/*
 * Checks the basic text functions: cutting, searching, splitting, trimming, folding case, joining
 * and converting to and from UTF-8. Positions count from 1, and 0 means "not found". Cuts and
 * starts outside the text are pulled back to its limits instead of failing. Blanks and letter case
 * have narrow meanings here, which the cases below mark out.
 */
#include "base/text.h"

#include "harness/printers.h"

namespace qel {
namespace {

TEST(Text, CutsArePutInsideTheText) {
    const TextView text = u"あいうえお";
    EXPECT_EQ(Left(text, 2), u"あい");
    EXPECT_EQ(Left(text, 9), text);
    EXPECT_EQ(Left(text, -1), u"");
    EXPECT_EQ(Right(text, 2), u"えお");
    EXPECT_EQ(Right(text, 9), text);
    EXPECT_EQ(Mid(text, 2, 2), u"いう");
    EXPECT_EQ(Mid(text, 4), u"えお");
    // A start of 0 is moved to 1 and the length stays 2, so the result is not shortened.
    EXPECT_EQ(Mid(text, 0, 2), u"あい");
    EXPECT_EQ(Mid(text, 6, 1), u"");
    EXPECT_EQ(Mid(text, 3, -2), u"");
    EXPECT_EQ(DropRight(text, 2), u"あいう");
    EXPECT_EQ(DropRight(text, 7), u"");
}

TEST(Text, InStrCountsFromOne) {
    EXPECT_EQ(InStr(u"abcabc", u"c"), 3);
    // The search starts at 4, but the result still counts from the beginning of the text.
    EXPECT_EQ(InStr(u"abcabc", u"c", 4), 6);
    EXPECT_EQ(InStr(u"abcabc", u"c", 7), 0);
    EXPECT_EQ(InStr(u"abcabc", u"c", -3), 3);
    EXPECT_EQ(InStr(u"abc", u"x"), 0);
    EXPECT_EQ(InStr(u"", u"a"), 0);
}

TEST(Text, SplitKeepsEmptyPiecesAndLinesEndInEveryForm) {
    EXPECT_EQ(Split(u"a,,b,", u","), (std::vector<TextView>{u"a", u"", u"b", u""}));
    EXPECT_EQ(Split(u"a::b", u"::"), (std::vector<TextView>{u"a", u"b"}));
    // A carriage return with its line feed is one break, and a break at the very end adds no empty
    // line, whereas Split keeps the empty piece after a last separator.
    EXPECT_EQ(SplitLines(u"a\r\nb\nc\rd\r\n"), (std::vector<TextView>{u"a", u"b", u"c", u"d"}));
    EXPECT_EQ(SplitLines(u"a\n\nb"), (std::vector<TextView>{u"a", u"", u"b"}));
    EXPECT_TRUE(SplitLines(u"").empty());
    EXPECT_EQ(Before(u"a=b=c", u"="), u"a");
    // Without the separator, Before gives the whole text and After gives nothing, so the two
    // together still hold the text once.
    EXPECT_EQ(Before(u"abc", u"="), u"abc");
    EXPECT_EQ(After(u"a=b=c", u"="), u"b=c");
    EXPECT_EQ(After(u"abc", u"="), u"");
}

TEST(Text, TrimmingAndReplacing) {
    // The tab at the end is no space, so it also shields the space in front of it. TrimBlanks
    // takes tabs and full-width spaces too.
    EXPECT_EQ(TrimSpaces(u"  a\tb \t"), u"a\tb \t");
    EXPECT_EQ(TrimBlanks(u"\u3000 a b\t\u3000"), u"a b");
    EXPECT_EQ(TrimBlanks(u" \t "), u"");
    // Replaced text is not searched again.
    EXPECT_EQ(Replaced(u"aaa", u"a", u"aa"), u"aaaaaa");
    EXPECT_EQ(Replaced(u"abab", u"ab", u""), u"");
    EXPECT_EQ(Replaced(u"abc", u"", u"x"), u"abc");
}

TEST(Text, CaseIsFoldedForHalfAndFullWidthLatinOnly) {
    EXPECT_EQ(ToLower(u"AbＣｄあ"), u"abｃｄあ");
    EXPECT_EQ(ToUpper(u"AbＣｄあ"), u"ABＣＤあ");
    EXPECT_TRUE(EqualsIgnoringCase(u"HP回復Ｌ", u"hp回復ｌ"));
    EXPECT_FALSE(EqualsIgnoringCase(u"ア", u"あ"));
    EXPECT_TRUE(StartsWithIgnoringCase(u"Data\\Unit.txt", u"DATA\\"));
    EXPECT_TRUE(EndsWithIgnoringCase(u"Data\\Unit.TXT", u".txt"));
    // The suffix is longer than the text, so the comparison must not start before the text does.
    EXPECT_FALSE(EndsWithIgnoringCase(u"txt", u".txt"));
    // Texts that are equal when case is ignored need equal hashes, or a hashed lookup would miss
    // them.
    EXPECT_EQ(HashIgnoringCase(u"Abc"), HashIgnoringCase(u"aBC"));
}

TEST(Text, ConcatJoinsTextsCharactersAndNumbers) {
    EXPECT_EQ(Concat(u"敵", u'は', -12, u"の", std::size_t{3}), u"敵は-12の3");
    // The magnitude of INT64_MIN does not fit in a signed 64-bit number, so negating it first
    // would overflow.
    EXPECT_EQ(ToText(INT64_MIN), u"-9223372036854775808");
    EXPECT_EQ(Join(std::vector<Text>{u"a", u"b", u"c"}, u", "), u"a, b, c");
    EXPECT_TRUE(ContainsAny(u"剣と盾", {u"槍", u"盾"}));
    EXPECT_TRUE(IsOneOf(u"味方", {u"敵", u"味方"}));
    EXPECT_FALSE(IsOneOf(u"味", {u"敵", u"味方"}));
}

TEST(Text, Utf8RoundTripsAndMalformedBytesBecomeReplacements) {
    const Text text = u"a\u00E9漢\U0001F600";
    EXPECT_EQ(ToUtf8(text), "a\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80");
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    // The literal is in two parts because b is a hex digit and would be read as part of \xFF.
    EXPECT_EQ(FromUtf8("a\xFF"
                       "b"),
              u"a\uFFFDb");
    // A sequence cut short gives one replacement for its two bytes, while the overlong form next
    // gives one per byte.
    EXPECT_EQ(FromUtf8("\xE6\xBC"), u"\uFFFD");
    EXPECT_EQ(FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");  // an overlong form
    EXPECT_EQ(FromUtf8("\xED\xA0\x80"), u"\uFFFD");    // an encoded surrogate
    // Half of a surrogate pair has no UTF-8 form, so it is written as the three bytes of U+FFFD.
    EXPECT_EQ(ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace qel
