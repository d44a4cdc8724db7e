/*
 * Brings the global settings, surfaces and drawing flags that picture drawing relies on into one
 * known state before each test, and makes the picture files and plain pictures that the tests
 * draw.
 */
#include "picture_fixture.h"

#include "harness/answers.h"
#include "map/map_grid.h"
#include "shell/draw_picture.h"
#include "shell/graphics.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"
#include "support/folders.h"
#include "support/settings.h"

namespace qel {

PictureTest::PictureTest() {
    StartOffscreen();
    Qel::ScenarioPath = scenario_.path();
    Qel::AppPath = program_.path();
    // These two folders are not created here; the paths are not left empty because an empty one
    // would search the working folder.
    Qel::ExtDataPath = program_ / u"none1\\";
    Qel::ExtDataPath2 = program_ / u"none2\\";
    Qel::ImageBufferNum = 64;
    Qel::MaxImageBufferSize = 8 << 20;
    Qel::KeepStretchedImage = false;
    GUI::ResetPictureDrawing();
    GUI::MainWidth = 15;
    GUI::MainPixelWidth = 480;
    // Follows the two widths it sizes the surfaces by, and comes before the fills, which need
    // surfaces of the final size.
    GUI::SizeViewPictures();
    for (int i : {0, 1}) GUI::MainPicture(i).surface.Fill(Rgb(0, 0, 0));
    GUI::IsScreenSaved = false;
    GUI::IsPictureDrawn = false;
    GUI::EmptyPaintedArea();
    Map::MapDrawMode.clear();
    Map::IsMapDirty = false;
    GUI::BackPicture().surface.Fill(Rgb(0, 0, 0));
    GUI::FacePicture().surface.Fill(Rgb(255, 255, 255));
}

PictureTest::~PictureTest() {
    GUI::ResetPictureDrawing();
    GUI::TransparentColor = Rgb(255, 255, 255);
}

void PictureTest::AddPicture(TextView relativePath, const Surface& picture) const {
    scenario_.WriteBytes(relativePath, EncodePng(picture));
}

Surface Plain(int width, int height, Colour colour) {
    Surface picture{width, height, colour};
    picture.Set(0, 0, Rgb(255, 255, 255));
    return picture;
}

}  // namespace qel
