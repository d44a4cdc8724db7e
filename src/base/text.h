// Text and the small operations on it that the standard library lacks.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

using Text = std::u16string;
using TextView = std::u16string_view;

inline constexpr TextView kNewLine = u"\r\n";

inline bool Contains(TextView text, TextView piece) { return text.find(piece) != TextView::npos; }
inline bool Contains(TextView text, char16_t c) { return text.find(c) != TextView::npos; }
bool ContainsAny(TextView text, std::initializer_list<TextView> pieces);
bool IsOneOf(TextView text, std::initializer_list<TextView> words);

// Cuts by 1-based position. A count or position beyond the text is cut to fit; none of them throws.
TextView Left(TextView text, int count);
TextView Right(TextView text, int count);
TextView Mid(TextView text, int start, int count = INT32_MAX);
TextView DropRight(TextView text, int count);
inline int Length(TextView text) { return static_cast<int>(text.size()); }
/// The 1-based position of the first occurrence at or after `start`; 0 when there is none.
int InStr(TextView text, TextView piece, int start = 1);
/// What stands before the first `mark`; the whole text when there is none.
TextView Before(TextView text, TextView mark);
/// What stands after the first `mark`; empty when there is none.
TextView After(TextView text, TextView mark);
/// Every piece between separators, empty ones included.
std::vector<TextView> Split(TextView text, TextView separator);
/// Physical lines ended by CR LF, LF or CR. A final line end starts no further line.
std::vector<TextView> SplitLines(TextView text);

/// Strips the space character only.
TextView TrimSpaces(TextView text);
/// Strips tabs, spaces and full-width spaces.
TextView TrimBlanks(TextView text);
/// One pass from the left; replaced text is never searched again.
Text Replaced(TextView text, TextView searched, TextView replacement);

/// Lower case for Latin letters, half-width and full-width.
constexpr char16_t FoldCase(char16_t c) {
    const bool upper = (c >= u'A' && c <= u'Z') || (c >= u'Ａ' && c <= u'Ｚ');
    return upper ? static_cast<char16_t>(c + 0x20) : c;
}
Text ToLower(TextView text);
Text ToUpper(TextView text);
bool EqualsIgnoringCase(TextView a, TextView b);
bool StartsWithIgnoringCase(TextView text, TextView prefix);
bool EndsWithIgnoringCase(TextView text, TextView suffix);
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr std::uint32_t HashIgnoringCase(TextView text) {
    std::uint32_t hash = 2166136261U;
    for (const char16_t c : text) hash = (hash ^ FoldCase(c)) * 16777619U;
    return hash ^ (hash >> 15);
}

// For unordered containers keyed by Text and searched by TextView without a copy.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(TextView text) const { return HashIgnoringCase(text); }
};
struct TextEqual {
    using is_transparent = void;
    bool operator()(TextView a, TextView b) const { return a == b; }
};
struct CaseBlindEqual {
    using is_transparent = void;
    bool operator()(TextView a, TextView b) const { return EqualsIgnoringCase(a, b); }
};

Text ToText(std::int64_t number);
/// A real number has two formats: choose FormatNum or FormatGeneral.
Text ToText(std::floating_point auto number) = delete;

inline void AppendPiece(Text& text, TextView piece) { text += piece; }
inline void AppendPiece(Text& text, char16_t c) { text += c; }
void AppendPiece(Text& text, std::int64_t number);
inline void AppendPiece(Text& text, int number) { AppendPiece(text, std::int64_t{number}); }
inline void AppendPiece(Text& text, std::size_t number) { AppendPiece(text, static_cast<std::int64_t>(number)); }

/// Joins texts, characters and whole numbers: Concat(name, u"は", damage, u"のダメージを受けた。").
template <class... Pieces>
Text Concat(const Pieces&... pieces) {
    Text text;
    (AppendPiece(text, pieces), ...);
    return text;
}

/// Joins any range of texts with a separator between them.
template <class Range>
Text Join(const Range& pieces, TextView separator) {
    Text text;
    bool first = true;
    for (const auto& piece : pieces) {
        if (!first) text += separator;
        text += piece;
        first = false;
    }
    return text;
}

std::string ToUtf8(TextView text);
/// Malformed sequences become U+FFFD.
Text FromUtf8(std::string_view bytes);

}  // namespace qel
