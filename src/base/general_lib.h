// Searching, padding and weapon-class routines with rules of their own that scenarios rely on.
#pragma once

#include "base/text.h"

namespace qel {
inline namespace GeneralLib {

/// The 1-based position of an attribute that is not the object of 弱, 効 or 剋; 0 when none.
int InStrNotNest(TextView text, TextView searched, int start = 1);
/// The 1-based position of the last occurrence; 0 when none.
int InStrRev(TextView text, TextView searched);
/// Unlike Replaced, a replacement of the same length is searched again. True when anything was found.
bool ReplaceString(Text& text, TextView searched, TextView replacement);
void TrimString(Text& text);
/// True when the text is empty or begins with a blank.
bool IsSpace(TextView text);

// Filled with spaces up to a width in code-page bytes; never shortened.
Text LeftPaddedString(TextView text, int width);
Text RightPaddedString(TextView text, int width);

/// Major × 100 + minor version of the desktop. The engine answers as a recent one (10.0), so that
/// scripts and settings that ask take their modern branch.
constexpr int GetWinVersion() { return 1000; }

/// Reads one attribute with its prefixes at the 1-based `position`, which is left on its last character.
TextView GetClassBundle(TextView classes, int& position, int cutLength = 0);

}  // namespace GeneralLib
}  // namespace qel
