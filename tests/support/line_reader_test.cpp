/*
 * Checks how LineReader turns raw text into logical lines: it joins continuations, cuts comments,
 * trims blanks and counts physical lines. Lines drains a reader into text and number pairs, which
 * the tests compare through IsLine.
 */
#include "support/line_reader.h"

#include "harness/printers.h"

namespace qel {
namespace {

struct Line {
    Text text;
    int number;
};

void PrintTo(const Line& line, std::ostream* out) { *out << '"' << ToUtf8(line.text) << "\" at " << line.number; }

std::vector<Line> Lines(TextView content) {
    LineReader reader{Text{content}};
    std::vector<Line> lines;
    while (!reader.AtEnd()) {
        Text text = reader.GetLine();
        // LineNumber must be read after GetLine, when it gives the last physical line consumed.
        lines.push_back({std::move(text), reader.LineNumber()});
    }
    return lines;
}

MATCHER_P2(IsLine, text, number, "") { return arg.text == text && arg.number == number; }

TEST(LineReader, ContinuedLinesJoinAcrossCommentsAndCountEveryPhysicalLine) {
    EXPECT_THAT(Lines(u"# a comment\r\nword _\r\n# another\r\nsecond\r\n"),
                testing::ElementsAre(IsLine(u"word second", 4)));
    // Nothing is inserted at a join: a blank appears only if it stood before the underscore.
    EXPECT_THAT(Lines(u"a_\nb_\nc\nd"), testing::ElementsAre(IsLine(u"abc", 3), IsLine(u"d", 4)));
    EXPECT_THAT(Lines(u"a _\rb\r\nc"), testing::ElementsAre(IsLine(u"a b", 2), IsLine(u"c", 3)));
}

TEST(LineReader, CommentsAreCut) {
    // Quotes don't protect "//", and "#" starts a comment only as the very first character, so the
    // blank before it makes the third line text.
    EXPECT_THAT(Lines(u"name // a remark\n \"a//b\"\n #not a comment"),
                testing::ElementsAre(IsLine(u"name", 1), IsLine(u"\"a", 2), IsLine(u"#not a comment", 3)));
}

TEST(LineReader, BlanksAreTrimmedAndFullWidthCommasNormalised) {
    // The blank after the last comma survives because trimming comes before the full-width commas
    // are replaced.
    EXPECT_THAT(Lines(u"\t\u3000a，b，\u3000 \n"), testing::ElementsAre(IsLine(u"a, b, ", 1)));
}

TEST(LineReader, AnUnderscoreFollowedByBlanksContinuesNothing) {
    EXPECT_THAT(Lines(u"a_ \nb"), testing::ElementsAre(IsLine(u"a_", 1), IsLine(u"b", 2)));
    // The remark is cut before the underscore is looked for, so this line does continue.
    EXPECT_THAT(Lines(u"a _// remark\nb"), testing::ElementsAre(IsLine(u"a b", 2)));
}

TEST(LineReader, EmptyLinesSeparateRecordsAndEndContinuations) {
    EXPECT_THAT(Lines(u"a\r\n\r\nb _\r\n\r\nc"),
                testing::ElementsAre(IsLine(u"a", 1), IsLine(u"", 2), IsLine(u"b ", 4), IsLine(u"c", 5)));
    // A continuation at the end of the file gives what was joined.
    EXPECT_THAT(Lines(u"a _\nb_"), testing::ElementsAre(IsLine(u"a b", 2)));
    // A comment alone still yields one empty line, while empty content yields none.
    EXPECT_THAT(Lines(u"# only a comment"), testing::ElementsAre(IsLine(u"", 1)));
    EXPECT_TRUE(Lines(u"").empty());
}

TEST(LineReader, AnErrorInTheThirdRecordIsReportedAtItsLastPhysicalLine) {
    const std::vector<Line> lines = Lines(u"one\n\ntwo\n\nthree _\nfour _\nfive\n");
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_THAT(lines[4], IsLine(u"three four five", 7));
}

}  // namespace
}  // namespace qel
