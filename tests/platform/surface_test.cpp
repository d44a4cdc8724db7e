/*
 * Exercises the pixel surface through its public calls: colour packing, clipping, copying and
 * resizing. The copy and resize cases start from Numbered, whose pixel values spell out their own
 * coordinates, so a wrong offset shows up as a number that tells where the pixel came from.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

/// A surface whose every pixel tells where it stands: x + 10 y.
Surface Numbered(int width, int height) {
    // The values are unique only up to a width of 10; beyond that (10, 0) and (0, 1) would both be
    // 10.
    Surface surface{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) surface.Set(x, y, static_cast<Colour>(x + 10 * y));
    }
    return surface;
}

TEST(Surface, ColoursKeepRedInTheLowByte) {
    EXPECT_EQ(Rgb(0x12, 0x34, 0x56), 0x563412U);
    EXPECT_EQ(RedOf(Rgb(1, 2, 3)), 1);
    EXPECT_EQ(GreenOf(Rgb(1, 2, 3)), 2);
    EXPECT_EQ(BlueOf(Rgb(1, 2, 3)), 3);
}

TEST(Surface, FillAndReadsAreClippedToTheSurface) {
    Surface surface{4, 3, 7};
    // The last two numbers are exclusive edges, not a size: cut to the surface, this covers x 0
    // and 1 of row 0 alone.
    surface.Fill({-2, -2, 2, 1}, 9);
    EXPECT_EQ(surface.At(0, 0), 9U);
    EXPECT_EQ(surface.At(1, 0), 9U);
    EXPECT_EQ(surface.At(2, 0), 7U);
    EXPECT_EQ(surface.At(0, 1), 7U);
    surface.Set(-1, 0, 5);
    surface.Set(4, 0, 5);
    // Reads outside give 0. A read clamped to the nearest pixel would give 9 here and 7 below.
    EXPECT_EQ(surface.At(-1, 0), 0U);
    EXPECT_EQ(surface.At(4, 2), 0U);
}

TEST(Surface, CopyClipsBothSourceAndTarget) {
    struct Case {
        Rect from;
        Point to;
        Point probe;
        Colour expected;
    };
    const Case cases[] = {
        {{0, 0, 3, 3}, {1, 1}, {1, 1}, 0},     // the source's corner lands at the target point
        {{0, 0, 3, 3}, {-1, -1}, {0, 0}, 11},  // a target left of the surface moves the source's corner too
        {{-5, -5, 2, 2}, {0, 0}, {0, 0}, 0},   // a source beyond its own edges is cut first
        {{1, 1, 2, 2}, {3, 3}, {3, 3}, 11},
    };
    for (const Case& c : cases) {
        // Numbered(3, 3) holds nothing above 22, so a pixel that the copy missed keeps 99 and
        // cannot pass for a copied one.
        Surface target{4, 4, 99};
        target.Copy(Numbered(3, 3), c.from, c.to);
        EXPECT_EQ(target.At(c.probe.x, c.probe.y), c.expected) << c.to.x << "," << c.to.y;
    }
}

TEST(Surface, CopyWithinOneSurfaceActsAsThroughABuffer) {
    // All four diagonals are needed, because a fixed walking order spoils only some shifts: going
    // forward by {1, 1}, 11 would overwrite (2, 2) before its 22 was read.
    for (const Point to : {Point{1, 1}, Point{-1, -1}, Point{1, -1}, Point{-1, 1}}) {
        Surface surface = Numbered(5, 5);
        surface.Copy(surface, {1, 1, 4, 4}, {1 + to.x, 1 + to.y});
        const Surface original = Numbered(5, 5);
        for (int y = 1; y < 4; ++y) {
            for (int x = 1; x < 4; ++x) EXPECT_EQ(surface.At(x + to.x, y + to.y), original.At(x, y));
        }
    }
}

TEST(Surface, ResizeKeepsTheTopLeft) {
    Surface surface = Numbered(3, 3);
    // The width changes, so rows must be moved one by one: (2, 1) keeps 2 + 10 = 12, whereas a
    // flat run of the old pixels would put 20 there.
    surface.Resize(4, 2, 50);
    EXPECT_EQ(surface.size(), (Size{4, 2}));
    EXPECT_EQ(surface.At(2, 1), 12U);
    EXPECT_EQ(surface.At(3, 0), 50U);
}

}  // namespace
}  // namespace qel
