/*
 * Builds bitmap files byte by byte, decodes them and compares the pixels with known colours, so no
 * picture files on disk are needed for them. PutLittleEndian writes the header fields, and Bitmap
 * strings them together with a palette and pixel data that the caller has already padded or
 * compressed. The other formats come from embedded samples or from a PNG round trip.
 * DeclaredImageSize is checked on the same kind of hand-made headers, including one that Bitmap
 * cannot build.
 */
#include "platform/images.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "harness/answers.h"
#include "platform/image_size.h"
#include "sample_pictures.h"

namespace qel {
namespace {

// Appends the lowest byte first and drops whatever does not fit in size: 2835 is 0x0B13, so with
// size 4 it becomes 13 0B 00 00.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

/// A bitmap file with the rows as stored (bottom row first) and the palette as red, green, blue.
std::string Bitmap(int width, int height, int bitsPerPixel, int compression, const std::vector<Colour>& palette,
                   std::string_view pixelData) {
    std::string bytes = "BM";
    // Pixel data starts after the 14-byte file header, the 40-byte information header and 4 bytes
    // per palette entry: 54 without a palette, 70 with four colours.
    const auto offset = static_cast<std::uint32_t>(14 + 40 + 4 * palette.size());
    PutLittleEndian(bytes, offset + static_cast<std::uint32_t>(pixelData.size()), 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, offset, 4);
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
    // The cast keeps the bit pattern of a negative height, which marks rows stored top first: -5
    // is written as FB FF FF FF.
    PutLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(bitsPerPixel), 2);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(compression), 4);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(pixelData.size()), 4);
    PutLittleEndian(bytes, 2835, 4);
    PutLittleEndian(bytes, 2835, 4);
    // The count has to be given, since zero would stand for a full table of 16 or 256 entries, and
    // the palettes here have four.
    PutLittleEndian(bytes, static_cast<std::uint32_t>(palette.size()), 4);
    PutLittleEndian(bytes, 0, 4);
    for (const Colour c : palette) {
        // The file stores a palette entry as blue, green, red and a zero byte, the reverse of the
        // order in Rgb.
        bytes += {static_cast<char>(BlueOf(c)), static_cast<char>(GreenOf(c)), static_cast<char>(RedOf(c)), '\0'};
    }
    return bytes += pixelData;
}

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kWhite = Rgb(255, 255, 255);

using Images = OffscreenTest;

TEST_F(Images, BitmapsOfEveryStoredKind) {
    const std::vector<Colour> palette{kWhite, kRed, kGreen, kBlue};
    struct Case {
        const char* kind;
        std::string file;
        std::vector<Colour> topRow;
        std::vector<Colour> bottomRow;
    };
    // Data begins with the bottom row. In the first case FF 00 00 is blue because blue comes
    // first, and two pixels take 6 bytes plus 2 of padding. In the run-length data 04 03 means
    // four pixels of index 3 (blue), 00 00 ends the row, 02 01 and 02 02 are two red and two
    // green, and 00 01 ends the picture. With 4 bits, 04 12 is four pixels alternating between
    // indices 1 and 2.
    const Case cases[] = {
        {"24 bits, rows padded to four bytes",
         Bitmap(2, 2, 24, 0, {},
                std::string_view{"\xFF\x00\x00\x00\xFF\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x00", 16}),
         {kRed, kWhite},
         {kBlue, kGreen}},
        {"8 bits with a palette",
         Bitmap(2, 2, 8, 0, palette, std::string_view{"\x03\x02\x00\x00\x01\x00\x00\x00", 8}),
         {kRed, kWhite},
         {kBlue, kGreen}},
        {"8 bits, run-length coded",
         Bitmap(4, 2, 8, 1, palette, std::string_view{"\x04\x03\x00\x00\x02\x01\x02\x02\x00\x01", 10}),
         {kRed, kRed, kGreen, kGreen},
         {kBlue, kBlue, kBlue, kBlue}},
        {"4 bits, run-length coded",
         Bitmap(4, 1, 4, 2, palette, std::string_view{"\x04\x12\x00\x01", 4}),
         {kRed, kGreen, kRed, kGreen},
         {kRed, kGreen, kRed, kGreen}},
    };
    for (const Case& c : cases) {
        const std::optional<Surface> picture = DecodeImage(c.file);
        ASSERT_TRUE(picture.has_value()) << c.kind;
        const auto row = [&](int y) { return std::vector<Colour>(picture->Row(y).begin(), picture->Row(y).end()); };
        EXPECT_EQ(row(0), c.topRow) << c.kind;
        EXPECT_EQ(row(picture->height() - 1), c.bottomRow) << c.kind;
    }
}

TEST_F(Images, GifJpegAndPng) {
    const std::optional<Surface> gif = DecodeImage(samples::kRedGif);
    ASSERT_TRUE(gif.has_value());
    EXPECT_EQ(gif->At(0, 0), kRed);

    const std::optional<Surface> jpeg = DecodeImage(samples::kBlueJpeg);
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(jpeg->size(), (Size{8, 8}));
    // JPEG is lossy, so blue is tested with bounds where the GIF pixel is compared exactly.
    EXPECT_LT(RedOf(jpeg->At(3, 3)), 16);
    EXPECT_GT(BlueOf(jpeg->At(3, 3)), 240);
    EXPECT_EQ(jpeg->At(3, 3) >> 24, 0U);

    Surface drawn{3, 2, Rgb(1, 2, 3)};
    // One corner pixel with three different channels would reveal flipped rows, swapped axes or a
    // wrong channel order.
    drawn.Set(2, 1, Rgb(250, 128, 7));
    EXPECT_EQ(DecodeImage(EncodePng(drawn)), drawn);
}

TEST_F(Images, WhatIsNoPictureGivesNothing) {
    const std::string png = EncodePng(Surface{4, 4, kRed});
    // The half PNG and the bitmap cut off after 6 bytes start with valid signatures, so
    // recognising the format is not enough: a truncated file must give no picture instead of a
    // partial one.
    for (const std::string_view bytes :
         {std::string_view{}, std::string_view{"not a picture"}, std::string_view{png}.substr(0, png.size() / 2),
          std::string_view{"BM\x10\x00\x00\x00", 6}}) {
        EXPECT_FALSE(DecodeImage(bytes).has_value()) << bytes.size();
    }
}

// A bitmap with the oldest, 12-byte header gives its size from two 16-bit words.
TEST_F(Images, TheOldestBitmapHeaderDeclaresItsSizeInShortWords) {
    std::string bytes = "BM";
    PutLittleEndian(bytes, 14 + 12 + 16, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 14 + 12, 4);
    // The header length tells the reader which layout follows. Taking the two short words after it
    // as one 32-bit width would give 2 + 2 * 65536 = 131074.
    PutLittleEndian(bytes, 12, 4);
    PutLittleEndian(bytes, 2, 2);
    PutLittleEndian(bytes, 2, 2);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 24, 2);
    // The explicit length is needed because a view made from the bare literal would end at its
    // first zero byte.
    bytes += std::string_view{"\xFF\x00\x00\x00\xFF\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x00", 16};
    EXPECT_EQ(DeclaredImageSize(bytes), (Size{2, 2}));
    // A negative height still declares a positive size. Three pixels take 9 bytes, padded to 12,
    // and five such rows make the 60 bytes passed here.
    EXPECT_EQ(DeclaredImageSize(Bitmap(3, -5, 24, 0, {}, std::string(4 * 5 * 3, '\0'))), (Size{3, 5}));
}

}  // namespace
}  // namespace qel
