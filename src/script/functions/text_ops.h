// The text operations behind the string functions of scripts, apart from the evaluator so that
// their rules can be checked on their own. Positions count from 1; bytes are code-page bytes.
#pragma once

#include "base/text.h"

namespace qel::TextOps {

/// The signed code of the first character: 0 to 255 for one byte, negative for two. 0 when empty.
int Asc(TextView text);
/// Negative codes are the signed form that Asc gives.
Text Chr(int code);

int InStrB(TextView text, TextView searched, int start = 1);
/// The last occurrence that ends at or before `end`; 0 when there is none or `searched` is empty.
int InStrRev(TextView text, TextView searched, int end);
int InStrRevB(TextView text, TextView searched, int end);

Text LeftB(TextView text, int count);
Text RightB(TextView text, int count);
Text MidB(TextView text, int start, int count = INT32_MAX);

/// Pads with blanks to `width` bytes, on the right (LSet) or on the left (RSet); never cuts.
Text LSet(TextView text, int width);
Text RSet(TextView text, int width);

/// Replaces within the part from `start` (1-based) of `length` characters; the rest stays as it is.
Text ReplaceWithin(TextView text, TextView searched, TextView replacement, int start, int length = INT32_MAX);

/// A text of several characters repeated `count` times, else its one character.
Text Repeat(int count, TextView text);

/// Half-width letters, digits, symbols and katakana in their full-width forms.
Text Wide(TextView text);

/// -1, 0 or 1 by the characters' codes.
int StrComp(TextView a, TextView b);

/// The element, without the brackets of a bracketed element.
Text LIndexElement(TextView list, int position);
/// The position of the first element from `start` on that equals the word; 0 when none.
int LSearch(TextView list, TextView word, int start = 1);

/// A number in the format-pattern language: 0 and # digits, point, thousands separator, percent.
Text FormatNumber(double value, TextView pattern);

}  // namespace qel::TextOps
