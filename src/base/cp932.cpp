#include "base/cp932.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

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

/// One character through the converter; 0xFFFFFFFF when it is refused.
std::uint32_t Convert(iconv_t converter, const char* input, std::size_t inputSize) {
    char output[8];
    char* in = const_cast<char*>(input);
    char* out = output;
    std::size_t inLeft = inputSize;
    std::size_t outLeft = sizeof output;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
        return 0xFFFFFFFF;
    }
    const std::size_t written = sizeof output - outLeft;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(output[i]); };
    if (written == 1) return byte(0);
    if (written == 2) return static_cast<std::uint32_t>(byte(0)) << 8 | byte(1);
    return 0xFFFFFFFF;
}

Cp932Tables::Cp932Tables() {
    single.fill(kNotSingle);
    const iconv_t decoder = iconv_open("UTF-16BE", "CP932");
    const iconv_t encoder = iconv_open("CP932", "UTF-16BE");
    const auto failed = reinterpret_cast<iconv_t>(-1);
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
    for (unsigned b = 0; b < 256; ++b) {
        if (IsLeadByte(b)) continue;
        const char byte = static_cast<char>(b);
        const std::uint32_t c = Convert(decoder, &byte, 1);
        if (c <= 0xFFFF) single[b] = static_cast<char16_t>(c);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadByte(lead)) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsTrailByte(trail)) continue;
            const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::uint32_t c = Convert(decoder, bytes, 2);
            if (c > 0 && c <= 0xFFFF) pair[lead << 8 | trail] = static_cast<char16_t>(c);
        }
    }
    for (std::uint32_t c = 1; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const char units[2] = {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
        const std::uint32_t value = Convert(encoder, units, 2);
        if (value > 0 && value <= 0xFFFF) code[c] = static_cast<std::uint16_t>(value);
    }
}

void Cp932Tables::FillAsciiOnly() {
    for (unsigned b = 0; b < 0x80; ++b) {
        single[b] = static_cast<char16_t>(b);
        code[b] = static_cast<std::uint16_t>(b);
    }
}

const Cp932Tables& Tables() {
    static const std::unique_ptr<const Cp932Tables> tables = std::make_unique<const Cp932Tables>();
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
