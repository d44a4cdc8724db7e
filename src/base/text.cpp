/*
 * Cuts, searches, compares and converts UTF-16 text. The cutting and splitting functions return
 * views into the caller's characters, so the text behind them must outlive the result, while
 * replacing, case changes and conversions build new strings. Positions given and returned as int
 * are 1-based with 0 for "not found", and counts that do not fit are clamped before they reach
 * substr. The UTF-8 conversions never fail: what cannot be represented becomes the replacement
 * character.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>

namespace qel {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// CR and LF are not blanks, so TrimBlanks leaves line ends standing.
constexpr bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; }

constexpr char16_t UpperCase(char16_t c) {
    // In both ranges the small letter lies 0x20 above its capital (ａ is U+FF41, Ａ is U+FF21), so
    // one subtraction serves both.
    const bool lower = (c >= u'a' && c <= u'z') || (c >= u'ａ' && c <= u'ｚ');
    return lower ? static_cast<char16_t>(c - 0x20) : c;
}

std::size_t Clamped(int count, std::size_t size) {
    // The sign is tested before the cast, since -1 as size_t would be huge and would select the
    // whole text.
    return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), size);
}

}  // namespace

bool ContainsAny(TextView text, std::initializer_list<TextView> pieces) {
    // An empty piece is found in every text, so it makes the answer true; an empty list gives
    // false.
    return std::any_of(pieces.begin(), pieces.end(), [text](TextView piece) { return Contains(text, piece); });
}

bool IsOneOf(TextView text, std::initializer_list<TextView> words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

TextView Left(TextView text, int count) { return text.substr(0, Clamped(count, text.size())); }

TextView Right(TextView text, int count) { return text.substr(text.size() - Clamped(count, text.size())); }

TextView Mid(TextView text, int start, int count) {
    // A start of 0 or less acts like 1 and does not shorten the count: Mid("abcd", 0, 2) is "ab".
    // A start past the end leaves an empty view, because `from` is at most the size.
    const std::size_t from = Clamped(start - 1, text.size());
    return text.substr(from, Clamped(count, text.size() - from));
}

TextView DropRight(TextView text, int count) { return text.substr(0, text.size() - Clamped(count, text.size())); }

int InStr(TextView text, TextView piece, int start) {
    if (start < 1) start = 1;
    // Position 0 is the answer for an empty text even when the piece is empty too. Otherwise an
    // empty piece is found at `start` itself.
    if (text.empty() || static_cast<std::size_t>(start) > text.size()) return 0;
    const std::size_t found = text.find(piece, static_cast<std::size_t>(start - 1));
    return found == TextView::npos ? 0 : static_cast<int>(found) + 1;
}

TextView Before(TextView text, TextView mark) {
    const std::size_t found = text.find(mark);
    return found == TextView::npos ? text : text.substr(0, found);
}

TextView After(TextView text, TextView mark) {
    const std::size_t found = text.find(mark);
    // Only the first mark counts: "k=v=w" cut at "=" gives "v=w".
    return found == TextView::npos ? TextView{} : text.substr(found + mark.size());
}

std::vector<TextView> Split(TextView text, TextView separator) {
    std::vector<TextView> pieces;
    // An empty separator would be found at `from` again and again without moving on, so the loop
    // below would never end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::size_t from = 0;
    for (std::size_t found; (found = text.find(separator, from)) != TextView::npos; from = found + separator.size()) {
        pieces.push_back(text.substr(from, found - from));
    }
    // The rest is added even when empty: "a,b," gives "a", "b" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(text.substr(from));
    return pieces;
}

std::vector<TextView> SplitLines(TextView text) {
    std::vector<TextView> lines;
    std::size_t from = 0;
    // An empty text gives no line at all, unlike Split. Blank lines between others are kept:
    // "a\n\nb" gives three lines.
    while (from < text.size()) {
        const std::size_t end = text.find_first_of(u"\r\n", from);
        if (end == TextView::npos) {
            lines.push_back(text.substr(from));
            break;
        }
        lines.push_back(text.substr(from, end - from));
        // CR LF counts as one line end; taken singly, the LF would add an empty line. The bound is
        // checked before the next character is read.
        const bool crLf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
        from = end + (crLf ? 2 : 1);
    }
    return lines;
}

TextView TrimSpaces(TextView text) {
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == TextView::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

TextView TrimBlanks(TextView text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

Text Replaced(TextView text, TextView searched, TextView replacement) {
    // An empty search text matches everywhere without advancing, so the text is returned
    // unchanged.
    if (searched.empty()) return Text{text};
    Text result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t found; (found = text.find(searched, from)) != TextView::npos; from = found + searched.size()) {
        result.append(text.substr(from, found - from));
        result.append(replacement);
    }
    result.append(text.substr(from));
    return result;
}

Text ToLower(TextView text) {
    Text result{text};
    for (char16_t& c : result) c = FoldCase(c);
    return result;
}

Text ToUpper(TextView text) {
    Text result{text};
    for (char16_t& c : result) c = UpperCase(c);
    return result;
}

bool EqualsIgnoringCase(TextView a, TextView b) {
    // The sizes must be compared first, because std::equal reads as many characters of `b` as `a`
    // has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

bool StartsWithIgnoringCase(TextView text, TextView prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoringCase(TextView text, TextView suffix) {
    // Without the size check the unsigned subtraction would wrap and substr would throw.
    return text.size() >= suffix.size() && EqualsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

Text ToText(std::int64_t number) {
    Text text;
    AppendPiece(text, number);
    return text;
}

void AppendPiece(Text& text, std::int64_t number) {
    // Written backwards into a buffer of the text's own characters, so that it is appended at once.
    constexpr std::size_t kMostDigits = 20;
    char16_t digits[kMostDigits];
    char16_t* start = digits + kMostDigits;
    // Negating after the cast is defined even for the smallest int64, whose magnitude
    // 9223372036854775808 does not fit the signed type.
    auto magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    // The body runs once before the test, so that 0 is written as "0".
    do {
        *--start = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (number < 0) text += u'-';
    text.append(start, digits + kMostDigits);
}

std::string ToUtf8(TextView text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate counts only with a low one right after it; `++i` then consumes the
        // second half. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

namespace {

/// The code point that starts at `i`, or the replacement character for a malformed sequence.
/// `i` is left after what was read.
char32_t NextCodePoint(std::string_view bytes, std::size_t& i) {
    // At least this byte is consumed whatever follows, which guarantees that the loop in FromUtf8
    // ends.
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    if (lead < 0x80) return lead;
    int trailing = 0;
    char32_t c = 0;
    char32_t least = 0;
    // C0 and C1 could only start overlong forms, so they fall to the last branch together with
    // stray continuation bytes and leads above F4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        trailing = 1, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trailing = 2, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trailing = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 0; k < trailing; ++k) {
        // The offending byte is not consumed, so it starts the next sequence: E3 41 gives U+FFFD
        // and then "A".
        if (i >= bytes.size() || (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
    }
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    // `least` rejects overlong forms: E0 9F BF decodes to 0x7FF, which is below 0x800.
    return c < least || c > 0x10FFFF || surrogate ? kReplacement : c;
}

}  // namespace

Text FromUtf8(std::string_view bytes) {
    Text text;
    // The byte count is an upper bound for the units, as even a four-byte sequence yields only
    // two.
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const char32_t c = NextCodePoint(bytes, i);
        if (c < 0x10000) {
            text += static_cast<char16_t>(c);
        } else {
            // 0x1F600 less 0x10000 is 0xF600; its upper bits 0x3D give D83D and its lower ten bits
            // 0x200 give DE00.
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return text;
}

}  // namespace qel
