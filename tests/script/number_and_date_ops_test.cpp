/*
 * Checks rounding, colour texts and date handling by calling the helpers directly, without running
 * a script. Dates::Parse yields an optional date and time, and its result feeds the weekday,
 * serial number and pattern functions.
 */
#include "harness/printers.h"
#include "script/functions/dates.h"
#include "script/functions/number_ops.h"

namespace qel {
namespace {

using NumberOps::Rounding;
using NumberOps::RoundTo;

// Nearest adds a half and takes the floor, so halves move upwards: -1.5 gives -1, while Down gives
// -2. Negative digits round left of the point: 1234 scales to 12.34, then 12, then 1200.
TEST(NumberOps, RoundsByScalingAndTakingTheFloor) {
    struct Case {
        double x;
        int digits;
        Rounding rounding;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, Rounding::Nearest, 3},
        {-1.5, 0, Rounding::Nearest, -1},
        {1.25, 1, Rounding::Nearest, 1.3},
        {-1.5, 0, Rounding::Down, -2},
        {1.01, 1, Rounding::Up, 1.1},
        {1234, -2, Rounding::Nearest, 1200},
        {1e12 + 0.5, 0, Rounding::Nearest, 1e12 + 1},  // far outside 16 bits
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundTo(c.x, c.digits, c.rounding), c.expected) << c.x;
}

TEST(NumberOps, ColourTextsHoldTheirComponents) {
    EXPECT_EQ(NumberOps::RgbText(255, 0, 16), u"#FF0010");
    // Components are held within 0 to 255: 300 becomes FF and -5 becomes 00.
    EXPECT_EQ(NumberOps::RgbText(300, -5, 15), u"#FF000F");
}

TEST(Dates, ReadsDatesTimesAndBoth) {
    const auto both = Dates::Parse(u"2004/04/01 10:20:30");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->year, 2004);
    EXPECT_EQ(both->day, 1);
    EXPECT_EQ(both->second, 30);
    EXPECT_TRUE(Dates::Parse(u"10:20"));
    // The ranges are checked against the calendar and the clock, and a lone number is no date.
    EXPECT_FALSE(Dates::Parse(u"2004/02/30"));
    EXPECT_FALSE(Dates::Parse(u"25:00"));
    EXPECT_FALSE(Dates::Parse(u"abc"));
    EXPECT_FALSE(Dates::Parse(u"3"));
}

TEST(Dates, NamesTheWeekdayAndCountsSerialDays) {
    EXPECT_EQ(Dates::WeekdayName(*Dates::Parse(u"2004/04/04")), u"日曜");
    EXPECT_EQ(Dates::WeekdayName(*Dates::Parse(u"2026/12/28")), u"月曜");
    // Serial day 0 is 1899/12/30, which makes this day 2.
    EXPECT_DOUBLE_EQ(Dates::ToSerial(*Dates::Parse(u"1900/01/01")), 2);
    // The time is a fraction of a day that a double cannot hold exactly, so the way back must not
    // lose a second.
    const Dates::DateTime back = Dates::FromSerial(Dates::ToSerial(*Dates::Parse(u"2004/04/01 10:20:30")));
    EXPECT_EQ(Dates::Format(back), u"2004/04/01 10:20:30");
    EXPECT_EQ(Dates::FormatPattern(back, u"yyyy年m月d日(aaa) hh:nn"), u"2004年4月1日(木) 10:20");
}

// "m" beside an hour or a second is the minute; a half-day marker makes the clock twelve hours.
TEST(Dates, PatternsReadTheirCodesByTheirNeighbours) {
    const Dates::DateTime afternoon = *Dates::Parse(u"2004/04/01 15:05:03");
    const struct {
        TextView pattern;
        TextView expected;
    } cases[] = {
        {u"hh:mm:ss", u"15:05:03"},      {u"h:m:s", u"15:5:3"}, {u"mm:ss", u"05:03"},  {u"yyyy/mm/dd", u"2004/04/01"},
        {u"m月d日 h時", u"4月1日 15時"}, {u"aaaa", u"木曜日"},  {u"h AM/PM", u"3 PM"}, {u"hh:nn a/p", u"03:05 p"},
    };
    for (const auto& c : cases) EXPECT_EQ(Dates::FormatPattern(afternoon, c.pattern), c.expected) << ToUtf8(c.pattern);
    // The hour after midnight is 12 on a half-day clock, not 0.
    EXPECT_EQ(Dates::FormatPattern(*Dates::Parse(u"00:30:00"), u"h:nn AM/PM"), u"12:30 AM");
}

}  // namespace
}  // namespace qel
