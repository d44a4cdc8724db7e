// Code page 932: the encoding of every file, and the measure of fixed-pitch columns.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace qel {

/// Bytes that mean nothing in the code page become "・".
Text DecodeCp932(std::string_view bytes);
/// Characters that the code page lacks become "?".
std::string EncodeCp932(TextView text);

/// The character's one- or two-byte value, 0 to 0xFFFF.
int Cp932Code(char16_t c);
char16_t FromCp932Code(int code);

/// The length in code-page bytes: two for each full-width character.
int ByteWidth(TextView text);
int ByteWidth(char16_t c);

}  // namespace qel
