/*
 * Checks text helpers that count positions from 1 and use 0 for "not found". Some work on plain
 * text: searching, replacing, trimming and padding. Others know the attribute notation, in which a
 * prefix character such as 弱 binds to the attribute after it. ReplaceString, TrimString and
 * GetClassBundle change an argument in place, so the tests hand them a copy and check it
 * afterwards.
 */
#include "base/general_lib.h"

#include "harness/printers.h"

namespace qel {
namespace {

TEST(GeneralLib, InStrNotNestSkipsAttributesThatArePrefixed) {
    EXPECT_EQ(InStrNotNest(u"弱火火", u"火"), 3);
    EXPECT_EQ(InStrNotNest(u"火弱火", u"火"), 1);
    EXPECT_EQ(InStrNotNest(u"弱火効火剋火", u"火"), 0);
    // The hits at 2, 4 and 6 follow 弱, 効 and 剋 and are passed over; 氷 is no prefix, so the one at
    // 8 counts.
    EXPECT_EQ(InStrNotNest(u"弱火効火剋火氷火", u"火"), 8);
    EXPECT_EQ(InStrNotNest(u"火弱火火", u"火", 2), 4);
    EXPECT_EQ(InStrNotNest(u"剋", u"火"), 0);
}

TEST(GeneralLib, InStrRevFindsTheLastOccurrence) {
    EXPECT_EQ(InStrRev(u"abcabc", u"bc"), 5);
    EXPECT_EQ(InStrRev(u"abc", u"x"), 0);
    // An empty search text matches just behind the last character: length 3 gives 4.
    EXPECT_EQ(InStrRev(u"abc", u""), 4);
}

TEST(GeneralLib, ReplaceString) {
    struct Case {
        const char16_t* text;
        const char16_t* searched;
        const char16_t* replacement;
        const char16_t* result;
        // Tells whether the searched text occurred, not whether the text changed: replacing b by b
        // is still true.
        bool found;
    };
    // With equal lengths, abab goes through baab and baba to bbaa, because the search starts over
    // after a swap.
    const Case cases[] = {
        {u"aXbXc", u"X", u"YY", u"aYYbYYc", true},
        // Text put in is not searched again when the lengths differ ...
        {u"aaa", u"a", u"aa", u"aaaaaa", true},
        {u"abab", u"ab", u"", u"", true},
        // ... but the same length makes it search the changed text from its start.
        {u"aab", u"ab", u"ba", u"baa", true},
        {u"abab", u"ab", u"ba", u"bbaa", true},
        {u"abc", u"x", u"y", u"abc", false},
        // These would never end.
        {u"abc", u"b", u"b", u"abc", true},
        {u"abc", u"", u"x", u"abc", false},
    };
    for (const auto& [text, searched, replacement, result, found] : cases) {
        Text changed = text;
        EXPECT_EQ(ReplaceString(changed, searched, replacement), found) << ToUtf8(text) << ToUtf8(searched);
        EXPECT_EQ(changed, result);
    }
}

TEST(GeneralLib, TrimStringAndIsSpace) {
    const std::pair<const char16_t*, const char16_t*> trims[] = {
        {u" \t\u3000a b\u3000\t ", u"a b"}, {u"   ", u""}, {u"ab", u"ab"}, {u"\ra\r", u"\ra\r"}};
    for (const auto& [text, trimmed] : trims) {
        Text changed = text;
        TrimString(changed);
        EXPECT_EQ(changed, trimmed);
    }
    // Looks at the first character, and empty text passes. The set differs from the one TrimString
    // cuts: a carriage return counts here, a full-width space does not.
    for (const char16_t* text : {u"", u" a", u"\ta", u"\ra", u"\u00A0a"}) EXPECT_TRUE(IsSpace(text)) << ToUtf8(text);
    for (const char16_t* text : {u"a ", u"\u3000a", u"\na"}) EXPECT_FALSE(IsSpace(text)) << ToUtf8(text);
}

TEST(GeneralLib, PaddingCountsCodePageBytes) {
    // Three full-width kana take 6 bytes, so 2 spaces fill up to 8. Half-width kana take 1 byte,
    // and text already too wide is left uncut.
    EXPECT_EQ(RightPaddedString(u"アイウ", 8), u"アイウ  ");
    EXPECT_EQ(LeftPaddedString(u"12", 5), u"   12");
    EXPECT_EQ(LeftPaddedString(u"ｱｲ", 3), u" ｱｲ");
    EXPECT_EQ(RightPaddedString(u"漢字", 3), u"漢字");
    EXPECT_EQ(RightPaddedString(u"", 2), u"  ");
}

TEST(GeneralLib, GetClassBundleReadsOneAttributeWithItsPrefixes) {
    struct Case {
        const char16_t* classes;
        // Goes in as the place to start and comes back as the last character looked at, so a
        // caller can step on from there. A start of 0 is read as 1.
        int position;
        // Drops this many characters from the end of the bundle without changing where the
        // position ends up.
        int cut;
        const char16_t* bundle;
        int positionAfter;
    };
    // A prefix with nothing fitting behind it gives empty text: 低 needs something like 攻 or 防, so
    // 低火攻 stops at 火, position 2.
    const Case cases[] = {
        {u"弱火", 1, 0, u"弱火", 2},      {u"弱火", 1, 1, u"弱", 2}, {u"格低攻射", 2, 0, u"低攻", 3},
        {u"効剋光B", 1, 0, u"効剋光", 3}, {u"火水", 2, 0, u"水", 2}, {u"火弱", 2, 0, u"", 2},
        {u"弱剋", 1, 0, u"", 2},          {u"低", 1, 0, u"", 2},     {u"低火攻", 1, 0, u"", 2},
        {u"弱低防", 1, 0, u"弱低防", 3},  {u"火", 3, 0, u"", 3},     {u"火水", 0, 0, u"火", 1},
    };
    for (const auto& [classes, position, cut, bundle, positionAfter] : cases) {
        SCOPED_TRACE(ToUtf8(classes) + " at " + std::to_string(position));
        int at = position;
        EXPECT_EQ(GetClassBundle(classes, at, cut), bundle);
        EXPECT_EQ(at, positionAfter);
    }
}

}  // namespace
}  // namespace qel
