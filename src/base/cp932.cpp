#include "base/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qel {
namespace {

constexpr char16_t kUndecodable = u'・';
constexpr char kUnencodable = '?';
/// Marks a single byte that means nothing by itself: a lead byte or a byte outside the code page.
constexpr char16_t kNotSingle = u'\uFFFF';

constexpr bool IsLeadByte(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr bool IsTrailByte(unsigned b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

/// Both directions of the code page, taken once from the C library's converter so that the engine
/// agrees with it character for character (the wave dash and the dashes included).
struct Cp932Tables {
    std::array<char16_t, 256> single{};
    /// By lead byte × 256 + trail byte; 0 when the pair means nothing.
    std::array<char16_t, 65536> pair{};
    /// By character: the one- or two-byte value; 0 when the code page lacks it (except for U+0000).
    std::array<std::uint16_t, 65536> code{};

    Cp932Tables();

private:
    void FillFromConverter(iconv_t decoder, iconv_t encoder);
    void FillAsciiOnly();
};

constexpr std::uint32_t kRefused = 0xFFFFFFFF;

/// The value of the converted character at the start of `output`, and how many bytes it takes.
using Reader = std::pair<std::uint32_t, std::size_t> (*)(std::string_view output);

std::pair<std::uint32_t, std::size_t> ReadCp932(std::string_view output) {
    const auto byte = [output](std::size_t i) { return static_cast<unsigned char>(output[i]); };
    if (!IsLeadByte(byte(0))) return {byte(0), 1};
    if (output.size() < 2) return {kRefused, 2};
    return {static_cast<std::uint32_t>(byte(0)) << 8 | byte(1), 2};
}

std::pair<std::uint32_t, std::size_t> ReadWide(std::string_view output) {
    char32_t c = 0;
    if (output.size() < sizeof c) return {kRefused, sizeof c};
    std::memcpy(&c, output.data(), sizeof c);
    return {c, sizeof c};
}

/// Gives the characters from `next` on their values, read from the output; false when the output
/// does not hold exactly the characters up to `end`.
bool Assign(std::vector<std::uint32_t>& values, std::size_t next, std::size_t end, std::string_view output,
            Reader read) {
    for (; !output.empty(); ++next) {
        const auto [value, size] = read(output);
        if (next >= end || value == kRefused) return false;
        values[next] = value;
        output.remove_prefix(size);
    }
    return next == end;
}

/// Passes characters of `width` bytes each through the converter in one run, which is far quicker
/// than a call for each, and answers the value of each one: kRefused when the converter refuses
/// it, and nothing at all when the run cannot be followed character by character.
std::vector<std::uint32_t> ConvertEach(iconv_t converter, std::string input, std::size_t width, Reader read) {
    const std::size_t count = input.size() / width;
    std::vector<std::uint32_t> values(count, kRefused);
    std::string output(count * 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    std::size_t next = 0;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    while (true) {
        char* out = output.data();
        std::size_t outLeft = output.size();
        const bool refused = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        const auto consumed = static_cast<std::size_t>(in - input.data());
        const std::string_view written{output.data(), static_cast<std::size_t>(out - output.data())};
        if (consumed % width != 0 || !Assign(values, next, consumed / width, written, read)) return {};
        if (!refused || inLeft == 0) return values;
        if (errno != EILSEQ) return {};
        // Step over the refused character.
        in += width;
        inLeft -= width;
        next = consumed / width + 1;
    }
}

/// The same, one call for each character: slow, but it assumes nothing about the converter.
std::vector<std::uint32_t> ConvertOneByOne(iconv_t converter, const std::string& input, std::size_t width,
                                           Reader read) {
    std::vector<std::uint32_t> values;
    for (std::size_t i = 0; i < input.size(); i += width) {
        const std::vector<std::uint32_t> one = ConvertEach(converter, input.substr(i, width), width, read);
        values.push_back(one.size() == 1 ? one[0] : kRefused);
    }
    return values;
}

std::vector<std::uint32_t> Convert(iconv_t converter, const std::string& input, std::size_t width, Reader read) {
    std::vector<std::uint32_t> values = ConvertEach(converter, input, width, read);
    return values.empty() ? ConvertOneByOne(converter, input, width, read) : values;
}

Cp932Tables::Cp932Tables() {
    single.fill(kNotSingle);
    // The C library's wide characters are its own form, so that a refused character costs it
    // nothing; a run through UTF-16 would be converted again up to each one.
    iconv_t decoder = iconv_open("WCHAR_T", "CP932");
    iconv_t encoder = iconv_open("CP932", "WCHAR_T");
    const auto failed = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr): how iconv_open fails
    if (decoder != failed && encoder != failed) {
        FillFromConverter(decoder, encoder);
    } else {
        std::fputs("Code page 932 is not available: only ASCII text can be read and written.\n", stderr);
        FillAsciiOnly();
    }
    if (decoder != failed) iconv_close(decoder);
    if (encoder != failed) iconv_close(encoder);
}

void Cp932Tables::FillFromConverter(iconv_t decoder, iconv_t encoder) {
    std::string singles;
    std::string pairs;
    std::vector<std::uint16_t> pairCodes;
    for (unsigned b = 0; b < 256; ++b) {
        if (!IsLeadByte(b)) singles += static_cast<char>(b);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsLeadByte(lead) || !IsTrailByte(trail)) continue;
            pairs += {static_cast<char>(lead), static_cast<char>(trail)};
            pairCodes.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
        }
    }
    const std::vector<std::uint32_t> singleValues = Convert(decoder, singles, 1, ReadWide);
    for (std::size_t i = 0; i < singles.size(); ++i) {
        const std::uint32_t c = singleValues[i];
        if (c <= 0xFFFF) single[static_cast<unsigned char>(singles[i])] = static_cast<char16_t>(c);
    }
    const std::vector<std::uint32_t> pairValues = Convert(decoder, pairs, 2, ReadWide);
    for (std::size_t i = 0; i < pairCodes.size(); ++i) {
        const std::uint32_t c = pairValues[i];
        if (c > 0 && c <= 0xFFFF) pair[pairCodes[i]] = static_cast<char16_t>(c);
    }

    std::string characters;
    std::vector<char16_t> encoded;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        characters.append(reinterpret_cast<const char*>(&c), sizeof c);
        encoded.push_back(static_cast<char16_t>(c));
    }
    const std::vector<std::uint32_t> codes = Convert(encoder, characters, sizeof(char32_t), ReadCp932);
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (codes[i] > 0 && codes[i] <= 0xFFFF) code[encoded[i]] = static_cast<std::uint16_t>(codes[i]);
    }
}

void Cp932Tables::FillAsciiOnly() {
    for (unsigned b = 0; b < 0x80; ++b) {
        single[b] = static_cast<char16_t>(b);
        code[b] = static_cast<std::uint16_t>(b);
    }
}

const Cp932Tables& Tables() {
    // Never destroyed, so that text can still be converted while the program's statics are.
    static const Cp932Tables* const tables = new Cp932Tables;
    return *tables;
}

/// The character's value, or none when the code page lacks it.
std::uint16_t CodeOf(const Cp932Tables& tables, char16_t c) { return tables.code[c]; }
bool IsEncodable(const Cp932Tables& tables, char16_t c) { return c == 0 || tables.code[c] != 0; }

}  // namespace

Text DecodeCp932(std::string_view bytes) {
    const Cp932Tables& tables = Tables();
    Text text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            text += static_cast<char16_t>(b);
            continue;
        }
        if (IsLeadByte(b) && i + 1 < bytes.size() && IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
            const char16_t c = tables.pair[b << 8 | static_cast<unsigned char>(bytes[++i])];
            text += c != 0 ? c : kUndecodable;
            continue;
        }
        // A stray lead byte takes nothing with it, so that the byte after it is read on its own.
        const char16_t c = tables.single[b];
        text += c != kNotSingle ? c : kUndecodable;
    }
    return text;
}

std::string EncodeCp932(TextView text) {
    const Cp932Tables& tables = Tables();
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        const std::uint16_t code = CodeOf(tables, c);
        if (code == 0) {
            bytes += kUnencodable;
        } else if (code < 0x100) {
            bytes += static_cast<char>(code);
        } else {
            bytes += static_cast<char>(code >> 8);
            bytes += static_cast<char>(code & 0xFF);
        }
    }
    return bytes;
}

int Cp932Code(char16_t c) {
    const Cp932Tables& tables = Tables();
    return IsEncodable(tables, c) ? CodeOf(tables, c) : kUnencodable;
}

char16_t FromCp932Code(int code) {
    // Values are also passed as signed 16-bit numbers, where the two-byte ones are negative.
    if (code < 0 && code >= -0x8000) code += 0x10000;
    if (code < 0 || code > 0xFFFF) return kUndecodable;
    const Cp932Tables& tables = Tables();
    if (code < 0x100) {
        const char16_t c = tables.single[static_cast<std::size_t>(code)];
        return c != kNotSingle ? c : kUndecodable;
    }
    const char16_t c = tables.pair[static_cast<std::size_t>(code)];
    return c != 0 ? c : kUndecodable;
}

int ByteWidth(char16_t c) {
    if (c < 0x80) return 1;
    return CodeOf(Tables(), c) >= 0x100 ? 2 : 1;
}

int ByteWidth(TextView text) {
    const Cp932Tables& tables = Tables();
    int width = 0;
    for (const char16_t c : text) width += c >= 0x80 && CodeOf(tables, c) >= 0x100 ? 2 : 1;
    return width;
}

}  // namespace qel
