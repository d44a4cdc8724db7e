// The windows of start-up, as the player sees them. With QEL_PICTURES set, their pictures are kept there.
#include <gtest/gtest.h>

#include "harness/playthrough.h"
#include "harness/printers.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/window.h"
#include "shell/loading_window.h"
#include "shell/title_window.h"

namespace qel {
namespace {

TEST(TitleWindow, ShowsTheVersionCentredOnTheScreen) {
    Playthrough game;
    EXPECT_EQ(GUI::VersionLabel(), u"Ver 2.4.0a");
    GUI::ShowTitleForm();
    Window* title = GUI::TitleForm();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->IsVisible());
    const Size screen = ScreenSize();
    const Point origin = title->ClientOrigin();
    const Size size = title->ClientSize();
    // Both halves are whole-number divisions, so a width of 301 counts as 150. The leeway of 2
    // pixels takes up such rounding.
    EXPECT_NEAR(origin.x + size.width / 2, screen.width / 2, 2);
    EXPECT_NEAR(origin.y + size.height / 2, screen.height / 2, 2);
    // The picture is taken before the unloading, after which TitleForm gives null.
    game.SavePicture(*title, "title");
    GUI::UnloadTitleForm();
    EXPECT_EQ(GUI::TitleForm(), nullptr);
}

TEST(LoadingWindow, FillsItsBarStepByStep) {
    Playthrough game;
    GUI::OpenNowLoadingForm();
    Window* loading = GUI::NowLoadingForm();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Title(), u"Qel");
    // The bar is 244 - 16 = 228 pixels wide, so each of 4 steps adds 57.
    const Rect bar{16, 44, 244, 64};
    const Colour navy = Rgb(0, 0, 128);
    // Measures the fill along one row of the bar, from its left edge to the first pixel that isn't
    // navy or to the bar's end. It takes a new picture at each call, so it sees the latest step.
    const auto filled = [&] {
        const Surface picture = loading->Presented();
        int width = 0;
        while (width < bar.width() && picture.At(bar.left + width, bar.top + 5) == navy) ++width;
        return width;
    };
    // With no steps to divide by, a step forward must still leave the bar empty.
    GUI::SetLoadingProgressSize(0);
    GUI::DisplayLoadingProgress();
    EXPECT_EQ(filled(), 0);

    // Setting the number of steps also starts the count again: the step taken above isn't carried
    // over, or the next one would fill 114 instead of 57.
    GUI::SetLoadingProgressSize(4);
    GUI::DisplayLoadingProgress();
    EXPECT_EQ(filled(), 57);
    GUI::DisplayLoadingProgress();
    EXPECT_EQ(filled(), 114);
    // Letters, not blocks: some ink, and little of the label's box solid black.
    const Font label{u"ＭＳ Ｐゴシック", 9};
    const Rect box = Rect::At({16, 14}, {TextWidth(label, u"Now Loading ..."), LineHeight(label)});
    const Surface shown = loading->Presented();
    int ink = 0;
    int solid = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const Colour pixel = shown.At(x, y);
            // The comparison adds 1 or 0. The corner pixel serves as the background colour, so
            // every shade of the letters counts as ink, while only pure black counts as solid.
            ink += pixel != shown.At(0, 0);
            solid += pixel == Rgb(0, 0, 0);
        }
    }
    EXPECT_GT(ink, 50);
    EXPECT_LT(solid, box.width() * box.height() / 5);
    game.SavePicture(*loading, "loading");

    GUI::CloseNowLoadingForm();
    EXPECT_FALSE(GUI::IsNowLoadingFormOpen());
}

TEST(ErrorWindow, ShowsAnInstallationFault) {
    Playthrough game;
    RemoveFolder(game.folder() / u"Sound");
    // The picture has to be taken before CloseError, while the window is still open.
    EXPECT_EQ(game.Play(u"start.eve", {TakePicture("error"), CloseError()}), ExitStatus::Failure);
    ASSERT_EQ(game.ErrorMessages().size(), 1U);
}

}  // namespace
}  // namespace qel
