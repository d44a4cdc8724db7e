/*
 * Draws strings through the GUI and counts the pixels of one colour inside an area, which tells
 * where a text landed and on which picture without comparing whole images. The drawing settings
 * are global, so the fixture resets them before and after each test. It also puts the map's view
 * at square (8, 8), the square that the system text is drawn on.
 */
#include <gtest/gtest.h>

#include "map/map_grid.h"
#include "picture_fixture.h"
#include "shell/view_display.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"

namespace qel {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

class DrawText : public PictureTest {
protected:
    DrawText() {
        GUI::ResetStringSettings();
        GUI::MainPicture(0).printPosition = {};
        GUI::HCentering = GUI::VCentering = false;
        GUI::MapX = GUI::MapY = 8;
    }
    ~DrawText() override { GUI::ResetStringSettings(); }

    // Right and bottom edges are left out, and a pixel counts only if it has exactly this colour,
    // so blended edges of letters do not.
    static int Inked(const Surface& surface, Rect area, Colour ink) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) count += surface.At(x, y) == ink ? 1 : 0;
        }
        return count;
    }
};

TEST_F(DrawText, StringsKeepTheirLeftEdgeAndMarkTheWholeView) {
    GUI::DrawString(u"一行目", 40, 100, false);
    // A position of -1000 means to go on from the last string: same left edge, one line down.
    GUI::DrawString(u"二行目", -1000, -1000, false);
    const Canvas& view = GUI::MainPicture(0);
    const int line = LineHeight(view.font);
    EXPECT_EQ(view.printPosition, (Point{40, 100 + 2 * line}));
    EXPECT_GT(Inked(view.surface, {40, 100 + line, 100, 100 + 2 * line}, kWhite), 0);
    EXPECT_EQ(Inked(view.surface, {0, 100, 40, 100 + 2 * line}, kWhite), 0);
    EXPECT_TRUE(GUI::IsPictureDrawn);
    // The mark reaches the view's right edge, far beyond where these short strings end.
    EXPECT_EQ(GUI::PaintedAreaX2, 479);
    GUI::ClearPicture();
    EXPECT_EQ(Inked(view.surface, view.surface.bounds(), kWhite), 0);
}

TEST_F(DrawText, KeptStringsSurviveClearingAndBackgroundOnesGoToTheMap) {
    GUI::KeepStringMode = true;
    GUI::DrawString(u"保持", 10, 10, false);
    // Turned off before clearing, so what survives is the string already drawn and not an effect
    // of the mode.
    GUI::KeepStringMode = false;
    GUI::ClearPicture();
    EXPECT_GT(Inked(GUI::MainPicture(0).surface, {10, 10, 50, 30}, kWhite), 0);

    GUI::PermanentStringMode = true;
    GUI::DrawString(u"背景", 10, 200, false);
    EXPECT_TRUE(Map::IsMapDirty);
    EXPECT_GT(Inked(GUI::BackPicture().surface, {10, 200, 50, 220}, kWhite), 0);
    EXPECT_GT(Inked(GUI::MaskedBackPicture().surface, {10, 200, 50, 220}, kWhite), 0);
    // A background string goes to both map pictures and not straight to the view.
    EXPECT_EQ(Inked(GUI::MainPicture(0).surface, {10, 200, 50, 220}, kWhite), 0);
}

TEST_F(DrawText, SystemTextsStandOnAWhiteBoxUnderTheirSquare) {
    GUI::DrawSysString(8, 8, u"120", true);
    const Rect square = Rect::At({GUI::MapToPixelX(8), GUI::MapToPixelY(8)}, {32, 32});
    EXPECT_GT(Inked(GUI::MainPicture(0).surface, square, kWhite), 0);
    EXPECT_GT(Inked(GUI::MainPicture(0).surface, square, kBlack), 0);
    EXPECT_EQ(GUI::PaintedAreaY2, square.top + 32);
    // Out of view: nothing at all.
    GUI::EmptyPaintedArea();
    // Eight squares right of the view's middle; the area was emptied just before so that a mark
    // would show.
    GUI::DrawSysString(16, 8, u"120", true);
    EXPECT_TRUE(GUI::IsPaintedAreaEmpty());
    // The black ink was for the system text alone; the view's own colour is unchanged.
    EXPECT_EQ(GUI::MainPicture(0).textColour, kWhite);
}

TEST_F(DrawText, ScriptsReadTheViewsFontAndMeasureInIt) {
    GUI::MainPicture(0).textColour = Rgb(0x12, 0x34, 0x56);
    GUI::KeepStringMode = true;
    const Script::DrawingFont font = GUI::TheViewDisplay().Font();
    EXPECT_EQ(font.name, u"ＭＳ Ｐ明朝");
    EXPECT_EQ(font.size, 16);
    EXPECT_TRUE(font.bold);
    // Scripts get red in the highest byte: 0x12, 0x34 and 0x56 read as 0x123456.
    EXPECT_EQ(font.color, 0x123456);
    EXPECT_EQ(font.writing, Script::StringWriting::Keep);
    const Script::TextExtent extent = GUI::TheViewDisplay().MeasureText(u"文字");
    EXPECT_EQ(extent.width, TextWidth(GUI::MainPicture(0).font, u"文字"));
    EXPECT_EQ(extent.height, LineHeight(GUI::MainPicture(0).font));
}

}  // namespace
}  // namespace qel
