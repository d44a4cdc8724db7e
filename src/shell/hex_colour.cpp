/*
 * Turns the text of a colour into its three channels, and refuses it as a whole when one character
 * is wrong.
 */
#include "shell/hex_colour.h"

namespace qel {
namespace {

std::optional<int> HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<Colour> ParseColour(TextView text) {
    if (text.size() != 7 || text[0] != u'#') return std::nullopt;
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Channel i has its digits at 1 + 2i and 2 + 2i: in "#1aFF00" the first is 1 * 16 + 10 =
        // 26.
        const auto high = HexDigit(text[static_cast<std::size_t>(1 + 2 * i)]);
        const auto low = HexDigit(text[static_cast<std::size_t>(2 + 2 * i)]);
        if (!high || !low) return std::nullopt;
        channels[i] = *high * 16 + *low;
    }
    return Rgb(channels[0], channels[1], channels[2]);
}

}  // namespace qel
