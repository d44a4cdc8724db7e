// A unit arriving on the map: its frames on its square, one after another.
#include <gtest/gtest.h>

#include "app/world_view.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "platform/images.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "support/folders.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {
namespace {

constexpr Colour kSeeThrough = Rgb(255, 255, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

TEST(Arrival, EachFrameShowsAloneOverTheView) {
    StartOffscreen();
    const TempFolder program;
    Qel::AppPath = program.path();
    Qel::ScenarioPath = program / u"scenario\\";
    Qel::ExtDataPath.clear();
    Qel::ExtDataPath2.clear();
    // The first frame marks one pixel, the last another; the rest of each is see-through.
    for (int n = 1; n <= 4; ++n) {
        Surface frame{32, 32, kSeeThrough};
        if (n == 1) frame.Set(1, 1, kRed);
        if (n == 4) frame.Set(2, 2, kBlue);
        program.WriteBytes(Concat(u"Bitmap\\Event\\AUnitOn0", n, u".bmp"), EncodePng(frame));
    }
    App::InstallWorldView();
    GUI::CreateMainForm();
    GUI::ShowMainForm();
    GUI::IsScreenSaved = false;
    GUI::IsPictureDrawn = false;
    GUI::EmptyPaintedArea();
    Unit unit;
    unit.X = GUI::MapX;
    unit.Y = GUI::MapY;

    View().AppearanceAnimation(unit, u"Bitmap\\Event\\AUnitOn0");

    const Surface shown = GUI::MainForm()->Presented();
    const Point square{GUI::MainViewArea().left + GUI::MapToPixelX(unit.X),
                       GUI::MainViewArea().top + GUI::MapToPixelY(unit.Y)};
    EXPECT_EQ(shown.At(square.x + 2, square.y + 2), kBlue);
    EXPECT_NE(shown.At(square.x + 1, square.y + 1), kRed);  // the first frame went with its turn
    EXPECT_FALSE(GUI::IsPictureDrawn);
    GUI::UnloadMainForm();
}

}  // namespace
}  // namespace qel
