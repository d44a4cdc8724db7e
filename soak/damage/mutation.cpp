/*
 * Damages a byte string by running a handful of small mutators over it, all drawing their choices
 * from the caller's Series. Damage picks the mutators from one of two tables according to the
 * grain. They edit one string in place, so a later change works on what earlier ones left, which
 * may be empty after a cut. Several fall back to Insert when the text lacks what they look for.
 * The number and order of draws decide the result, so adding, dropping or reordering a draw
 * changes what existing seeds produce.
 */
#include "mutation.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qel::soak {

int Series::Next(int below) {
    // Steps before the range check, so a call with nothing to choose from still uses up one draw.
    // The arithmetic wraps modulo 2^64, which unsigned types guarantee.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    if (below <= 0) return 0;
    // The low bits of such a generator repeat after short cycles, so only the top 31 are used.
    // They also fit an int without turning negative.
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(below));
}

namespace {

using namespace std::string_view_literals;

/// Texts that loaders and parsers meet at their edges: numbers past every width, signs, separators,
/// quotes and brackets left open, and code page 932 cut in the middle of a character.
constexpr std::array<std::string_view, 30> kPieces = {"99999999999999999999",
                                                      "-2147483649",
                                                      "2147483648",
                                                      "1e308",
                                                      "-1e308",
                                                      "NaN",
                                                      "-0",
                                                      "0",
                                                      "-1",
                                                      ",",
                                                      ",,,,",
                                                      "\"",
                                                      "(",
                                                      ")",
                                                      "<",
                                                      ">",
                                                      "=",
                                                      "Lv",
                                                      "Lv99999999",
                                                      "\r\n",
                                                      "\r\n\r\n",
                                                      "===",
                                                      "*",
                                                      "\t",
                                                      " ",
                                                      "\x81",
                                                      "\x82\x20",
                                                      "\xff\xfe",
                                                      "\xe0",
                                                      "#"};

// Each line keeps its own line feed, so joining the lines gives back exactly the same bytes.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The test includes the size itself: a text ending in a line feed gets a last, empty line, and
    // an empty text yields one empty line. "a\n" becomes "a\n" and "".
    while (start <= bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end + 1 - start));
        start = end + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line;
    return joined;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Where a run of digits starts, from a random place; npos when the text has none.
std::size_t FindNumber(const std::string& bytes, Series& series) {
    if (bytes.empty()) return std::string::npos;
    const std::size_t from = static_cast<std::size_t>(series.Next(static_cast<int>(bytes.size())));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The search wraps round, so a number before the random start is found too.
        const std::size_t at = (from + i) % bytes.size();
        // Accepts only the first digit of a run. In "a12b" with a start at 2, the '2' is passed
        // over because a digit precedes it, and the search comes round to 1.
        if (IsDigit(bytes[at]) && (at == 0 || !IsDigit(bytes[at - 1]))) return at;
    }
    return std::string::npos;
}

// Inverts single bits. The same bit may be drawn twice and so restored, and an empty text stays as
// it is although the count is still logged.
void FlipBytes(std::string& bytes, Series& series, std::vector<std::string>& log) {
    const int flips = 1 + series.Next(8);
    for (int i = 0; i < flips && !bytes.empty(); ++i) {
        const std::size_t at = static_cast<std::size_t>(series.Next(static_cast<int>(bytes.size())));
        bytes[at] = static_cast<char>(bytes[at] ^ (1 << series.Next(8)));
    }
    log.push_back("flip " + std::to_string(flips));
}

void Truncate(std::string& bytes, Series& series, std::vector<std::string>& log) {
    // The extra 1 lets the whole length be drawn, so a cut may remove nothing; for an empty text
    // the draw is 0.
    const std::size_t keep = static_cast<std::size_t>(series.Next(static_cast<int>(bytes.size()) + 1));
    bytes.resize(keep);
    log.push_back("cut at " + std::to_string(keep));
}

void Insert(std::string& bytes, Series& series, std::vector<std::string>& log) {
    const std::size_t at = static_cast<std::size_t>(series.Next(static_cast<int>(bytes.size()) + 1));
    // The piece is drawn even when the random bytes below replace it.
    std::string piece{kPieces[static_cast<std::size_t>(series.Next(kPieces.size()))]};
    // In about one case in five the listed piece gives way to 1 to 64 arbitrary bytes, zeros
    // included.
    if (series.Chance(20)) {
        piece.clear();
        const int length = 1 + series.Next(64);
        for (int i = 0; i < length; ++i) piece += static_cast<char>(series.Next(256));
    }
    bytes.insert(at, piece);
    log.push_back("insert " + std::to_string(piece.size()) + " at " + std::to_string(at));
}

// Swaps one whole run of digits for an extreme value. A sign in front is not part of the run and
// stays, so "-5" may become "--999999".
void HugeNumber(std::string& bytes, Series& series, std::vector<std::string>& log) {
    const std::size_t at = FindNumber(bytes, series);
    if (at == std::string::npos) return Insert(bytes, series, log);
    std::size_t end = at;
    while (end < bytes.size() && IsDigit(bytes[end])) ++end;
    static constexpr std::array<std::string_view, 8> kHuge = {
        "99999999999999999999", "2147483647", "2147483648", "-2147483648", "4294967296", "1e300", "-999999", "65536"};
    const std::string_view huge = kHuge[static_cast<std::size_t>(series.Next(kHuge.size()))];
    bytes.replace(at, end - at, huge);
    log.push_back("number " + std::string{huge} + " at " + std::to_string(at));
}

/// Takes out what lies between two commas (or after one), leaving the field empty.
void EmptyField(std::string& bytes, Series& series, std::vector<std::string>& log) {
    if (bytes.empty()) return;
    const std::size_t from = static_cast<std::size_t>(series.Next(static_cast<int>(bytes.size())));
    // Looks only from the random place to the end, without wrapping, so a text whose commas all
    // lie earlier gets an insertion instead.
    const std::size_t comma = bytes.find(',', from);
    if (comma == std::string::npos) return Insert(bytes, series, log);
    std::size_t end = comma + 1;
    while (end < bytes.size() && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    // The comma stays and the field's end is left alone, be it a comma or a line break. In
    // "a,bc,d" with the comma at 1, end is 4 and two bytes go, leaving "a,,d".
    bytes.erase(comma + 1, end - comma - 1);
    log.push_back("empty field at " + std::to_string(comma));
}

/// Half of a two-byte character, or a lead byte before a byte that no character continues with.
void BadCodePage(std::string& bytes, Series& series, std::vector<std::string>& log) {
    const std::size_t at = static_cast<std::size_t>(series.Next(static_cast<int>(bytes.size()) + 1));
    static constexpr std::array<std::string_view, 6> kBad = {"\x81",     "\x81\x7f", "\x9f\x0a",
                                                             "\xfc\xfc", "\xa0",     "\x80"};
    bytes.insert(at, kBad[static_cast<std::size_t>(series.Next(kBad.size()))]);
    log.push_back("bad cp932 at " + std::to_string(at));
}

void LineChange(std::string& bytes, Series& series, std::vector<std::string>& log) {
    std::vector<std::string> lines = SplitLines(bytes);
    // Only a text without a line feed is turned away here; a single line that ends in one counts
    // as two.
    if (lines.size() < 2) return Insert(bytes, series, log);
    const auto pick = [&] { return static_cast<std::size_t>(series.Next(static_cast<int>(lines.size()))); };
    // Two separate statements fix the order of the draws. Both may give the same line, in which
    // case a swap changes nothing but is logged all the same.
    const std::size_t a = pick();
    const std::size_t b = pick();
    switch (series.Next(4)) {
        case 0:
            // A last line without a line feed runs into its new neighbour: "a\nb" becomes "ba\n".
            std::swap(lines[a], lines[b]);
            log.push_back("swap lines " + std::to_string(a + 1) + " " + std::to_string(b + 1));
            break;
        case 1:
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(a));
            log.push_back("drop line " + std::to_string(a + 1));
            break;
        case 2:
            // The copy goes in ahead of line a. The argument refers into the vector being grown,
            // which vector's insert is required to handle.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(a), lines[b]);
            log.push_back("copy line " + std::to_string(b + 1) + " to " + std::to_string(a + 1));
            break;
        default:
            // Replaces the line's own ending as well, so the number of lines stays the same unless
            // it was an unterminated last line, which now gains a break.
            lines[a] = "\r\n";
            log.push_back("blank line " + std::to_string(a + 1));
            break;
    }
    bytes = JoinLines(lines);
}

/// The header of a picture: a byte flipped, or a width, height or length made huge or negative.
void HeaderChange(std::string& bytes, Series& series, std::vector<std::string>& log) {
    if (bytes.size() < 8) return Insert(bytes, series, log);
    // Keeps the four bytes from any drawn place inside the text and within the first 67 bytes.
    // With 8 bytes the span is 4, so the place is 0 to 3.
    const std::size_t span = std::min<std::size_t>(bytes.size() - 4, 64);
    const std::size_t at = static_cast<std::size_t>(series.Next(static_cast<int>(span)));
    // The sv suffix keeps the zero bytes: built from a plain literal, a view would end at the
    // first zero and the word would lose its four-byte length.
    static constexpr std::array<std::string_view, 5> kWords = {"\xff\xff\xff\x7f"sv, "\xff\xff\xff\xff"sv, "\0\0\0\0"sv,
                                                               "\0\0\x01\0"sv, "\x7f\xff\xff\xff"sv};
    if (series.Chance(50)) {
        // Four bytes replace four, so everything behind keeps its offset. The place is not aligned
        // and may straddle two fields.
        bytes.replace(at, 4, kWords[static_cast<std::size_t>(series.Next(kWords.size()))]);
        log.push_back("header word at " + std::to_string(at));
    } else {
        bytes[at] = static_cast<char>(series.Next(256));
        log.push_back("header byte at " + std::to_string(at));
    }
}

using Change = void (*)(std::string&, Series&, std::vector<std::string>&);
constexpr Change kLineChanges[] = {FlipBytes, Truncate, Insert, HugeNumber, EmptyField, BadCodePage, LineChange};
// HeaderChange stands twice to be drawn two times in five.
constexpr Change kByteChanges[] = {FlipBytes, Truncate, Insert, HeaderChange, HeaderChange};

}  // namespace

std::string Damage(std::string bytes, Grain grain, Series& series, std::vector<std::string>& log) {
    // Gives 1 to 12 changes in a quarter of the cases, otherwise 1 to 3. The log can hold fewer
    // entries than that, since EmptyField notes nothing on an empty text.
    const int changes = 1 + series.Next(series.Chance(25) ? 12 : 3);
    for (int i = 0; i < changes; ++i) {
        if (grain == Grain::Lines) {
            kLineChanges[series.Next(std::size(kLineChanges))](bytes, series, log);
        } else {
            kByteChanges[series.Next(std::size(kByteChanges))](bytes, series, log);
        }
    }
    return bytes;
}

}  // namespace qel::soak
