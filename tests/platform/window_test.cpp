#include "platform/window.h"

#include <gtest/gtest.h>

#include <vector>

#include "harness/answers.h"
#include "platform/fonts.h"
#include "platform/images.h"

namespace qel {
namespace {

using Windows = OffscreenTest;

TEST_F(Windows, PresentCopiesOnlyWhatChanged) {
    Window window{WindowStyle::Main, u"画面", {40, 30}};
    window.SetBackground(Rgb(1, 2, 3));
    Surface picture{20, 10, Rgb(200, 0, 0)};
    window.Present(picture, {5, 5});
    EXPECT_EQ(window.Presented().At(5, 5), Rgb(200, 0, 0));
    EXPECT_EQ(window.Presented().At(4, 5), Rgb(1, 2, 3));

    // A change outside the named rectangle stays unshown until it is presented.
    picture.Set(0, 0, Rgb(0, 99, 0));
    picture.Set(19, 9, Rgb(0, 0, 99));
    window.Present(picture, {5, 5}, Rect{10, 5, 20, 10});
    EXPECT_EQ(window.Presented().At(24, 14), Rgb(0, 0, 99));
    EXPECT_EQ(window.Presented().At(5, 5), Rgb(200, 0, 0));
    window.Present(picture, {5, 5});
    EXPECT_EQ(window.Presented().At(5, 5), Rgb(0, 99, 0));

    // A surface that reaches past the client area is cut at its edge.
    window.Present(Surface{100, 100, Rgb(7, 7, 7)}, {-10, -10});
    EXPECT_EQ(window.Presented().At(39, 29), Rgb(7, 7, 7));
}

// Changes scattered over rows and columns, each row widening the area found on the rows above it
// to the left, to the right or not at all, all show, wherever the surface stands.
TEST_F(Windows, PresentShowsEveryChangedPixel) {
    const std::vector<Point> changes[] = {
        {{7, 3}},
        {{10, 1}, {2, 4}, {17, 6}, {11, 8}},
        {{0, 0}, {19, 9}},
        {{19, 0}, {0, 9}, {5, 5}},
        {{6, 2}, {6, 3}, {18, 3}, {1, 7}},
    };
    for (const Point at : {Point{5, 5}, Point{-3, -2}, Point{25, 22}}) {
        for (const auto& pixels : changes) {
            Window window{WindowStyle::Main, u"画面", {40, 30}};
            Surface picture{20, 10, Rgb(200, 0, 0)};
            window.Present(picture, at);
            for (const Point p : pixels) picture.Set(p.x, p.y, Rgb(p.x, p.y, 99));
            window.Present(picture, at);
            const Surface shown = window.Presented();
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    if (!shown.bounds().Contains({at.x + x, at.y + y})) continue;
                    ASSERT_EQ(shown.At(at.x + x, at.y + y), picture.At(x, y)) << x << "," << y << " at " << at.x;
                }
            }
        }
    }
}

TEST_F(Windows, APictureShowsWhatWasPresented) {
    Window window{WindowStyle::FixedDialog, u"写真", {32, 16}};
    Surface picture{32, 16, Rgb(10, 20, 30)};
    picture.Fill({0, 0, 16, 16}, Rgb(250, 240, 230));
    window.Present(picture);
    window.Show();
    DoEvents();
    const std::optional<Surface> shot = DecodeImage(window.Picture());
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(*shot, picture);
}

// A window looks for changes only where a surface was written or covered since it showed it last:
// every way of writing, another surface laid over it, a second window, a new background and an
// assignment must each still show.
TEST_F(Windows, PresentSeesEveryWayOfChangingWhatItShowedBefore) {
    using Change = void (*)(Surface & picture, Window & window, Window & other);
    const Change changes[] = {
        [](Surface& p, Window&, Window&) { p.Set(3, 4, Rgb(1, 1, 1)); },
        [](Surface& p, Window&, Window&) {
            p.Fill({2, 2, 6, 5}, Rgb(2, 2, 2));
        },
        [](Surface& p, Window&, Window&) { p.Fill(Rgb(3, 3, 3)); },
        [](Surface& p, Window&, Window&) {
            p.Copy(Surface{4, 4, Rgb(4, 4, 4)}, {11, 3});
        },
        [](Surface& p, Window&, Window&) { p.Row(7)[15] = Rgb(5, 5, 5); },
        [](Surface& p, Window&, Window&) { p.pixels()[21] = Rgb(6, 6, 6); },
        [](Surface& p, Window&, Window&) {
            p = Surface{20, 10, Rgb(7, 7, 7)};
        },
        [](Surface& p, Window&, Window&) {
            DrawText(p, {1, 1}, u"字", Font{u"ＭＳ ゴシック", 8}, Rgb(8, 8, 8));
        },
        // Covered by another surface, then shown again unchanged.
        [](Surface&, Window& w, Window&) {
            w.Present(Surface{8, 8, Rgb(9, 9, 9)}, {8, 8});
        },
        [](Surface&, Window& w, Window&) {
            w.Present(Surface{8, 8, Rgb(9, 9, 9)}, {0, 0}, Rect{0, 0, 8, 8});
        },
        [](Surface&, Window& w, Window&) { w.SetBackground(Rgb(10, 10, 10)); },
        [](Surface&, Window& w, Window&) {
            w.SetClientSize({30, 20});
        },
        // Shown in another window in between, then changed.
        [](Surface& p, Window&, Window& o) {
            o.Present(p, {5, 5});
            p.Set(0, 0, Rgb(11, 11, 11));
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        Window window{WindowStyle::Main, u"画面", {40, 30}};
        Window other{WindowStyle::Main, u"別", {40, 30}};
        Surface picture{20, 10, Rgb(200, 0, 0)};
        picture.Fill({0, 0, 10, 10}, Rgb(0, 200, 0));
        window.Present(picture, {5, 5});
        window.Present(picture, {5, 5});
        changes[i](picture, window, other);
        window.Present(picture, {5, 5});
        const Surface shown = window.Presented();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (!shown.bounds().Contains({5 + x, 5 + y})) continue;
                ASSERT_EQ(shown.At(5 + x, 5 + y), picture.At(x, y)) << "change " << i << " at " << x << "," << y;
            }
        }
    }
}

// What the toolkit paints matches what was presented, also after presents of parts of it.
TEST_F(Windows, ThePaintedWindowFollowsPartialPresents) {
    Window window{WindowStyle::FixedDialog, u"写真", {32, 16}};
    window.Show();
    Surface picture{32, 16, Rgb(10, 20, 30)};
    window.Present(picture);
    DoEvents();
    picture.Fill({3, 2, 9, 7}, Rgb(250, 240, 230));
    picture.Set(31, 15, Rgb(1, 128, 255));
    window.Present(picture);
    DoEvents();
    const std::optional<Surface> shot = DecodeImage(window.Picture());
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(*shot, picture);
}

TEST_F(Windows, PlacementTopmostAndFullScreen) {
    Window window{WindowStyle::Main, u"主画面", {320, 200}};
    window.MoveTo({30, 40});
    EXPECT_EQ(window.Position(), (Point{30, 40}));
    window.SetTopmost(true);
    EXPECT_TRUE(window.IsTopmost());
    window.Show();
    window.SetTopmost(false);
    EXPECT_FALSE(window.IsTopmost());
    EXPECT_TRUE(window.IsVisible());

    window.SetFullScreen(true);
    DoEvents();
    EXPECT_TRUE(window.IsFullScreen());
    EXPECT_EQ(window.ClientSize(), ScreenSize());
    EXPECT_EQ(window.Presented().size(), ScreenSize());
    window.SetFullScreen(false);
    DoEvents();
    EXPECT_FALSE(window.IsFullScreen());
}

TEST_F(Windows, CentredOnTheScreen) {
    Window window{WindowStyle::Borderless, u"", {100, 60}};
    window.CentreOnScreen();
    const Size screen = ScreenSize();
    EXPECT_EQ(window.Position(), (Point{screen.width / 2 - 50, screen.height / 2 - 30}));
}

}  // namespace
}  // namespace qel
