/*
 * Assembles two picture files in memory, field by field, with the shade as the only input, so
 * equal shades give equal bytes. Both makers take their colours from Pixel and append through the
 * little-endian or big-endian helper, as each format demands. For the PNG, the rows are first
 * wrapped in a zlib stream, which then becomes the data of a checksummed chunk.
 */
#include "pictures.h"

#include <array>
#include <cstdint>

namespace qel::soak {
namespace {

constexpr int kSide = 32;

void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void PutBig(std::string& out, std::uint32_t value) {
    for (int i = 3; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The table is built once, on the first call, and kept for later ones.
std::uint32_t Crc32(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const unsigned char b : bytes) crc = table[(crc ^ b) & 0xff] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    // Reading the bytes as unsigned matters: a negative char would spoil both sums. For the single
    // byte "a" both reach 98, giving 0x00620062.
    for (const unsigned char c : bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// The length counts the data alone, while the checksum covers type and data.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBig(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string{type} + data;
    out += typed;
    PutBig(out, Crc32(typed));
}

char Pixel(int x, int y, int channel, int shade) {
    return static_cast<char>((x * 8 + y * 4 + channel * 60 + shade) & 0xff);
}

}  // namespace

std::string MakeBmp(int shade) {
    // 96 bytes, a multiple of four, so the rows need no padding; a side that breaks this would
    // need some.
    constexpr int rowBytes = kSide * 3;
    constexpr int pixelBytes = rowBytes * kSide;
    std::string out = "BM";
    PutLittle(out, 54 + pixelBytes, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 54, 4);
    PutLittle(out, 40, 4);
    PutLittle(out, kSide, 4);
    PutLittle(out, kSide, 4);
    PutLittle(out, 1, 2);
    PutLittle(out, 24, 2);
    PutLittle(out, 0, 4);
    PutLittle(out, pixelBytes, 4);
    PutLittle(out, 2835, 4);
    PutLittle(out, 2835, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 0, 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            for (int channel = 0; channel < 3; ++channel) out += Pixel(x, y, channel, shade);
        }
    }
    return out;
}

std::string MakePng(int shade) {
    std::string raw;
    for (int y = 0; y < kSide; ++y) {
        // Every row starts with its filter byte, zero for unfiltered.
        raw += '\0';
        for (int x = 0; x < kSide; ++x) {
            for (int channel = 0; channel < 3; ++channel) raw += Pixel(x, y, channel, shade);
        }
    }
    // One stored block holds it all: the picture is far below 65535 bytes.
    std::string deflated = "\x78\x01";
    deflated += '\x01';
    // The length is 32 * 97 = 3104, or 0x0C20, followed by its complement 0xF3DF.
    PutLittle(deflated, static_cast<std::uint32_t>(raw.size()), 2);
    PutLittle(deflated, static_cast<std::uint32_t>(~raw.size() & 0xffff), 2);
    deflated += raw;
    // Taken over the raw rows, not the block around them.
    PutBig(deflated, Adler32(raw));

    std::string header;
    PutBig(header, kSide);
    PutBig(header, kSide);
    // The explicit length keeps the trailing zeros.
    header += std::string{"\x08\x02\x00\x00\x00", 5};
    std::string out = "\x89PNG\r\n\x1a\n";
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", deflated);
    PutChunk(out, "IEND", "");
    return out;
}

}  // namespace qel::soak
