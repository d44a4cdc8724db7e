/*
 * Checks how numbers are rounded, narrowed, read from text and written back. Halves go to the even
 * neighbour throughout the rounding functions. What happens to a value that does not fit depends
 * on the function: ToInt32 and ToInt16 throw, RoundToInt and its relatives stop at the 32-bit
 * limits, and StrToLng gives 0. Parsing returns an optional, so text that is no number can be told
 * from a real 0.
 */
#include "base/numbers.h"

#include <cmath>
#include <limits>

#include "base/errors.h"
#include "harness/printers.h"

namespace qel {
namespace {

TEST(Numbers, HalvesRoundToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0},       {1.5, 2},
        {2.4, 2}, {2.6, 3}, {-2.6, -3}, {-0.4, 0},  {1e300, 1e300},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(Numbers, NarrowingRoundsAndThrowsWhenTheNumberDoesNotFit) {
    EXPECT_EQ(ToInt32(2.5), 2);
    EXPECT_EQ(ToInt32(-2147483648.4), INT32_MIN);
    // The range is tested after rounding: 2147483646.5 goes down to the even 2147483646 and fits,
    // and -2147483648.4 above comes back into range the same way.
    EXPECT_EQ(ToInt32(2147483646.5), INT32_MAX - 1);
    EXPECT_THROW(ToInt32(2147483647.5), RangeError);  // its even neighbour does not fit
    EXPECT_THROW(ToInt32(2147483648.0), RangeError);
    EXPECT_THROW(ToInt32(std::nan("")), RangeError);
    EXPECT_EQ(ToInt16(-32768.0), -32768);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    // 32767 is odd, so the half goes up to 32768, one too many for 16 bits.
    EXPECT_THROW(ToInt16(32767.5), RangeError);
    EXPECT_THROW(ToInt16(-32769.0), RangeError);
}

TEST(Numbers, RulesHoldResultsWithin32Bits) {
    EXPECT_EQ(RoundToInt(1e12), INT32_MAX);
    EXPECT_EQ(RoundToInt(-1e12), INT32_MIN);
    // NaN lies on neither side of the limits, so it gets 0 instead of one of them.
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt(-2.7), -2);
    EXPECT_EQ(FloorToInt(-2.2), -3);
    EXPECT_EQ(FloorToInt(std::numeric_limits<double>::infinity()), INT32_MAX);
    EXPECT_EQ(ClampToInt(std::int64_t{1} << 40), INT32_MAX);
    // The product is 10,000,000,000, beyond 32 bits, so it has to be held in a wider type before
    // the division brings it back to 10,000,000.
    EXPECT_EQ(MulDiv(100000, 100000, 1000), 10000000);
    EXPECT_EQ(MulDiv(5, 7, 0), 0);
}

TEST(Numbers, NumericTextIsDecimalWithSignPointExponentAndBlanks) {
    // An exponent too small for a double gives 0, but one too large, as in 1e400 below, makes the
    // text no number. Exponents of twenty digits follow the same rule, so they must not overflow
    // while being read.
    const std::pair<const char16_t*, double> numbers[] = {
        {u"12", 12},
        {u" 12 ", 12},
        {u"\t-3", -3},
        {u"+4.5", 4.5},
        {u".5", 0.5},
        {u"5.", 5},
        {u"1e3", 1000},
        {u"-2.5E-2", -0.025},
        {u"1E+2", 100},
        {u"007", 7},
        {u"1e-400", 0},
        {u"0", 0},
        {u"11e-99999999999999999999", 0},
    };
    for (const auto& [text, value] : numbers) {
        ASSERT_TRUE(ParseNumber(text).has_value()) << ToUtf8(text);
        EXPECT_EQ(*ParseNumber(text), value) << ToUtf8(text);
    }
    const char16_t* const notNumbers[] = {
        u"",      u" ",     u".",    u"-",   u"1e",  u"e5",      u"1e+",
        u"1.2.3", u"--1",   u"1 2",  u"(5)", u"inf", u"nan",     u"1e400",
        u"0x10",  u"1,000", u"１２", u"12a", u"+ 1", u"\u30001", u"11e99999999999999999999",
    };
    for (const char16_t* text : notNumbers) EXPECT_FALSE(ParseNumber(text).has_value()) << ToUtf8(text);
    EXPECT_TRUE(IsNumber(u"-0.5"));
    // Gives 0 for text that is no number; a caller that must tell the two apart needs ParseNumber
    // or IsNumber.
    EXPECT_EQ(StrToDbl(u"abc"), 0);
}

TEST(Numbers, StrToLngRoundsHalvesToEvenAndGivesZeroForWhatDoesNotFit) {
    const std::pair<const char16_t*, int> cases[] = {
        {u"2.5", 2},
        {u"3.5", 4},
        {u"-2.5", -2},
        {u"abc", 0},
        {u"2147483647", INT32_MAX},
        {u"2147483648", 0},
        {u"-2147483648", INT32_MIN},
        {u"1e3", 1000},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(StrToLng(text), value) << ToUtf8(text);
}

TEST(Numbers, FormatNumNeverWritesAnExponent) {
    // Values are cut to 15 significant digits, which hides the binary error in 0.1 + 0.2 and turns
    // the last three digits of 123456789012345678 into zeros after rounding. Negative zero loses
    // its sign, and 1.5e-72 is small enough to come out as 0.
    const std::pair<double, const char16_t*> cases[] = {
        {2.5, u"2.5"},
        {3, u"3"},
        {-0.25, u"-0.25"},
        {0.1 + 0.2, u"0.3"},
        {1.0 / 3, u"0.333333333333333"},
        {2.0 / 3, u"0.666666666666667"},
        {-0.0, u"0"},
        {1e20, u"100000000000000000000"},
        {123456789012345678.0, u"123456789012346000"},
        {1e-20, u"0.00000000000000000001"},
        {1.5e-72, u"0"},
        {9.9999999999999999, u"10"},
        {2147483647, u"2147483647"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatNum(value), text) << value;
}

TEST(Numbers, FormatGeneralWritesAnExponentForVeryLargeAndSmallValues) {
    // Plain digits run from 0.0001 up to 1e14; 1e15 and 0.00001 already take an exponent, written
    // with a sign and at least two digits. The 15-digit limit holds for the mantissa too.
    const std::pair<double, const char16_t*> cases[] = {
        {2.5, u"2.5"},
        {0, u"0"},
        {-7, u"-7"},
        {1e14, u"100000000000000"},
        {1e15, u"1E+15"},
        {1e20, u"1E+20"},
        {-1.5e100, u"-1.5E+100"},
        {123456789012345678.0, u"1.23456789012346E+17"},
        {0.0001, u"0.0001"},
        {0.00001, u"1E-05"},
        {1.25e-7, u"1.25E-07"},
        {1.0 / 3, u"0.333333333333333"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatGeneral(value), text) << value;
}

}  // namespace
}  // namespace qel
