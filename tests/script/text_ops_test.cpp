/*
 * Checks the text functions of scripts by calling them directly with fixed input. Positions count
 * from one, and a search that finds nothing answers 0. No case leaves anything behind for the
 * next, so their order does not matter.
 */
#include "script/functions/text_ops.h"

#include "harness/printers.h"

namespace qel {
namespace {

using namespace TextOps;

TEST(TextOps, SearchesFromTheEndOnlyWhereTheWholePieceFits) {
    EXPECT_EQ(InStrRev(u"abcabc", u"bc", 6), 5);
    // A match at 5 would need characters 5 and 6, past the start of 4, so the one at 2 and 3 is
    // answered.
    EXPECT_EQ(InStrRev(u"abcabc", u"bc", 4), 2);
    EXPECT_EQ(InStrRev(u"abcabc", u"", 6), 0);
    EXPECT_EQ(InStrRev(u"ab", u"abc", 2), 0);
    EXPECT_EQ(InStrRev(u"abcabc", u"bc", 99), 5);
}

TEST(TextOps, ByteFunctionsCountFullWidthCharactersTwice) {
    // あ takes bytes 1 and 2, so the a after it stands at byte 3.
    EXPECT_EQ(InStrB(u"あa", u"a"), 3);
    EXPECT_EQ(InStrRevB(u"あaあa", u"a", 6), 6);
    EXPECT_EQ(LeftB(u"あいう", 4), u"あい");
    EXPECT_EQ(RightB(u"あいう", 2), u"う");
    EXPECT_EQ(MidB(u"aあb", 2, 2), u"あ");
    EXPECT_EQ(MidB(u"aあb", 0, 2), u"");
}

TEST(TextOps, PaddingCountsBytesAndNeverCuts) {
    EXPECT_EQ(LSet(u"ab", 5), u"ab   ");
    EXPECT_EQ(RSet(u"ab", 5), u"   ab");
    EXPECT_EQ(LSet(u"あい", 3), u"あい");
    EXPECT_EQ(LSet(u"abcdef", 3), u"abcdef");
    // Width minus length would overflow an int here; a width below the length must simply leave
    // the text alone.
    EXPECT_EQ(RSet(u"ab", INT32_MIN), u"ab");
    EXPECT_EQ(LSet(u"ab", INT32_MIN), u"ab");
}

TEST(TextOps, ReplacesOnlyWithinThePartAsked) {
    EXPECT_EQ(ReplaceWithin(u"abcdef", u"b", u"X", 2, 2), u"aXcdef");
    // Without a length the part runs to the end; the first a lies before position 2 and stays.
    EXPECT_EQ(ReplaceWithin(u"abab", u"a", u"X", 2), u"abXb");
    EXPECT_EQ(ReplaceWithin(u"abab", u"b", u"X", 3, 1), u"abab");
}

TEST(TextOps, RepeatsATextOrItsOneCharacter) {
    EXPECT_EQ(Repeat(3, u"ab"), u"ababab");
    EXPECT_EQ(Repeat(3, u"a"), u"aaa");
    EXPECT_EQ(Repeat(3, u""), u"");
    EXPECT_EQ(Repeat(-1, u"a"), u"");
}

TEST(TextOps, ListElementsLoseTheirBracketsAndAreComparedWhole) {
    EXPECT_EQ(LIndexElement(u"(a b) c", 1), u"a b");
    EXPECT_EQ(LIndexElement(u"(a b) c", 2), u"c");
    EXPECT_EQ(LSearch(u"ab a", u"a"), 2);
    EXPECT_EQ(LSearch(u"a b a", u"a", 2), 3);
    EXPECT_EQ(LSearch(u"a b", u"c"), 0);
}

TEST(TextOps, CodesAreSignedForTwoByteCharacters) {
    // The Shift-JIS code is 0x82A0, or 33440; as a signed 16-bit number that is 33440 - 65536 =
    // -32096.
    EXPECT_EQ(Asc(u"あ"), -32096);
    EXPECT_EQ(Asc(u"A"), 65);
    EXPECT_EQ(Asc(u""), 0);
    EXPECT_EQ(Chr(-32096), u"あ");
    EXPECT_EQ(Chr(65), u"A");
}

TEST(TextOps, WideTurnsHalfWidthFormsIntoFullWidthOnes) {
    EXPECT_EQ(Wide(u"Ab1 !"), u"Ａｂ１\u3000！");
    // A voiced mark joins the kana before it, so eight characters become five.
    EXPECT_EQ(Wide(u"ｶﾞｷﾊﾟｳﾞｯ"), u"ガキパヴッ");
    EXPECT_EQ(Wide(u"あ"), u"あ");
}

TEST(TextOps, FormatsNumbersByPattern) {
    struct Case {
        double value;
        TextView pattern;
        TextView expected;
    };
    // 2.5 gives 3, so a half is not rounded to the even 2.
    const Case cases[] = {
        {3.14159, u"0.00", u"3.14"},
        {2.5, u"0", u"3"},
        {1234567, u"#,##0", u"1,234,567"},
        {5, u"000", u"005"},
        {0.25, u"0%", u"25%"},
        {-3.5, u"0.0", u"-3.5"},
        {1.5, u"#.##", u"1.5"},
        {7, u"第0話", u"第7話"},
        {-2, u"0;(0)", u"(2)"},
        // The third section is for zero; an empty one gives way to the first.
        {0, u"0;(0);ゼロ", u"ゼロ"},
        {3, u"0;(0);ゼロ", u"3"},
        {-2, u"0;;ゼロ", u"-2"},
        {0, u"0;(0);", u"0"},
        {0, u"0;(0)", u"0"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << ToUtf8(c.pattern);
    // Absurd patterns and widths give a bounded text rather than an overflow.
    EXPECT_EQ(FormatNumber(1.5, Concat(u"0.", Text(400, u'0'))), Concat(u"1.5", Text(14, u'0')));
    // The pattern above asks for 400 decimals and gets 15; the width here gives the one character
    // and a million blanks.
    EXPECT_EQ(LSet(u"a", INT32_MAX).size(), 1'000'001U);
}

}  // namespace
}  // namespace qel
