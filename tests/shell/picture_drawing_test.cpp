/*
 * Draws small generated pictures through GUI::DrawPicture and checks single pixels of the surfaces
 * it paints. A test writes its files into the scenario folder, calls Draw, then reads the main
 * view or the back, masked back and face pictures. These surfaces, the kept copies and the painted
 * area are global state in GUI, so draws within one test build on each other, while the fixture
 * gives the next test a fresh start. Load errors that open a window are caught by a
 * ScriptedAnswers object, which has to be installed with SetAnswerer before the draw and removed
 * after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/printers.h"

#include "base/errors.h"
#include "harness/answers.h"
#include "map/map_grid.h"
#include "picture_fixture.h"
#include "platform/answering.h"
#include "platform/files.h"
#include "shell/draw_picture.h"
#include "shell/picture_cache.h"
#include "shell/view_pictures.h"
#include "support/settings.h"

namespace qel {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);

class PictureDrawing : public PictureTest {
protected:
    // A width and height of -1000 leave a picture its own size; tests also pass -1000 as x or y to
    // have it centred.
    bool Draw(TextView file, int x, int y, TextView options = u"", int width = -1000, int height = -1000) {
        Text name{file};
        return GUI::DrawPicture(name, x, y, width, height, 0, 0, 0, 0, options);
    }
    const Surface& View() const { return GUI::MainPicture(0).surface; }
};

/// 4 × 4: red on the left half, blue on the right, white at the top left.
Surface Halves() {
    // The fills overlap, so their order matters: blue covers everything, red then takes the left
    // half, and the white pixel goes last because the red fill would cover it.
    Surface picture{4, 4, Rgb(0, 0, 255)};
    picture.Fill({0, 0, 2, 4}, kRed);
    picture.Set(0, 0, kWhite);
    return picture;
}

TEST_F(PictureDrawing, OpaqueAndTransparentCopies) {
    AddPicture(u"Bitmap\\Event\\h.png", Halves());
    ASSERT_TRUE(Draw(u"h.png", 10, 10));
    EXPECT_EQ(View().At(10, 10), kWhite);
    EXPECT_EQ(View().At(11, 10), kRed);
    EXPECT_EQ(View().At(13, 13), Rgb(0, 0, 255));
    // This copy lands on ground that is still black, so the white corner left out by 透過 shows up
    // as black.
    ASSERT_TRUE(Draw(u"h.png", 20, 10, u"透過"));
    EXPECT_EQ(View().At(20, 10), kBlack);
    EXPECT_EQ(View().At(21, 10), kRed);
    // Stretched and see-through: each pixel doubled, white still left out.
    ASSERT_TRUE(Draw(u"h.png", 30, 10, u"透過", 8, 8));
    // At double size, source pixel (0, 0) covers x 30 to 31 and y 10 to 11, so (31, 11) is its
    // last pixel; (32, 10) comes from (1, 0) and (37, 17) from (3, 3).
    EXPECT_EQ(View().At(31, 11), kBlack);
    EXPECT_EQ(View().At(32, 10), kRed);
    EXPECT_EQ(View().At(37, 17), Rgb(0, 0, 255));
}

TEST_F(PictureDrawing, RotatedQuarterTurnIsCachedExactly) {
    AddPicture(u"Bitmap\\h.png", Halves());
    ASSERT_TRUE(Draw(u"h.png", 0, 0, u"右回転 90 透過"));
    // Clockwise: the red left half is now on top, the white corner at the top right.
    EXPECT_EQ(View().At(3, 0), kBlack);
    // The pixel at (0, 0) comes from the bottom left (0, 3) of the source, and the one at (0, 3)
    // from the bottom right (3, 3).
    EXPECT_EQ(View().At(0, 0), kRed);
    EXPECT_EQ(View().At(0, 3), Rgb(0, 0, 255));
    // With the file gone and the view blackened, the second draw can only succeed from the rotated
    // copy kept by the first.
    RemoveFile(scenario_ / u"Bitmap\\h.png");
    GUI::MainPicture(0).surface.Fill(kBlack);
    ASSERT_TRUE(Draw(u"h.png", 0, 0, u"右回転 90 透過"));
    EXPECT_EQ(View().At(0, 0), kRed);
}

TEST_F(PictureDrawing, FiltersRunInTheirFixedOrder) {
    AddPicture(u"Bitmap\\h.png", Halves());
    ASSERT_TRUE(Draw(u"h.png", 0, 0, u"暗 白黒"));
    EXPECT_EQ(View().At(1, 0), Rgb(38, 38, 38));  // monotone 76, then halved
    // Naming 明 twice brightens twice: green and blue go from 0 to 80 to 160, while red is already
    // at its ceiling of 255.
    ASSERT_TRUE(Draw(u"h.png", 0, 0, u"明 明"));
    EXPECT_EQ(View().At(1, 0), Rgb(255, 160, 160));
    // The halves paint the see-through colour and need no pixel pass.
    ASSERT_TRUE(Draw(u"h.png", 10, 0, u"上半分"));
    EXPECT_EQ(View().At(11, 1), kRed);
    // Drawn without 透過, so the lower half, painted in the see-through colour, shows as white from
    // row 2 on.
    EXPECT_EQ(View().At(11, 2), kWhite);
}

TEST_F(PictureDrawing, APixelPassNeedsAMultipleOfFourPixels) {
    // The rule is about the number of pixels and not the sides: 31 × 31 = 961 is no multiple of
    // four, but 30 × 30 = 900 is, although 30 is not.
    AddPicture(u"Bitmap\\odd.png", Plain(31, 31, kRed));
    AddPicture(u"Bitmap\\even.png", Plain(30, 30, kRed));
    EXPECT_TRUE(Draw(u"even.png", 0, 0, u"白黒"));
    EXPECT_TRUE(Draw(u"odd.png", 0, 0, u"上半分"));
    EXPECT_TRUE(Draw(u"odd.png", 0, 0, u"右回転 360"));  // no copy is made for a full turn alone
    // Both parts of the second string pass by themselves above; only together do they bring on a
    // pixel pass that the odd picture fails.
    for (const TextView options : {u"白黒", u"上半分 右回転 360"}) {
        SCOPED_TRACE(testing::Message() << "options of length " << options.size());
        Text shown;
        ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
        // The answerer is a local of this loop pass, so it must be taken out again before the pass
        // ends; the check in between is an EXPECT, which lets that line run even when it fails.
        SetAnswerer(&answers);
        EXPECT_FALSE(Draw(u"odd.png", 0, 0, options));
        SetAnswerer(nullptr);
        EXPECT_EQ(shown, u"odd.pngの画像サイズが4の倍数になっていません");
    }
}

TEST_F(PictureDrawing, PlacementCentresAndLeavesOffTargetDrawingsAlone) {
    AddPicture(u"Bitmap\\w.png", Plain(33, 33, kRed));
    AddPicture(u"Bitmap\\Anime\\EFFECT_x.png", Plain(32, 32, kRed));
    ASSERT_TRUE(Draw(u"w.png", -1000, -1000));
    // (480 - 33) / 2 = 223.5 is cut to 223, so the white corner sits there and column 222 stays
    // untouched.
    EXPECT_EQ(View().At(223, 223), kWhite);
    EXPECT_EQ(View().At(222, 224), kBlack);
    GUI::MainPicture(0).surface.Fill(kBlack);
    // A position past the right edge of the 480 pixel view counts as success, yet no pixel
    // changes.
    EXPECT_TRUE(Draw(u"w.png", 600, 0));
    EXPECT_EQ(std::count(View().pixels().begin(), View().pixels().end(), kBlack), 480 * 480);
    // On a view of 20 squares the middle square lies half a square to the left of the exact centre.
    GUI::MainWidth = 20;
    GUI::MainPixelWidth = 640;
    GUI::SizeViewPictures();
    ASSERT_TRUE(Draw(u"Anime\\EFFECT_x.png", -1000, 0));
    // The picture starts at square 9, 9 × 32 = 288, where exact centring would give (640 - 32) / 2
    // = 304.
    EXPECT_EQ(View().At(288, 0), kWhite);
}

TEST_F(PictureDrawing, SpecialNamesFillWithoutAFile) {
    // No file is written in this test; the names are recognised whatever their case and even
    // behind a folder.
    ASSERT_TRUE(Draw(u"BLACK.BMP", 0, 0, u"", 10, 10));
    ASSERT_TRUE(Draw(u"Event\\White.bmp", 2, 2, u"", 3, 3));
    EXPECT_EQ(View().At(2, 2), kWhite);
    EXPECT_EQ(View().At(5, 5), kBlack);
    // Without a size, white covers the whole view, and the painted area covers it too.
    ASSERT_TRUE(Draw(u"white.bmp", -1000, -1000));
    EXPECT_EQ(View().At(479, 479), kWhite);
    EXPECT_EQ(View().At(0, 0), kWhite);
    // ClearPicture takes back only the painted area, so a black last pixel proves that the area
    // reached the far corner.
    GUI::ClearPicture();
    EXPECT_EQ(View().At(479, 479), kBlack);
}

TEST_F(PictureDrawing, TargetsAndBookkeeping) {
    AddPicture(u"Bitmap\\h.png", Halves());
    // When both targets are named, メッセージ wins: the face picture is painted, and neither the map
    // nor the view counts as changed.
    ASSERT_TRUE(Draw(u"h.png", 0, 0, u"メッセージ 背景"));
    EXPECT_EQ(GUI::FacePicture().surface.At(1, 0), kRed);
    EXPECT_FALSE(Map::IsMapDirty);
    EXPECT_FALSE(GUI::IsPictureDrawn);

    ASSERT_TRUE(Draw(u"h.png", 40, 40, u"背景"));
    EXPECT_TRUE(Map::IsMapDirty);
    EXPECT_EQ(GUI::BackPicture().surface.At(41, 40), kRed);
    EXPECT_EQ(GUI::MaskedBackPicture().surface.At(41, 40), Rgb(140, 140, 140));  // darkened again
    // The masking skips this pixel, directly below the darkened one, so it keeps the plain red.
    EXPECT_EQ(GUI::MaskedBackPicture().surface.At(41, 41), kRed);

    ASSERT_TRUE(Draw(u"h.png", 100, 50, u"保持"));
    EXPECT_TRUE(GUI::IsPictureDrawn);
    EXPECT_EQ(GUI::PaintedAreaX1, 100);
    // The lower edge is exclusive: 50 + 4 rows = 54. The earlier draw at (40, 40) went to the
    // background and did not widen the area, hence the left edge of 100.
    EXPECT_EQ(GUI::PaintedAreaY2, 54);
    // This draw has to follow the kept one: ClearPicture goes back to the saved copy, which holds
    // the first picture but not this one.
    ASSERT_TRUE(Draw(u"h.png", 200, 50));
    GUI::ClearPicture();
    EXPECT_EQ(View().At(101, 50), kRed);  // kept in the saved copy
    EXPECT_EQ(View().At(201, 50), kBlack);
}

TEST_F(PictureDrawing, BadNamesAndFiles) {
    EXPECT_FALSE(Draw(u"", 0, 0));
    EXPECT_FALSE(Draw(u"-.bmp", 0, 0));
    EXPECT_FALSE(Draw(u"missing.bmp", 0, 0));
    // Missing, and silent, however the name begins.
    EXPECT_FALSE(Draw(u"\\Event\\missing.bmp", 0, 0));
    EXPECT_FALSE(Draw(u"/Event/missing.bmp", 0, 0));
    // An unknown option is an error of the script even when the picture is missing, so it is not
    // hidden behind the silent false.
    EXPECT_THROW(Draw(u"missing.bmp", 0, 0, u"ぼかし"), ScriptError);
    // The file is found and starts like a bitmap but cannot be decoded, which opens an error
    // window, unlike a missing file.
    scenario_.WriteBytes(u"Bitmap\\broken.bmp", "BM not a picture");
    Text shown;
    ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
    SetAnswerer(&answers);
    EXPECT_FALSE(Draw(u"broken.bmp", 0, 0));
    SetAnswerer(nullptr);
    EXPECT_TRUE(Contains(shown, u"の読み込み中にエラーが発生しました。")) << ToUtf8(shown);
    EXPECT_EQ(GUI::PicBufBytes(), 0);
}

/// A bitmap header that claims 60000 × 60000 pixels, with hardly any of them in the file.
std::string EnormousBitmap() {
    std::string bytes = "BM";
    // Appends the value with its lowest byte first, as bitmap headers need it: 60000 = 0xEA60 in
    // four bytes becomes 60 EA 00 00.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    // The size given is the true one, 54 bytes of headers and 16 of pixels, while the claimed
    // picture would need 60000 × 60000 × 3 bytes, about 10.8 billion.
    put(54 + 16, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(60000, 4);
    put(60000, 4);
    put(1, 2);
    put(24, 2);
    // Six zero fields of four bytes complete the 40 byte info header, so the pixels start at 14 +
    // 40 = 54 as announced.
    for (int i = 0; i < 6; ++i) put(0, 4);
    bytes += std::string(16, '\0');
    return bytes;
}

TEST_F(PictureDrawing, AnEnormousPictureIsPassedOverLikeAMissingOne) {
    scenario_.WriteBytes(u"Bitmap\\huge.bmp", EnormousBitmap());
    // No answerer is installed here, as the draw is expected to fail without a window.
    EXPECT_FALSE(Draw(u"huge.bmp", 0, 0));
    EXPECT_EQ(GUI::PicBufBytes(), 0);
}

}  // namespace
}  // namespace qel
