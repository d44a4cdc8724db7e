// The numbers and words from which the skill and attribute explanations are put together.
#pragma once

#include <algorithm>

#include "base/kana.h"
#include "base/numbers.h"
#include "base/text.h"
#include "script/expression.h"

namespace qel {
class Pilot;
class Unit;
}  // namespace qel

namespace qel::Help::Figures {

/// Halves to the even neighbour, as every figure the rules compute.
inline int Rounded(double x) { return RoundToInt(x); }
/// The same within 16 bits, where the rules keep such a figure in a short.
inline int Rounded16(double x) { return std::clamp(RoundToInt(x), -32768, 32767); }
/// Plain decimals, never an exponent: 15, 1.5, -20.
inline Text Figure(double x) { return FormatNum(x); }
inline Text WideFigure(double x) { return ToFullWidth(FormatNum(x)); }
/// A whole figure divided by another, the fraction dropped, as the texts that quote a share show it.
inline Text QuotientFigure(int dividend, int divisor) {
    const int quotient = dividend / divisor;
    return FormatNum(quotient);
}
/// The chance in percent that a level gives: sixteen levels make a certainty.
inline int Chance(double level) { return Rounded(100 * level) / 16; }

/// The scenario's word for a game term, as the unit names it (the global word without a unit).
inline Text Term(TextView word, const Unit* unit) { return Expression::Term(word, unit, 0); }

/// A text written in double quotes loses its first and last characters; a lone quote leaves nothing.
inline Text Unquoted(TextView text) {
    if (!text.starts_with(u'"')) return Text{text};
    return text.size() < 2 ? Text{} : Text{text.substr(1, text.size() - 2)};
}

}  // namespace qel::Help::Figures
