/*
 * Runs the filters, turns, masks and fades of Graphics, and the dotted line of GUI, directly on
 * tiny surfaces and compares the pixels with values known beforehand. The filters and turns change
 * the surface they are given, so consecutive calls on one surface work on each other's results.
 * The transparent colour and the source of the dice are global: a test that depends on the colour
 * sets it first, and a test that gives either an unusual value puts it back before it ends.
 */
#include <gtest/gtest.h>

#include "base/dice.h"
#include "shell/graphics.h"

namespace qel {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);

Surface OnePixel(Colour colour) { return Surface{1, 1, colour}; }

TEST(PixelFilters, ColourFiltersAsWorkedByHand) {
    GUI::TransparentColor = kWhite;
    using Filter = void (*)(Surface&, Graphics::Keep);
    struct Case {
        const char* name;
        Filter filter;
        Colour in;
        Colour out;
    };
    // Some rows can be followed by hand: red turns grey at 0.299 × 255 = 76.2, cut to 76; the
    // negative is 255 - 200 = 55 and so on; dark halves 201 to 100 and 3 to 1; bright adds 80 up
    // to a ceiling of 255, so 10 becomes 90.
    const Case cases[] = {
        {"monotone of red", Graphics::Monotone, Rgb(255, 0, 0), Rgb(76, 76, 76)},
        {"sepia of red", Graphics::Sepia, Rgb(255, 0, 0), Rgb(84, 68, 53)},
        // l = 0.299 × 200 + 0.587 × 100 + 0.114 × 50 = 124.2 → 124
        {"sunset", Graphics::SunsetFilter, Rgb(200, 100, 50), Rgb(201, 70, 35)},
        {"water", Graphics::WaterFilter, Rgb(200, 100, 50), Rgb(74, 99, 124)},
        {"dark keeps the whole part", Graphics::Dark, Rgb(201, 3, 0), Rgb(100, 1, 0)},
        {"negative", Graphics::NegPosReverse, Rgb(200, 100, 50), Rgb(55, 155, 205)},
        {"bright without the flag", Graphics::Bright, Rgb(200, 255, 10), Rgb(255, 255, 90)},
    };
    for (const Case& c : cases) {
        Surface picture = OnePixel(c.in);
        c.filter(picture, Graphics::Keep::Nothing);
        EXPECT_EQ(picture.At(0, 0), c.out) << c.name;
    }
}

TEST(PixelFilters, TheKeepFlagSparesTransparentPixelsAndKeepsOthersVisible) {
    GUI::TransparentColor = kWhite;
    Surface picture{2, 1};
    picture.Set(0, 0, kWhite);
    picture.Set(1, 0, Rgb(200, 255, 10));
    Graphics::Bright(picture, Graphics::Keep::Transparent);
    EXPECT_EQ(picture.At(0, 0), kWhite);
    // With the flag, red stops at 254 instead of 255, so a brightened pixel can never come out as
    // the white that means see-through.
    EXPECT_EQ(picture.At(1, 0), Rgb(254, 255, 90));
    Graphics::Monotone(picture, Graphics::Keep::Transparent);
    EXPECT_EQ(picture.At(0, 0), kWhite);
    // A white filter at full strength must not turn filtered pixels see-through.
    Graphics::ColorFilter(picture, kWhite, 1.0, Graphics::Keep::Transparent);
    EXPECT_EQ(picture.At(0, 0), kWhite);
    // Full strength white would give 255 in each channel; the flag again holds red at 254.
    EXPECT_EQ(picture.At(1, 0), Rgb(254, 255, 255));
}

TEST(PixelFilters, ColourFilterMixesByHundredths) {
    GUI::TransparentColor = kWhite;
    Surface picture = OnePixel(Rgb(100, 0, 200));
    Graphics::ColorFilter(picture, Rgb(0, 255, 0), 0.004, Graphics::Keep::Nothing);
    EXPECT_EQ(picture.At(0, 0), Rgb(100, 0, 200));  // 0.4 % rounds to nothing
    Graphics::ColorFilter(picture, Rgb(0, 255, 0), 0.5, Graphics::Keep::Nothing);
    // Half of each colour, with the fraction dropped: green is (0 + 255) / 2 = 127.5, so 127.
    EXPECT_EQ(picture.At(0, 0), Rgb(50, 127, 100));
    // A strength above 1 counts as full strength, which leaves just the filter colour.
    Graphics::ColorFilter(picture, Rgb(1, 2, 3), 7.0, Graphics::Keep::Nothing);
    EXPECT_EQ(picture.At(0, 0), Rgb(1, 2, 3));
}

/// 2 × 2 with a different colour in each corner.
Surface Corners() {
    // The corners are numbered 1, 2 in the top row and 3, 4 below, so one pixel tells which corner
    // has moved there.
    Surface picture{2, 2};
    picture.Set(0, 0, 1);
    picture.Set(1, 0, 2);
    picture.Set(0, 1, 3);
    picture.Set(1, 1, 4);
    return picture;
}

TEST(PixelFilters, ReversalsAndQuarterTurns) {
    Surface mirrored = Corners();
    Graphics::HReverse(mirrored);
    EXPECT_EQ(mirrored.At(0, 0), 2U);
    // Works on the mirrored rows 2 1 and 4 3, so the two reversals together bring corner 4 to the
    // top left, like a half turn.
    Graphics::VReverse(mirrored);
    EXPECT_EQ(mirrored.At(0, 0), 4U);

    Surface clockwise = Corners();
    // False lets a quarter turn of a square picture move whole pixels; true, used further down,
    // forces the sampling rotation. Clockwise, the rows become 3 1 and 4 2.
    Graphics::Rotate(clockwise, 90, false);
    EXPECT_EQ(clockwise.At(0, 0), 3U);
    EXPECT_EQ(clockwise.At(1, 0), 1U);
    Surface back = Corners();
    Graphics::Rotate(back, -90, false);
    Surface threeQuarters = Corners();
    Graphics::Rotate(threeQuarters, 270, false);
    // A negative angle turns the other way, so -90 and 270 must agree in each pixel.
    EXPECT_EQ(back, threeQuarters);
    EXPECT_EQ(back.At(0, 0), 2U);
    Surface half = Corners();
    Graphics::Rotate(half, 180, false);
    EXPECT_EQ(half.At(0, 0), 4U);
}

TEST(PixelFilters, OtherAnglesSampleAndFillWithTheTransparentColour) {
    // A colour found nowhere in the picture, so that filled pixels cannot be mistaken for turned
    // ones.
    GUI::TransparentColor = Rgb(9, 9, 9);
    Surface wide{4, 2, Rgb(1, 1, 1)};
    Graphics::Rotate(wide, 90, false);  // not square: sampled
    // The turned picture is 2 pixels wide on a surface 4 wide: it covers columns 1 and 2, and
    // column 0 gets the fill colour.
    EXPECT_EQ(wide.At(0, 0), Rgb(9, 9, 9));
    EXPECT_EQ(wide.At(1, 0), Rgb(1, 1, 1));
    // The general rotation of a quarter turn gives what the exact one does.
    Surface exact = Corners();
    Surface sampled = Corners();
    Graphics::Rotate(exact, 90, false);
    Graphics::Rotate(sampled, 90, true);
    EXPECT_EQ(exact, sampled);
    GUI::TransparentColor = kWhite;
}

TEST(PixelFilters, SilhouetteAndMask) {
    GUI::TransparentColor = kWhite;
    Surface picture{2, 1};
    picture.Set(0, 0, kWhite);
    picture.Set(1, 0, Rgb(3, 4, 5));
    const Surface mask = Graphics::MakeMaskBitmap(picture, kWhite);
    EXPECT_EQ(mask.At(0, 0), kWhite);
    EXPECT_EQ(mask.At(1, 0), Rgb(0, 0, 0));
    // Silhouette overwrites the picture itself, whereas MakeMaskBitmap returned a new surface, so
    // the mask is made while the picture still has its colours.
    Graphics::Silhouette(picture);
    EXPECT_EQ(picture, mask);
}

TEST(PixelFilters, FadesRollTheSavedDiceAndEndOnThePicture) {
    int rolls = 0;
    LoadDice([&](int sides) {
        ++rolls;
        return sides;
    });
    const Surface picture{4, 4, Rgb(10, 200, 30)};
    // Counted before the first DrawFrame: the 118 rolls are made while the fade is constructed,
    // and drawing frames is left out of the count.
    const Graphics::Fade fade{picture, 4, false, Rgb(255, 255, 255)};
    // No pixel is black: 25 colours, then 34 more, each from a roll of x and one of y.
    EXPECT_EQ(rolls, 2 * (25 + 34));
    // The loaded function refers to the local counter, so it must be unloaded before the test
    // returns.
    LoadDice({});

    Surface screen{4, 4};
    // A drawn frame returns 4, even for the fade of no steps below, so the result is not the
    // number of steps; a frame outside the range returns 0.
    EXPECT_EQ(fade.DrawFrame(screen, 0), 4);
    EXPECT_EQ(screen.At(2, 2), Rgb(0, 0, 0));
    fade.DrawFrame(screen, 4);
    EXPECT_EQ(screen.At(2, 2), Rgb(10, 200, 30));
    // Frames may be drawn in any order. Frame 2 of 4 lies halfway from black: 10, 200, 30 become
    // 5, 100, 15.
    fade.DrawFrame(screen, 2);
    EXPECT_EQ(screen.At(2, 2), Rgb(5, 100, 15));
    EXPECT_EQ(fade.DrawFrame(screen, 5), 0);
    EXPECT_EQ(fade.DrawFrame(screen, -1), 0);

    // The true flag starts the fade from white, although the colour passed last is 0.
    const Graphics::Fade fromWhite{picture, 2, true, 0};
    fromWhite.DrawFrame(screen, 0);
    EXPECT_EQ(screen.At(0, 0), Rgb(255, 255, 255));
    // A fade of no steps shows its last frame rather than dividing by zero.
    const Graphics::Fade instant{picture, 0, true, 0};
    EXPECT_EQ(instant.DrawFrame(screen, 0), 4);
    EXPECT_EQ(screen.At(0, 0), Rgb(10, 200, 30));
}

TEST(PixelFilters, DottedLineSetsEveryOtherPixel) {
    Surface view{40, 1, Rgb(255, 255, 255)};
    GUI::DrawDottedLine(view, 0, 0, true);
    EXPECT_EQ(view.At(1, 0), Rgb(0, 0, 0));
    EXPECT_EQ(view.At(2, 0), Rgb(255, 255, 255));
    EXPECT_EQ(view.At(15, 0), Rgb(0, 0, 0));
    // Pixel 17 is odd and would be black if the pattern ran on, so one call ends before it; even
    // pixels keep the colour of the view.
    EXPECT_EQ(view.At(17, 0), Rgb(255, 255, 255));
}

}  // namespace
}  // namespace qel
