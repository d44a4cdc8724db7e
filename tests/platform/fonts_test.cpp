/*
 * Draws and measures lines of text on small in-memory surfaces and checks the numbers and pixels
 * that come back. The expected sizes follow from 96 dots per inch: at 12 points a line is 16
 * pixels high and a half-width cell is 8 pixels wide. Inked reduces a drawn surface to one
 * bounding box, so a test can say where glyphs may lie without fixing their shapes. The last test
 * depends on remembered lines, state that outlives a surface, so it calls ForgetDrawnLines before
 * a drawing that must be a first one.
 */
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "harness/answers.h"
#include "harness/printers.h"

namespace qel {
namespace {

// Inked and the hard-edge test compare pixels with these for equality, so the surfaces they
// examine must start as exactly kPaper.
constexpr Colour kPaper = Rgb(255, 255, 255);
constexpr Colour kInk = Rgb(0, 0, 0);

/// The smallest rectangle of pixels that are not paper.
Rect Inked(const Surface& surface) {
    // Starts empty and stays so when nothing was drawn. Union has to ignore an empty operand, or
    // the corner (0, 0) would be pulled into the result.
    Rect inked;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            // Right and bottom are exclusive: a lone pixel at (10, 5) gives {10, 5, 11, 6}.
            if (surface.At(x, y) != kPaper) inked = Union(inked, {x, y, x + 1, y + 1});
        }
    }
    return inked;
}

using Fonts = OffscreenTest;

TEST_F(Fonts, LineHeightsCountAtNinetySixDotsPerInch) {
    // Pixels are points * 96 / 72, so 10.5 points give 14. A size cut to whole points would give
    // 13.
    const std::pair<double, int> sizes[] = {{9, 12}, {10.5, 14}, {12, 16}, {15, 20}};
    for (const auto& [points, pixels] : sizes) EXPECT_EQ(LineHeight(Font{u"ＭＳ Ｐ明朝", points}), pixels) << points;
}

TEST_F(Fonts, FixedPitchIsExactlyOneToTwo) {
    const Font gothic{u"ＭＳ ゴシック", 9};
    ASSERT_TRUE(IsFixedPitch(gothic));
    // At 9 points a full-width cell is 12 pixels and a half-width one 6: three letters take 18,
    // two half-width katakana 12, two hiragana 24.
    EXPECT_EQ(TextWidth(gothic, u"abc"), 18);
    EXPECT_EQ(TextWidth(gothic, u"ｱｲ"), 12);
    EXPECT_EQ(TextWidth(gothic, u"あい"), 24);
    EXPECT_EQ(TextWidth(gothic, u"HP 100"), 36);
    EXPECT_FALSE(IsFixedPitch(Font{u"ＭＳ Ｐゴシック", 9}));
}

TEST_F(Fonts, TheNamedFamilyOrItsStandInOfTheSameKind) {
    // The last name is one that no system has, yet it contains 明朝, so it must end at the
    // proportional mincho and not at a gothic.
    const std::pair<TextView, std::vector<TextView>> families[] = {
        {u"ＭＳ ゴシック", {u"ＭＳ ゴシック", u"MS Gothic", u"IPAGothic"}},
        {u"ＭＳ Ｐゴシック", {u"ＭＳ Ｐゴシック", u"MS PGothic", u"IPAPGothic"}},
        {u"ＭＳ 明朝", {u"ＭＳ 明朝", u"MS Mincho", u"IPAMincho"}},
        {u"ＭＳ Ｐ明朝", {u"ＭＳ Ｐ明朝", u"MS PMincho", u"IPAPMincho"}},
        {u"どこにもない明朝", {u"IPAPMincho"}},
    };
    for (const auto& [name, accepted] : families) {
        const Text family = InstalledFamily(Font{Text{name}});
        EXPECT_TRUE(std::ranges::find(accepted, family) != accepted.end()) << ToUtf8(family);
    }
}

TEST_F(Fonts, DrawingStaysInsideTheLineAndTheClip) {
    const Font font{u"ＭＳ ゴシック", 12};
    Surface surface{100, 30, kPaper};
    const Point next = DrawText(surface, {10, 5}, u"あa", font, kInk);
    // The returned point is where the next text would start: 16 pixels for あ plus 8 for a, on the
    // same y.
    EXPECT_EQ(next, (Point{10 + 24, 5}));
    const Rect inked = Inked(surface);
    ASSERT_FALSE(inked.empty()) << "nothing was drawn";
    EXPECT_GE(inked.left, 10);
    EXPECT_LE(inked.right, 34);
    EXPECT_GE(inked.top, 5);
    EXPECT_LE(inked.bottom, 5 + 16);
    for (const Colour pixel : surface.pixels()) ASSERT_EQ(pixel >> 24, 0U);

    Surface clipped{100, 30, kPaper};
    // Unclipped, four full-width glyphs would reach 10 + 4 * 16 = 74. The clip ends at 26, just
    // after the first.
    DrawText(clipped, {10, 5}, u"ああああ", font, kInk, Rect{0, 0, 26, 30});
    EXPECT_LE(Inked(clipped).right, 26);
}

TEST_F(Fonts, RealGlyphsWithHardEdgesWhenAsked) {
    Font font{u"ＭＳ 明朝", 12};
    font.smooth = false;
    Surface first{16, 16, kPaper};
    Surface second{16, 16, kPaper};
    DrawText(first, {}, u"あ", font, kInk);
    DrawText(second, {}, u"い", font, kInk);
    // A font without kana would draw the same missing-glyph box for both, and the surfaces would
    // be equal.
    EXPECT_NE(first, second) << "the two kana look the same: no Japanese glyphs";
    for (const Colour pixel : first.pixels()) ASSERT_TRUE(pixel == kPaper || pixel == kInk);
    // Strokes on paper, not a block of ink.
    const auto inked = std::ranges::count(first.pixels(), kInk);
    // Integer division makes the bounds 12 and 128 of the 256 pixels, both exclusive.
    EXPECT_GT(inked, 16 * 16 / 20);
    EXPECT_LT(inked, 16 * 16 / 2);
}

TEST_F(Fonts, FixedPitchGlyphsStandInTheirColumns) {
    const Font font{u"ＭＳ ゴシック", 12};
    Surface surface{100, 16, kPaper};
    DrawText(surface, {0, 0}, u"   |", font, kInk);
    // Three spaces of 8 pixels put the bar in the cell from 24 to 32. As right is exclusive, 32
    // itself is still allowed.
    EXPECT_GE(Inked(surface).left, 3 * 8);
    EXPECT_LT(Inked(surface).right, 4 * 8 + 1);
}

// A line drawn again is copied from its first drawing only when everything it would be drawn from is
// the same: the pixels under it too, since glyph edges are blended with them.
TEST_F(Fonts, ALineDrawnAgainComesOutAsIfDrawnAnew) {
    Font hard{u"ＭＳ 明朝", 12};
    hard.smooth = false;
    struct Case {
        const char* name;
        Font font;
        TextView text;
    };
    const Case cases[] = {
        {"fixed pitch", Font{u"ＭＳ ゴシック", 12}, u"ＨＰ 1200/3500"},
        {"proportional", Font{u"ＭＳ Ｐ明朝", 9}, u"量産機の攻撃！"},
        {"hard edges", hard, u"あいう"},
    };
    // The background changes from dark to light at x = 40, and text starting at x = 4 runs across
    // that edge, so blended glyph edges differ on its two sides.
    const auto paper = [] {
        Surface surface{120, 40, Rgb(200, 220, 255)};
        surface.Fill({0, 0, 40, 40}, Rgb(30, 30, 30));
        return surface;
    };
    for (const Case& c : cases) {
        Surface expected = paper();
        ForgetDrawnLines();
        DrawText(expected, {4, 10}, c.text, c.font, kInk);
        Surface again = paper();
        // Read after the first drawing and compared as a difference, so reuses counted earlier do
        // not matter.
        const std::int64_t reused = LinesDrawnFromMemory();
        DrawText(again, {4, 10}, c.text, c.font, kInk);
        EXPECT_EQ(LinesDrawnFromMemory(), reused + 1) << c.name;
        EXPECT_EQ(again, expected) << c.name;

        // Once the line is remembered over the plain paper, a pixel under it changed, another colour
        // and another place are each drawn as if for the first time.
        const auto rememberThenDraw = [&](Surface surface, Point at, Colour colour) {
            // The surface parameter is a copy, so the same marked surface can be handed to both
            // lambdas unchanged.
            Surface plain = paper();
            ForgetDrawnLines();
            DrawText(plain, {4, 10}, c.text, c.font, kInk);
            DrawText(surface, at, c.text, c.font, colour);
            return surface;
        };
        const auto alone = [&](Surface surface, Point at, Colour colour) {
            ForgetDrawnLines();
            DrawText(surface, at, c.text, c.font, colour);
            return surface;
        };
        Surface marked = paper();
        // One pixel at (10, 14) lies inside the line box of all three cases; the lowest box, at 9
        // points, spans y 10 to 22.
        marked.Fill({10, 14, 11, 15}, Rgb(255, 0, 0));
        EXPECT_EQ(rememberThenDraw(marked, {4, 10}, kInk), alone(marked, {4, 10}, kInk)) << c.name;
        EXPECT_EQ(rememberThenDraw(paper(), {4, 10}, Rgb(255, 0, 0)), alone(paper(), {4, 10}, Rgb(255, 0, 0)))
            << c.name;
        EXPECT_EQ(rememberThenDraw(paper(), {5, 10}, kInk), alone(paper(), {5, 10}, kInk)) << c.name;
    }
}

}  // namespace
}  // namespace qel
