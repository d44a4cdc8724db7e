/*
 * Converts between doubles, bounded integers and UTF-16 text, keeping no state between calls. Text
 * is read by ParseNumber, which trims blanks, takes off the sign, has NumberCharacters check the
 * grammar while copying to ASCII, and only then calls std::from_chars; StrToLng rounds its result.
 * Text is written from what RoundedExponent yields, 15 significant digits and a decimal exponent,
 * and FormatGeneral and FormatNum differ only in when they use an exponent. Narrowing to an
 * integer either throws RangeError, through Narrowed, or saturates, through Clamped.
 */
#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/errors.h"

namespace qel {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kMostDecimals = 71;

constexpr bool IsNumberBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Limits supplies the target range, and the caller supplies the message because the template
// cannot name the type. The range is checked after rounding: for 16 bits, 32766.5 becomes 32766
// and passes, while 32767.5 becomes 32768 and throws.
template <class Limits>
int Narrowed(double value, const char16_t* message) {
    const double rounded = RoundHalfEven(value);
    // Written as a negated "inside the range" test so that NaN, for which both comparisons are
    // false, throws as well.
    if (!(rounded >= Limits::min() && rounded <= Limits::max())) throw RangeError{message};
    return static_cast<int>(rounded);
}

// Expects a value that is already whole. NaN becomes 0, and the limits are tested before the cast
// because casting a double outside the range of int is undefined.
int Clamped(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= INT32_MAX) return INT32_MAX;
    if (whole <= INT32_MIN) return INT32_MIN;
    return static_cast<int>(whole);
}

/// The ASCII form of a number that follows the grammar, without its sign; empty when it does not.
std::string NumberCharacters(TextView text) {
    std::string characters;
    std::size_t i = 0;
    // Copies a run of digits and returns its length, which lets the checks below tell a missing
    // run from a present one.
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && IsDigit(text[i])) characters += static_cast<char>(text[i++]);
        return i - from;
    };
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == u'.') {
        characters += '.';
        ++i;
        mantissa += digits();
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (mantissa == 0) return {};
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        characters += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) characters += static_cast<char>(text[i++]);
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (digits() == 0) return {};
    }
    // Anything left over, such as the second point in "1.2.3", makes the whole text invalid.
    return i == text.size() ? characters : std::string{};
}

/// True when a number too small for a double was written, which reads as zero, rather than one too large.
bool IsUnderflow(const std::string& characters) {
    const std::size_t e = std::min(characters.find('e'), characters.size());
    const std::size_t point = std::min(characters.find('.'), e);
    const std::size_t firstSignificant = characters.find_first_of("123456789");
    if (firstSignificant >= e) return true;
    // Counts where the first nonzero digit stands relative to the point, so that the value is 0.d…
    // times ten to this power. "123" gives 3 - 0 = 3; "0.001" gives 1 - 4 = -3, and the step below
    // makes it -2 because the point itself was counted.
    long magnitude = static_cast<long>(point) - static_cast<long>(firstSignificant);
    if (firstSignificant > point) ++magnitude;
    if (e < characters.size()) {
        // An exponent of any length is held far beyond the digits' own magnitude, so that adding
        // it cannot overflow; its sign alone then decides.
        constexpr long kFar = 1L << 40;
        magnitude += std::clamp(std::strtol(characters.c_str() + e + 1, nullptr, 10), -kFar, kFar);
    }
    return magnitude <= 0;
}

/// The decimal exponent of the value once it is rounded to 15 significant digits.
int RoundedExponent(double value, std::string& digits) {
    char buffer[32];
    // One digit stands before the point, hence one decimal fewer than the significant digits. The
    // exponent is read back from the written text because rounding can raise it: 9.999999999999999
    // is written as 1.00000000000000e+01, so its exponent is 1.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kSignificantDigits - 1).ptr;
    const std::string_view written{buffer, static_cast<std::size_t>(end - buffer)};
    const std::size_t e = written.find('e');
    digits.clear();
    for (const char c : written.substr(0, e)) {
        if (c >= '0' && c <= '9') digits += c;
    }
    int exponent = 0;
    // std::from_chars accepts a minus sign but not a plus sign, so a plus is stepped over.
    std::from_chars(written.data() + e + (written[e + 1] == '+' ? 2 : 1), written.data() + written.size(), exponent);
    return exponent;
}

Text Ascii(std::string_view characters) { return Text(characters.begin(), characters.end()); }

void DropTrailingZeros(std::string& number) {
    // Without a point the zeros are part of the value, and "100" must stay as it is.
    if (number.find('.') == std::string::npos) return;
    while (number.back() == '0') number.pop_back();
    if (number.back() == '.') number.pop_back();
}

/// Fixed-point notation, exact to 15 significant digits or 71 decimals, whichever is fewer.
std::string FixedNotation(double value, const std::string& digits, int exponent) {
    std::string number;
    // All 15 digits lie before the point here, and zeros fill the rest: 1.5E+16 has exponent 16,
    // so two zeros follow "150000000000000".
    if (exponent >= kSignificantDigits - 1) {
        if (value < 0) number += '-';
        number += digits;
        number.append(static_cast<std::size_t>(exponent - (kSignificantDigits - 1)), '0');
        return number;
    }
    // At most 14 digits, a sign and a point join the decimals in this branch, which the extra 32
    // characters cover.
    char buffer[kMostDecimals + 32];
    // 1234.5 has exponent 3 and gets 11 decimals, whose zeros are then dropped. A value too small
    // for the most decimals comes out as zero, with a minus sign if it was negative, which is
    // removed below.
    const int decimals = std::min(kSignificantDigits - 1 - exponent, kMostDecimals);
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    number.assign(buffer, end);
    DropTrailingZeros(number);
    if (number == "-0") number = "0";
    return number;
}

}  // namespace

double RoundHalfEven(double value) {
    // The processor's rounding to nearest, ties to even, is the rule itself (nothing changes the
    // rounding mode). Adding zero turns a negative zero from a small negative value into zero,
    // while a zero keeps its sign.
    if (value == 0) return value;
    return std::nearbyint(value) + 0.0;
}

int ToInt32(double value) {
    return Narrowed<std::numeric_limits<std::int32_t>>(value, u"the number does not fit in 32 bits");
}

int ToInt16(double value) {
    return Narrowed<std::numeric_limits<std::int16_t>>(value, u"the number does not fit in 16 bits");
}

// The three differ only in the step before clamping: -2.5 gives -2 when rounded or truncated and
// -3 when floored.
int RoundToInt(double value) { return Clamped(RoundHalfEven(value)); }
int TruncateToInt(double value) { return Clamped(std::trunc(value)); }
int FloorToInt(double value) { return Clamped(std::floor(value)); }

std::optional<std::int64_t> PlainWholeNumber(TextView text) {
    constexpr std::size_t kMostDigits = 15;
    const bool negative = !text.empty() && text.front() == u'-';
    const TextView digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
    // A lone "0" passes. Other leading zeros are refused because the number's own text would not
    // have them.
    if (digits.front() == u'0' && (digits.size() > 1 || negative)) return std::nullopt;
    // With 15 digits at most, the sum cannot overflow 64 bits.
    std::int64_t number = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        number = number * 10 + (c - u'0');
    }
    return negative ? -number : number;
}

std::optional<double> ParseNumber(TextView text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsNumberBlank(text[first])) ++first;
    while (last > first && IsNumberBlank(text[last - 1])) --last;
    text = text.substr(first, last - first);

    bool negative = false;
    if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        // Only one sign is taken and no blank may follow it, so "+-5" and "- 5" fail the digit
        // checks below.
        text.remove_prefix(1);
    }
    // Most numbers in data are short whole numbers, read without the general grammar.
    if (!text.empty() && text.size() <= 9 && std::ranges::all_of(text, IsDigit)) {
        int whole = 0;
        for (const char16_t c : text) whole = whole * 10 + (c - u'0');
        // Nine digits always fit in an int. The sign is applied after the conversion to double, so
        // "-0" gives a negative zero, as the general path does.
        return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    }
    const std::string characters = NumberCharacters(text);
    if (characters.empty()) return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(characters.data(), characters.data() + characters.size(), value);
    // This error covers both directions: "1e-400" reads as 0, while "1e400" is no number.
    if (error == std::errc::result_out_of_range) {
        if (!IsUnderflow(characters)) return std::nullopt;
        value = 0;
    } else if (error != std::errc{} || end != characters.data() + characters.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

Text FormatGeneral(double value) {
    if (!std::isfinite(value) || value == 0) return u"0";
    std::string digits;
    const int exponent = RoundedExponent(value, digits);
    // Exponents from -4 to 14 stay in fixed notation: 0.0001 is written in full, 0.00001 as
    // "1E-05" and 1E+15 with its exponent.
    if (exponent >= -4 && exponent < kSignificantDigits) return Ascii(FixedNotation(value, digits, exponent));

    std::string number = value < 0 ? "-" : "";
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    number += digits[0];
    if (digits.size() > 1) number += '.' + digits.substr(1);
    number += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    if (magnitude.size() < 2) number += '0';
    number += magnitude;
    return Ascii(number);
}

inline namespace GeneralLib {

int StrToLng(TextView text) {
    const std::optional<double> value = ParseNumber(text);
    if (!value) return 0;
    // The limits are compared after rounding, so "2147483647.5" becomes 2147483648 and yields 0
    // rather than the nearest limit.
    const double rounded = RoundHalfEven(*value);
    return rounded >= INT32_MIN && rounded <= INT32_MAX ? static_cast<int>(rounded) : 0;
}

Text FormatNum(double value) {
    if (!std::isfinite(value) || value == 0) return u"0";
    std::string digits;
    const int exponent = RoundedExponent(value, digits);
    return Ascii(FixedNotation(value, digits, exponent));
}

}  // namespace GeneralLib
}  // namespace qel
