#pragma once

#include "base/text.h"

namespace qel {

/// Half-width letters, digits, signs and kana made full-width; voicing marks join their kana.
Text ToFullWidth(TextView text);
/// The order of names on screen: blind to case, width and kana type, and the same on every machine.
/// Negative, 0 or positive.
int CompareNames(TextView a, TextView b);

inline namespace GeneralLib {
Text StrToHiragana(TextView text);
}

}  // namespace qel
