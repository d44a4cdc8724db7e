/*
 * Carries out the text functions of scripts on plain texts and numbers, without access to the call
 * or its arguments. Byte functions encode the text to the code page, cut or search there, and
 * decode what they return, while the others work on characters. Positions count from 1, and a
 * search answers 0 when it finds nothing. Number formatting picks a section of the pattern, reads
 * it into a form, and builds the digits from that form.
 */
#include "script/functions/text_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/cp932.h"
#include "base/general_lib.h"
#include "base/lists.h"
#include "base/numbers.h"

namespace qel::TextOps {
namespace {

// Byte positions of a text as code-page bytes. Cut results that split a character decode it as "・",
// as the code page itself would.
std::string Bytes(TextView text) { return EncodeCp932(text); }

// Start counts from 1, and a count past the end is cut back: of 5 bytes, start 4 and count 10 give
// from = 3 and the last 2 bytes.
std::string ByteMid(const std::string& bytes, int start, int count) {
    if (start < 1) start = 1;
    if (count <= 0 || start > static_cast<int>(bytes.size())) return {};
    const std::size_t from = static_cast<std::size_t>(start - 1);
    return bytes.substr(from, static_cast<std::size_t>(std::min<long long>(count, bytes.size() - from)));
}

// The whole match must lie at or before `end`, not just its start. For "bc" in "abcabc" with end
// 5, the search begins at 5 - 2 + 1 = 4 and walks down to 2, since the later match ends at 6. The
// sum is done in long long so that a very negative end cannot overflow. matchesAt receives offsets
// from 0.
int LastBefore(std::size_t textLength, std::size_t pieceLength, int end, auto matchesAt) {
    if (pieceLength == 0 || pieceLength > textLength) return 0;
    const long long lastStart =
        std::min<long long>(end, static_cast<long long>(textLength)) - static_cast<long long>(pieceLength) + 1;
    for (long long start = lastStart; start >= 1; --start) {
        if (matchesAt(static_cast<std::size_t>(start - 1))) return static_cast<int>(start);
    }
    return 0;
}

// A script may ask for any width; cap it where a text stops being useful.
constexpr int kLongestPadding = 1'000'000;
Text Blanks(int count) { return Text(static_cast<std::size_t>(std::clamp(count, 0, kLongestPadding)), u' '); }

}  // namespace

int Asc(TextView text) {
    if (text.empty()) return 0;
    const int code = Cp932Code(text.front());
    // Codes from 0x8000 up are given as signed 16-bit numbers: 0x82A0 is 33440 and becomes -32096.
    // Chr adds 0x10000 to turn such a number back.
    return code >= 0x8000 ? code - 0x10000 : code;
}

Text Chr(int code) {
    if (code < 0) code += 0x10000;
    if (code < 0 || code > 0xFFFF) return {};
    // Up to 0xFF the code is a single byte and goes through the decoder; above that it names a
    // two-byte character.
    if (code <= 0xFF) {
        const std::string byte(1, static_cast<char>(code));
        return DecodeCp932(byte);
    }
    return Text(1, FromCp932Code(code));
}

int InStrB(TextView text, TextView searched, int start) {
    const std::string bytes = Bytes(text);
    const std::string piece = Bytes(searched);
    if (start < 1) start = 1;
    // A start one past the end is still allowed, so an empty piece is found there: with 3 bytes
    // and start 4 the answer is 4. The reverse searches answer 0 for an empty piece.
    if (static_cast<std::size_t>(start - 1) > bytes.size()) return 0;
    const std::size_t found = bytes.find(piece, static_cast<std::size_t>(start - 1));
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

int InStrRev(TextView text, TextView searched, int end) {
    return LastBefore(text.size(), searched.size(), end,
                      [&](std::size_t at) { return text.substr(at, searched.size()) == searched; });
}

int InStrRevB(TextView text, TextView searched, int end) {
    const std::string bytes = Bytes(text);
    const std::string piece = Bytes(searched);
    return LastBefore(bytes.size(), piece.size(), end,
                      [&](std::size_t at) { return bytes.compare(at, piece.size(), piece) == 0; });
}

Text LeftB(TextView text, int count) { return DecodeCp932(ByteMid(Bytes(text), 1, count)); }

Text RightB(TextView text, int count) {
    const std::string bytes = Bytes(text);
    // Leaving here for counts of 0 and below also keeps `size - count` from overflowing on the
    // most negative count.
    if (count <= 0) return {};
    const int size = static_cast<int>(bytes.size());
    return DecodeCp932(ByteMid(bytes, std::max(1, size - count + 1), count));
}

Text MidB(TextView text, int start, int count) {
    // Checked here because ByteMid would raise a start below 1 to 1 and return text.
    if (start < 1 || count <= 0) return {};
    return DecodeCp932(ByteMid(Bytes(text), start, count));
}

namespace {

/// How many blanks pad the text to the width; the most negative width must not overflow.
int PaddingFor(TextView text, int width) {
    return static_cast<int>(std::max<std::int64_t>(std::int64_t{width} - ByteWidth(text), 0));
}

}  // namespace

// The width is in code-page bytes, so a full-width character fills two: "あ" at width 4 gets two
// blanks. A text wider than that comes back whole, not cut.
Text LSet(TextView text, int width) { return Concat(text, Blanks(PaddingFor(text, width))); }
Text RSet(TextView text, int width) { return Concat(Blanks(PaddingFor(text, width)), text); }

Text ReplaceWithin(TextView text, TextView searched, TextView replacement, int start, int length) {
    if (start < 1) start = 1;
    const TextView before = Left(text, start - 1);
    const TextView part = Mid(text, start, std::max(0, length));
    // The text is split in three, and only the middle is searched, so a match across a border is
    // not replaced. "abcabc" with start 4 and length 2 splits into "abc", "ab" and "c"; replacing
    // "b" by "X" gives "abcaXc".
    const TextView after = length == INT32_MAX ? TextView{} : Mid(text, start + Length(part));
    Text replaced{part};
    if (!searched.empty()) ReplaceString(replaced, searched, replacement);
    return Concat(before, replaced, after);
}

// The cap allows one repetition beyond a million characters' worth: a unit of 3 is repeated at
// most 333334 times. A unit longer than the cap is therefore still given once.
Text Repeat(int count, TextView text) {
    Text result;
    if (text.empty() || count <= 0) return result;
    const TextView unit = text.size() > 1 ? text : text.substr(0, 1);
    // A script may ask for a huge count; cap it where a text stops being useful.
    const int times = std::min(count, static_cast<int>(1'000'000 / unit.size()) + 1);
    result.reserve(unit.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) result += unit;
    return result;
}

namespace {

// Half-width katakana U+FF61..U+FF9F in their full-width forms.
constexpr char16_t kWideKana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
    u"タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

// Expects a plain kana from the table above. The range from カ to ト also holds voiced letters, but
// the table never yields those.
bool TakesVoicedMark(char16_t kana) {
    return (kana >= u'カ' && kana <= u'ト' && kana != u'ッ') || (kana >= u'ハ' && kana <= u'ホ') || kana == u'ウ';
}
bool TakesSemiVoicedMark(char16_t kana) { return kana >= u'ハ' && kana <= u'ホ'; }

// The voiced form stands one code point after the plain one, the semi-voiced two, in steps of three
// for the ハ row; the カ to ト rows step by two, with ッ in between that takes no mark.
char16_t WithMark(char16_t kana, bool semi) {
    // ヴ does not stand next to ウ, so the step of one used below would give another letter.
    if (kana == u'ウ') return u'ヴ';
    if (kana >= u'ハ' && kana <= u'ホ') return static_cast<char16_t>(kana + (semi ? 2 : 1));
    return static_cast<char16_t>(kana + 1);
}

}  // namespace

Text Wide(TextView text) {
    Text result;
    // The result is never longer than the text, since a character gives one character or merges
    // with the mark after it.
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u' ') {
            // The full-width space lies apart from the other full-width ASCII forms, so the fixed
            // offset below would miss it.
            result += u'\u3000';
        } else if (c >= 0x21 && c <= 0x7E) {
            // The forms keep the ASCII order: "A", 0x41, becomes 0xFF21.
            result += static_cast<char16_t>(c + 0xFEE0);
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            // The table must stay in code-point order without gaps, as the distance from U+FF61 is
            // the index.
            char16_t kana = kWideKana[c - 0xFF61];
            const char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
            // Half-width text writes the mark as a character of its own. "ｶ" followed by "ﾞ"
            // becomes the single "ガ", and the extra step of i skips the mark. A mark that fits no
            // letter is converted alone on the next turn.
            if (next == 0xFF9E && TakesVoicedMark(kana)) {
                kana = WithMark(kana, false);
                ++i;
            } else if (next == 0xFF9F && TakesSemiVoicedMark(kana)) {
                kana = WithMark(kana, true);
                ++i;
            }
            result += kana;
        } else {
            result += c;
        }
    }
    return result;
}

int StrComp(TextView a, TextView b) {
    const int order = a.compare(b);
    // compare promises only a sign, so it is reduced to -1, 0 or 1. The order is that of the code
    // units, with case counting.
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

Text LIndexElement(TextView list, int position) {
    TextView element = ListIndex(list, position);
    // Only the outermost pair goes: "((a) b)" gives "(a) b". The size test keeps a lone
    // parenthesis from being cut.
    if (element.size() >= 2 && element.front() == u'(' && element.back() == u')') {
        element = element.substr(1, element.size() - 2);
    }
    return Text{element};
}

int LSearch(TextView list, TextView word, int start) {
    const SplitList split = ListSplit(list);
    // A start below 1 counts as 1, and one past the last element gives 0.
    for (int i = std::max(1, start); i <= static_cast<int>(split.elements.size()); ++i) {
        if (split.elements[static_cast<std::size_t>(i - 1)] == word) return i;
    }
    return 0;
}

namespace {

struct NumberPattern {
    Text prefix;
    Text suffix;
    int minimumWholeDigits = 0;
    int minimumDecimals = 0;
    int maximumDecimals = 0;
    bool thousands = false;
    bool percent = false;
};

bool IsPlaceholder(char16_t c) { return c == u'0' || c == u'#'; }

// The prefix and suffix are what stands before the first and after the last of "0", "#" and ".".
// "#,##0.0#%" gives one whole digit at least, one to two decimals, grouping, percent and the
// suffix "%".
NumberPattern ReadNumberPattern(TextView pattern) {
    NumberPattern result;
    std::size_t first = pattern.find_first_of(u"0#.");
    std::size_t last = pattern.find_last_of(u"0#.");
    if (first == TextView::npos) {
        result.prefix = Text{pattern};
        return result;
    }
    result.prefix = Text{pattern.substr(0, first)};
    result.suffix = Text{pattern.substr(last + 1)};
    bool afterPoint = false;
    for (std::size_t i = first; i <= last; ++i) {
        const char16_t c = pattern[i];
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u',' && !afterPoint) {
            result.thousands = true;
        } else if (IsPlaceholder(c) && afterPoint) {
            ++result.maximumDecimals;
            // The last "0" after the point sets the minimum, so a "#" before it is required too:
            // ".#0" asks for two decimals.
            if (c == u'0') result.minimumDecimals = result.maximumDecimals;
        } else if (c == u'0') {
            ++result.minimumWholeDigits;
        }
    }
    result.percent = Contains(pattern, u'%');
    return result;
}

Text GroupThousands(const std::string& digits) {
    Text result;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever the digits left are a multiple of three: "1234567" gets one before
        // index 1 and one before index 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) result += u',';
        result += static_cast<char16_t>(digits[i]);
    }
    return result;
}

/// One section of a pattern, without its ";".
Text FormatInSection(double value, TextView pattern) {
    NumberPattern form = ReadNumberPattern(pattern);
    // Beyond 15 decimals a double holds nothing more, and the scale would overflow.
    form.maximumDecimals = std::min(form.maximumDecimals, 15);
    form.minimumDecimals = std::min(form.minimumDecimals, 15);
    form.minimumWholeDigits = std::min(form.minimumWholeDigits, 300);
    double magnitude = std::fabs(value) * (form.percent ? 100 : 1);
    // Larger values would not fit the conversion to long long further down; they are written in
    // the general form, without the pattern.
    if (!std::isfinite(magnitude) || magnitude > 1e18) return FormatNum(value);
    // Halves go away from zero, as in the usual format language.
    const double scale = std::pow(10.0, form.maximumDecimals);
    magnitude = std::floor(magnitude * scale + 0.5) / scale;
    const auto whole = static_cast<long long>(std::floor(magnitude));
    // A whole part of 0 starts out empty, so "#.##" writes 0.5 as ".5"; only "0" places put zeros
    // back.
    std::string wholeDigits = whole == 0 ? std::string{} : std::to_string(whole);
    while (static_cast<int>(wholeDigits.size()) < form.minimumWholeDigits) wholeDigits.insert(0, 1, '0');
    std::string decimals;
    if (form.maximumDecimals > 0) {
        // Rounded, not truncated, because the subtraction can leave a fraction such as 0.57
        // slightly too small.
        const auto fraction = static_cast<long long>(std::llround((magnitude - static_cast<double>(whole)) * scale));
        decimals = std::to_string(fraction);
        // Zeros lost by the conversion to a number return in front: 0.05 at two decimals gives
        // "5", then "05". Only afterwards are trailing zeros dropped, down to the minimum.
        decimals.insert(0,
                        static_cast<std::size_t>(form.maximumDecimals) -
                            std::min(decimals.size(), static_cast<std::size_t>(form.maximumDecimals)),
                        '0');
        while (static_cast<int>(decimals.size()) > form.minimumDecimals && decimals.back() == '0') decimals.pop_back();
    }
    // Grouping follows the padding, so added zeros are grouped too: 12 under "0,000" gives
    // "0,012".
    Text body = form.thousands ? GroupThousands(wholeDigits) : FromUtf8(wholeDigits);
    if (!decimals.empty() || Contains(pattern, u'.')) {
        // The point is written only with decimals behind it: 2 under "0.#" gives "2".
        if (!decimals.empty() || form.minimumDecimals > 0) body += Concat(u".", FromUtf8(decimals));
    }
    // Judged after rounding, so -0.4 under "0" gives "0" without a sign. The sign goes before the
    // prefix.
    const bool negative = value < 0 && (whole != 0 || !decimals.empty());
    return Concat(negative ? u"-" : u"", form.prefix, body, form.suffix);
}

}  // namespace

// The sections are for positive values, negative ones (written without their sign) and zero; a
// section left out or empty gives way to the first.
Text FormatNumber(double value, TextView pattern) {
    const TextView positive = Before(pattern, u";");
    const TextView negative = Before(After(pattern, u";"), u";");
    const TextView zero = Before(After(After(pattern, u";"), u";"), u";");
    if (value == 0 && !zero.empty()) return FormatInSection(0, zero);
    // The sign is removed before the call, so the section alone shows it: -5 under "0;(0)" gives
    // "(5)". Without a second section the value keeps its sign and FormatInSection writes the
    // minus.
    if (value < 0 && !negative.empty()) return FormatInSection(-value, negative);
    return FormatInSection(value, positive);
}

}  // namespace qel::TextOps
