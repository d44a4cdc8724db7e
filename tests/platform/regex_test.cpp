/*
 * Runs script-style patterns through RegExp and checks matches, groups, replacements and failures.
 * Pattern sets up the object, which Execute, Test or Replace then uses, with global deciding
 * whether the search goes on after the first match. Positions and lengths count UTF-16 units.
 */
#include "platform/regex.h"

#include <gtest/gtest.h>

#include <chrono>

namespace qel {
namespace {

RegExp Pattern(TextView pattern, bool global = true, bool ignoreCase = false) {
    RegExp regExp;
    regExp.SetPattern(pattern);
    regExp.SetGlobal(global);
    regExp.SetIgnoreCase(ignoreCase);
    return regExp;
}

TEST(RegExp, FindsEveryMatchWithItsPlaceAndGroups) {
    // ガンダム takes places 0 to 3, so the first match starts at 4 and is 3 long, and the lone 2
    // stands at 8. Its optional group took no part but still fills its slot with an empty text.
    const auto matches = Pattern(u"(\\d+)(号機)?").Execute(u"ガンダム1号機と2");
    ASSERT_EQ(matches.size(), 2U);
    EXPECT_EQ(matches[0].firstIndex, 4);
    EXPECT_EQ(matches[0].length, 3);
    EXPECT_EQ(matches[0].value, u"1号機");
    EXPECT_EQ(matches[0].subMatches, (std::vector<Text>{u"1", u"号機"}));
    EXPECT_EQ(matches[1].firstIndex, 8);
    EXPECT_EQ(matches[1].subMatches, (std::vector<Text>{u"2", u""}));

    EXPECT_EQ(Pattern(u"\\d", false).Execute(u"a1b2").size(), 1U);
    EXPECT_TRUE(Pattern(u"abc").Execute(u"ABC").empty());
    EXPECT_EQ(Pattern(u"abc", true, true).Execute(u"xABC")[0].firstIndex, 1);
    EXPECT_TRUE(Pattern(u"\\u3042").Test(u"いあう"));
}

TEST(RegExp, KeepsTheMeaningsOfScriptPatterns) {
    struct Case {
        TextView pattern, text;
        int matches;
        const char* meaning;
    };
    // "a*" on "baaa" matches empty at 0, "aaa" at 1 and empty at 4. The empty pattern on one
    // surrogate pair matches at 0 and 2 but not at 1, between its halves.
    const Case cases[] = {
        {u"a$", u"a\n", 0, "the end of the text, not of a line"},
        {u"a$", u"ba", 1, "the end of the text"},
        {u"[$]", u"$", 1, "a dollar in a class is itself"},
        {u"\\$", u"$", 1, "an escaped dollar is itself"},
        {u"[^]", u"x\ny", 3, "any character"},
        {u"[]", u"abc", 0, "no character"},
        {u"[\\]a]", u"]a", 2, "an escaped bracket in a class"},
        {u"a*", u"baaa", 3, "empty matches step on: \"\", \"aaa\", \"\""},
        {u"", u"𠮷", 2, "never inside a surrogate pair"},
        {u"\\s", u"a\u3000b", 0, "white space is ASCII only"},
        {u"\\u30", u"u30", 1, "a short \\u is the letter"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pattern(c.pattern).Execute(c.text).size(), static_cast<std::size_t>(c.matches)) << c.meaning;
    }
}

TEST(RegExp, ExpandsReferencesInReplacements) {
    struct Case {
        TextView pattern, text, replacement, result;
    };
    // "$10" means group 10 if there is one, otherwise group 1 followed by a 0, hence "ab0c". A
    // reference to a group that does not exist, such as "$2" here, stays as written.
    const Case cases[] = {
        {u"(\\w+)@(\\w+)", u"x a@b y", u"$2@$1", u"x b@a y"},
        {u"b", u"abc", u"[$&]", u"a[b]c"},
        {u"b", u"abc", u"[$`|$']", u"a[a|c]c"},
        {u"b", u"abc", u"$$", u"a$c"},
        {u"(b)", u"abc", u"$2$x$", u"a$2$x$c"},
        {u"(b)", u"abc", u"$10", u"ab0c"},
        {u"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", u"abcdefghij", u"$10", u"j"},
        {u"a*", u"baaa", u"x", u"xbxx"},
        {u"ＭＳ", u"ＭＳゴシックとＭＳ明朝", u"IPA", u"IPAゴシックとIPA明朝"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pattern(c.pattern).Replace(c.text, c.replacement), c.result) << ToUtf8(c.pattern);
    }
    EXPECT_EQ(Pattern(u"o", false).Replace(u"foo", u"0"), u"f0o");
}

TEST(RegExp, BadOrRunawayPatternsEndInAnError) {
    EXPECT_THROW(Pattern(u"(unclosed").Execute(u"x"), PatternError);
    EXPECT_THROW(Pattern(u"*").Replace(u"x", u""), PatternError);
    const auto start = std::chrono::steady_clock::now();
    // Each of the 40 letters can match in two ways, so without a limit on the work the failure
    // would come after about 2^40 attempts.
    EXPECT_THROW(Pattern(u"^(a|a)*$").Execute(Concat(Text(40, u'a'), u"b")), PatternError);
    // A million repeats with groups inside test the depth of matching, which must end in
    // PatternError and not exhaust the stack.
    EXPECT_THROW(Pattern(u"((a)|b)*c").Execute(Text(1'000'000, u'a')), PatternError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{5});
}

}  // namespace
}  // namespace qel
