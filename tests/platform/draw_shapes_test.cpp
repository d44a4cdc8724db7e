/*
 * Checks the drawing routines pixel by pixel on small surfaces held in memory. Most tests start
 * from a white surface, draw one or two shapes in black and red, and compare either single pixels
 * or the whole surface turned into rows of characters. Between them they fix which edge pixels
 * belong to a shape, what clipping leaves, and when a shape is filled.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/drawing.h"

namespace qel {
namespace {

// Results are compared for exact equality, so any smoothing of an edge would show up as a fourth
// colour.
constexpr Colour kPaper = Rgb(255, 255, 255);
constexpr Colour kInk = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(255, 0, 0);

/// The surface as rows of '#' (ink), '.' (paper) and '?' (anything else), for readable failures.
std::string Drawing(const Surface& surface) {
    std::string rows;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const Colour c = surface.At(x, y);
            // Red has no sign of its own, so a '?' in an expected drawing below stands for a red
            // pixel.
            rows += c == kInk ? '#' : c == kPaper ? '.' : '?';
        }
        rows += '\n';
    }
    return rows;
}

int Count(const Surface& surface, Colour colour) {
    return static_cast<int>(std::count(surface.pixels().begin(), surface.pixels().end(), colour));
}

TEST(DrawShapes, KeyedCopyLeavesTheKeyColourAndClips) {
    Surface source{3, 1};
    source.Set(0, 0, kInk);
    source.Set(1, 0, kPaper);
    source.Set(2, 0, kRed);
    Surface target{4, 1, Rgb(1, 2, 3)};
    // Placed at x = 2, source pixel 0 lands on 2, pixel 1 is the key and leaves 3 alone, and pixel
    // 2 would land on 4, outside the target.
    CopyKeyed(target, source, source.bounds(), {2, 0}, kPaper);
    EXPECT_EQ(target.At(1, 0), Rgb(1, 2, 3));
    EXPECT_EQ(target.At(2, 0), kInk);
    EXPECT_EQ(target.At(3, 0), Rgb(1, 2, 3));  // the key
    // Now the first two source pixels fall off the left side, and the red one lands on 0.
    CopyKeyed(target, source, source.bounds(), {-2, 0}, kPaper);
    EXPECT_EQ(target.At(0, 0), kRed);
}

TEST(DrawShapes, StretchTakesThePixelUnderEachCentreWithoutSmoothing) {
    Surface source{2, 1};
    source.Set(0, 0, kInk);
    source.Set(1, 0, kRed);
    Surface target{5, 2, kPaper};
    // Four pixels share two source pixels, so the centres fall at 0.25, 0.75, 1.25 and 1.75 and
    // take pixels 0, 0, 1 and 1. The right edge is not part of the rectangle, so column 4 stays
    // paper.
    Stretch(target, {0, 0, 4, 2}, source, source.bounds());
    EXPECT_EQ(Drawing(target), "##??.\n##??.\n");
    Stretch(target, {4, 0, 0, 1}, source, source.bounds());  // corners the other way round mirror
    EXPECT_EQ(target.At(0, 0), kRed);
    EXPECT_EQ(target.At(3, 0), kInk);
    Surface keyed{4, 1, kPaper};
    // The rectangle covers x = -2 to 1. Its ink half lies off the surface, so the red half must
    // land on 0 and 1 rather than be squeezed or shifted.
    Stretch(keyed, {-2, 0, 2, 1}, source, source.bounds(), kInk);  // clipped on the left, ink see-through
    EXPECT_EQ(Drawing(keyed), "??..\n");
}

TEST(DrawShapes, LinesLeaveOutTheirEndPixel) {
    Surface surface{6, 4, kPaper};
    DrawLine(surface, {0, 0}, {5, 0}, {kInk});
    // At x = 1 and 2 the line is at y = 1.67 and 2.33, both rounded to row 2, and the end at (3,
    // 3) is left out.
    DrawLine(surface, {0, 1}, {3, 3}, {kInk});
    // A line that ends where it starts has nothing but its end pixel, so it draws nothing.
    DrawLine(surface, {5, 3}, {5, 3}, {kInk});
    EXPECT_EQ(Drawing(surface), "#####.\n#.....\n.##...\n......\n");
}

TEST(DrawShapes, AbsurdCoordinatesAreClippedAndQuick) {
    Surface surface{8, 8, kPaper};
    const auto start = std::chrono::steady_clock::now();
    // The ends are 4,000,000,000 apart, more than a 32-bit int holds, so differences need a wider
    // type. Stepping along every pixel would also break the time limit below.
    DrawLine(surface, {-2'000'000'000, 3}, {2'000'000'000, 3}, {kInk, 3});
    EXPECT_EQ(surface.At(0, 3), kInk);
    DrawEllipse(surface, {4, 4}, 1e9, 1e9, {kInk}, {kRed, FillStyle::Solid});
    DrawBox(surface, {-2'000'000'000, -5}, {2'000'000'000, 2'000'000'000}, {kInk, 2}, {kRed, FillStyle::Cross});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // The outlines of the ellipse and the box lie far outside the surface, so the corner shows the
    // fill.
    EXPECT_EQ(surface.At(0, 0), kRed);
}

// A pen of 3 covers a full square of 9 pixels, while a pen of 5 loses its four corners and covers
// 21.
TEST(DrawShapes, PenWidthMakesRoundDots) {
    Surface surface{5, 5, kPaper};
    DrawDot(surface, {2, 2}, {kInk, 3});
    EXPECT_EQ(Drawing(surface), ".....\n.###.\n.###.\n.###.\n.....\n");
    Surface wide{7, 7, kPaper};
    DrawDot(wide, {3, 3}, {kInk, 5});
    EXPECT_EQ(Drawing(wide), ".......\n..###..\n.#####.\n.#####.\n.#####.\n..###..\n.......\n");
}

TEST(DrawShapes, SixHatchesOfEightPixels) {
    struct Case {
        FillStyle style;
        Point covered;
        Point uncovered;
    };
    // The lines repeat every 8 pixels: horizontal ones where y is a multiple of 8, vertical ones
    // where x is. Upward diagonals run where x + y is a multiple, as in 5 + 3, and downward ones
    // where x - y is, as in 5 - 5.
    const Case cases[] = {
        {FillStyle::Horizontal, {3, 8}, {3, 9}},     {FillStyle::Vertical, {8, 3}, {9, 3}},
        {FillStyle::UpwardDiagonal, {5, 3}, {5, 4}}, {FillStyle::DownwardDiagonal, {5, 5}, {5, 4}},
        {FillStyle::Cross, {8, 5}, {5, 5}},          {FillStyle::DiagonalCross, {3, 5}, {3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(HatchCovers(c.style, c.covered.x, c.covered.y)) << static_cast<int>(c.style);
        EXPECT_FALSE(HatchCovers(c.style, c.uncovered.x, c.uncovered.y)) << static_cast<int>(c.style);
    }
    Surface surface{16, 16, kPaper};
    DrawBox(surface, {0, 0}, {15, 15}, {kRed}, {kInk, FillStyle::Horizontal});
    EXPECT_EQ(surface.At(5, 8), kInk);
    // Between the lines of a hatch the surface shows through unchanged.
    EXPECT_EQ(surface.At(5, 9), kPaper);
    EXPECT_EQ(surface.At(0, 9), kRed);  // the edge over the fill
}

TEST(DrawShapes, BoxesHoldBothCorners) {
    Surface surface{5, 4, kPaper};
    // The corners come in reverse order, and both belong to the box: columns 1 to 3 and rows 0 to
    // 2. An empty fill leaves the middle alone.
    DrawBox(surface, {3, 2}, {1, 0}, {kInk}, {});
    EXPECT_EQ(Drawing(surface), ".###.\n.#.#.\n.###.\n.....\n");
}

TEST(DrawShapes, EllipsesSpanTheirRadii) {
    Surface surface{40, 30, kPaper};
    // The outline touches x = 20 ± 10 and y = 15 ± 5 exactly, and the pixels one step further stay
    // paper.
    DrawEllipse(surface, {20, 15}, 10, 5, {kInk}, {});
    EXPECT_EQ(surface.At(10, 15), kInk);
    EXPECT_EQ(surface.At(30, 15), kInk);
    EXPECT_EQ(surface.At(20, 10), kInk);
    EXPECT_EQ(surface.At(20, 20), kInk);
    EXPECT_EQ(surface.At(9, 15), kPaper);
    EXPECT_EQ(surface.At(20, 21), kPaper);
    EXPECT_EQ(surface.At(20, 15), kPaper);  // not filled
    DrawEllipse(surface, {20, 15}, 10, 5, {kInk}, {kRed, FillStyle::Solid});
    EXPECT_EQ(surface.At(20, 15), kRed);
    Surface none{4, 4, kPaper};
    // Radii of zero draw nothing at all, not even a dot at the centre, so all 16 pixels stay
    // paper.
    DrawEllipse(none, {2, 2}, 0, 0, {kInk}, {kRed, FillStyle::Solid});
    EXPECT_EQ(Count(none, kPaper), 16);
}

TEST(DrawShapes, ArcsCloseIntoSlicesOnlyWithNegativeAngles) {
    constexpr double kQuarter = 3.1415926535 / 2;
    Surface arc{21, 21, kPaper};
    // Angles are in radians from the right, turning upwards on the screen: 0 is at (18, 10) and a
    // quarter turn at (10, 2). With these angles the fill is ignored.
    DrawArc(arc, {10, 10}, 8, 8, 0, kQuarter, {kInk}, {kRed, FillStyle::Solid});
    EXPECT_EQ(arc.At(18, 10), kInk);
    EXPECT_EQ(arc.At(10, 2), kInk);
    EXPECT_EQ(arc.At(2, 10), kPaper);
    EXPECT_EQ(Count(arc, kRed), 0);
    Surface slice{21, 21, kPaper};
    // Zero cannot carry a minus sign through a comparison, so a tiny negative angle stands for a
    // slice that starts at the right.
    DrawArc(slice, {10, 10}, 8, 8, -0.000001, -kQuarter, {kInk}, {kRed, FillStyle::Solid});
    EXPECT_EQ(slice.At(14, 6), kRed);  // inside the upper right quarter
    EXPECT_EQ(slice.At(6, 14), kPaper);
    EXPECT_EQ(slice.At(13, 10), kInk);  // the radius along the start
}

TEST(DrawShapes, PolygonsFillAlternately) {
    // A five-pointed star drawn in one stroke leaves its centre out.
    const Point star[] = {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
    Surface surface{41, 40, kPaper};
    // A ray from the centre crosses two edges, an even number, and leaves it empty. From inside a
    // tip it crosses one, and the tip is filled. Filling by winding would colour the centre as
    // well.
    DrawPolygon(surface, star, {kInk}, {kRed, FillStyle::Solid});
    EXPECT_EQ(surface.At(20, 22), kPaper);
    EXPECT_EQ(surface.At(20, 6), kRed);
    EXPECT_EQ(surface.At(20, 0), kInk);
}

}  // namespace
}  // namespace qel
