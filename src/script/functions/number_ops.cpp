/*
 * Rounds by scaling to a whole number, flooring and scaling back, clamps colour components into
 * hex text, and replaces non-finite results with 0.
 */
#include "script/functions/number_ops.h"

#include <algorithm>
#include <cmath>

namespace qel::NumberOps {

double RoundTo(double x, int digits, Rounding rounding) {
    // The clamp keeps the power of ten finite and above zero, so the closing division is defined.
    digits = std::clamp(digits, -300, 300);
    const double scale = std::pow(10.0, digits);
    const double scaled = x * scale;
    // A product that overflows leaves x unrounded.
    if (!std::isfinite(scaled)) return Finite(x);
    double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // Down keeps the floor: -1.2 gives -2, where Up gives -1.
    if ((rounding == Rounding::Nearest && fraction >= 0.5) || (rounding == Rounding::Up && fraction > 0)) whole += 1;
    return Finite(whole / scale);
}

Text RgbText(int red, int green, int blue) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    Text text = u"#";
    for (int component : {red, green, blue}) {
        component = std::clamp(component, 0, 255);
        text += kHex[component / 16];
        text += kHex[component % 16];
    }
    return text;
}

double Finite(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace qel::NumberOps
