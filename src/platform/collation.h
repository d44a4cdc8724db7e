// Text in the order the player's language sorts it, for lists that the player sorts by name.
#pragma once

#include "base/text.h"

namespace qel {

/// Compares in Japanese collation, blind to letter case, to full and half width and to hiragana
/// and katakana: below 0 when `a` comes first, 0 when the two sort alike, above 0 otherwise.
int CompareInCollation(TextView a, TextView b);

}  // namespace qel
