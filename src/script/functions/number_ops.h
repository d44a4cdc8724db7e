// The arithmetic behind the number functions of scripts, apart from the evaluator.
#pragma once

#include "base/text.h"

namespace qel::NumberOps {

enum class Rounding { Nearest, Down, Up };
/// x to `digits` decimals (negative digits round to tens, hundreds …). Nearest takes halves up, so
/// that -1.5 gives -1. Worked in doubles, so no value is too large.
double RoundTo(double x, int digits, Rounding rounding);

/// "#RRGGBB", each component held within 0 to 255.
Text RgbText(int red, int green, int blue);

/// A finite result or 0, so that no function hands an infinity or a NaN to a script.
double Finite(double value);

}  // namespace qel::NumberOps
