// Rounding, narrowing, reading and writing numbers. None of it depends on the locale.
#pragma once

#include <cstdint>
#include <optional>

#include "base/text.h"

namespace qel {

double RoundHalfEven(double value);

// The nearest whole number, halves to even. RangeError when it does not fit.
int ToInt32(double value);
int ToInt16(double value);

/// The nearest whole number, halves to even, held within 32 bits. For rules, which must not fail.
int RoundToInt(double value);
/// The fraction dropped toward zero, held within 32 bits.
int TruncateToInt(double value);
/// The next whole number below, held within 32 bits.
int FloorToInt(double value);
/// A 64-bit product or sum held within 32 bits.
constexpr int ClampToInt(std::int64_t value) {
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int>(value);
}
/// a × b \ divisor with the product in 64 bits; 0 when the divisor is 0.
constexpr int MulDiv(std::int64_t a, std::int64_t b, std::int64_t divisor) {
    return divisor == 0 ? 0 : ClampToInt(a * b / divisor);
}

/// A decimal number with optional sign, point and exponent, and blanks around it.
std::optional<double> ParseNumber(TextView text);
/// The short whole number that a text writes plainly, as that number's own text writes it ("12",
/// "-3"); none for any other text, such as "03", "-0", "1.0" or a number of over 15 digits.
std::optional<std::int64_t> PlainWholeNumber(TextView text);
/// 15 significant digits, with an exponent for very large and very small values ("1E+20").
Text FormatGeneral(double value);

inline namespace GeneralLib {

inline bool IsNumber(TextView text) { return ParseNumber(text).has_value(); }
/// 0 when the text is not numeric.
inline double StrToDbl(TextView text) { return ParseNumber(text).value_or(0.0); }
/// Rounded half to even; 0 when the text is not numeric or does not fit in 32 bits.
int StrToLng(TextView text);
/// 15 significant digits and never an exponent.
Text FormatNum(double value);

}  // namespace GeneralLib
}  // namespace qel
