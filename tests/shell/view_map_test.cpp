// The map view: where squares land in both layouts, the background with its layers and modes,
// and the redraw with units, their area marks and the area mask.
#include <gtest/gtest.h>

#include <limits>

#include "map/map_grid.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "support/map_view.h"
#include "support/settings.h"
#include "units/units_roster.h"
#include "view_fixture.h"

namespace qel {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kGrey = Rgb(140, 140, 140);

class ViewMap : public ViewTest {};

TEST_F(ViewMap, SquaresAndPixelsConvertInBothLayouts) {
    struct Case {
        bool wide;
        int mapX;
        int column;
        int pixel;
    };
    const Case cases[] = {
        {false, 8, 8, 224},  {false, 8, 1, 0},   {false, 1, 1, 224},
        {true, 11, 11, 304}, {true, 11, 1, -16}, {true, 1, 1, 304},
    };
    for (const Case& c : cases) {
        UseLayout(c.wide);
        GUI::MapX = c.mapX;
        EXPECT_EQ(GUI::MapToPixelX(c.column), c.pixel) << c.wide << " " << c.mapX << " " << c.column;
        EXPECT_EQ(GUI::PixelToMapX(std::max(c.pixel, 0) + 20), c.pixel < 0 ? c.column + 1 : c.column);
    }
    GUI::MapY = 8;
    EXPECT_EQ(GUI::MapToPixelY(8), 224);
    EXPECT_EQ(GUI::PixelToMapY(-5), 1);
    EXPECT_EQ(GUI::PixelToMapY(479), 15);
    // Squares that scripts name far off the map give pixels at the ends of the range.
    EXPECT_EQ(GUI::MapToPixelX(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(GUI::MapToPixelY(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

TEST_F(ViewMap, TheBackgroundShowsChipsAndKeyedLayersAndASmallMapLeavesTheRestBlack) {
    DrawMap({u".~f", u"...", u"m.."});
    Map::MapData(2, 2).layerTerrain = kForest;
    Map::MapData(2, 2).layerPicture = 1;
    Map::MapData(2, 2).layerKind = Map::LayerKind::Normal;
    // The layer chip is see-through where it is white.
    AddPicture(u"Bitmap\\Map\\forest1.bmp", [] {
        Surface chip{32, 32, Rgb(255, 255, 255)};
        chip.Fill({0, 0, 16, 32}, Rgb(10, 20, 30));
        return chip;
    }());
    GUI::SetupBackground();
    const Surface& back = GUI::BackPicture().surface;
    EXPECT_EQ(back.At(5, 5), ChipColour(kPlain));
    EXPECT_EQ(back.At(40, 5), ChipColour(kSea));
    EXPECT_EQ(back.At(32 + 4, 32 + 4), Rgb(10, 20, 30));
    EXPECT_EQ(back.At(32 + 20, 32 + 4), ChipColour(kPlain));
    // The darkened copy is grey where x + y is odd.
    EXPECT_EQ(GUI::MaskedBackPicture().surface.At(1, 0), kGrey);
    EXPECT_EQ(GUI::MaskedBackPicture().surface.At(1, 1), ChipColour(kPlain));

    // The centre went back to 8, 8 and was then kept on the map: square 3, 3 is in the middle.
    EXPECT_EQ(GUI::MapX, 3);
    EXPECT_EQ(At(224 + 5, 224 + 5), ChipColour(kPlain));
    EXPECT_EQ(At(160 + 5, 160 + 5), ChipColour(kPlain));
    EXPECT_EQ(At(160 - 1, 160 + 5), kBlack);
    EXPECT_EQ(At(256 + 5, 224 + 5), kBlack);
    EXPECT_EQ(At(224 + 5, 256 + 5), kBlack);
}

TEST_F(ViewMap, GridLinesAndDrawModes) {
    DrawMap({u"..", u".."});
    Qel::ShowSquareLine = true;
    GUI::SetupBackground(u"夜");
    Qel::ShowSquareLine = false;
    const Surface& back = GUI::BackPicture().surface;
    EXPECT_EQ(back.At(0, 10), Rgb(100, 100, 100));
    EXPECT_EQ(back.At(32, 10), Rgb(100, 100, 100));
    EXPECT_EQ(back.At(10, 31), Rgb(100, 100, 100));
    EXPECT_NE(back.At(10, 10), ChipColour(kPlain));  // darkened at night
    EXPECT_EQ(Map::MapDrawMode, u"夜");
}

TEST_F(ViewMap, TheSameModeKeepsUnitPicturesAndAnotherFilterClearsThem) {
    DrawMap({u"...", u"..."});
    Unit& soldier = Place(u"歩兵", 1, 1);
    GUI::SetupBackground(u"フィルタ", u"非同期", Rgb(0, 0, 255), 0.3);
    soldier.BitmapID = GUI::MakeUnitBitmap(soldier);
    GUI::SetupBackground(u"フィルタ", u"非同期", Rgb(0, 0, 255), 0.3);
    EXPECT_EQ(soldier.BitmapID, 1);
    GUI::SetupBackground(u"フィルタ", u"非同期", Rgb(0, 0, 255), 0.5);
    EXPECT_EQ(soldier.BitmapID, 0);
    // The picture is made again in the new colours, not found among the old ones.
    EXPECT_EQ(GUI::UnitBitmapCount, 0);
}

TEST_F(ViewMap, TheWideViewCentresItsMiddleSquareAndShowsHalfColumnsAtItsEdges) {
    UseLayout(true);
    DrawMap({u"~...................~~~~~", u"........................."});
    GUI::SetupBackground(u"", u"非同期");
    GUI::MapX = 1;
    GUI::MapY = 1;
    GUI::RefreshScreen(true);
    EXPECT_EQ(At(303, 7 * 32 + 5), kBlack);
    EXPECT_EQ(At(304, 7 * 32 + 5), ChipColour(kSea));
    GUI::MapX = 11;
    GUI::RefreshScreen(true);
    EXPECT_EQ(At(0, 7 * 32 + 5), ChipColour(kSea));  // column 1, its right half
    EXPECT_EQ(At(15, 7 * 32 + 5), ChipColour(kSea));
    EXPECT_EQ(At(16, 7 * 32 + 5), ChipColour(kPlain));
    EXPECT_EQ(At(639, 7 * 32 + 5), ChipColour(kSea));  // column 21, its left half
}

TEST_F(ViewMap, UnitsShowTheirRowAndMarkByTheAreaMask) {
    DrawMap({u"....", u"...m", u"...."});
    GUI::SetupBackground(u"", u"非同期");
    Unit& flyer = Place(u"歩兵", 1, 1);
    flyer.Area = Area::Air;
    Unit& tired = Place(u"歩兵", 2, 1);
    tired.UsedAction = 1;
    tired.Area = Area::Underground;
    Unit& diver = Place(u"戦車", 3, 1);
    diver.Area = Area::Underwater;
    Unit& spaceman = Place(u"戦車", 4, 1);
    spaceman.Area = Area::Space;
    Unit& moonwalker = Place(u"戦車", 4, 2);
    moonwalker.Area = Area::Space;
    Place(u"隠密", 1, 3);

    EXPECT_NE(GUI::UnitBitmapFileName(flyer), u"");
    GUI::RedrawScreen(true);
    const int ox = GUI::MapToPixelX(1);
    const int oy = GUI::MapToPixelY(1);
    EXPECT_EQ(At(ox + 10, oy + 28), kBlack);  // air: a line at the bottom
    EXPECT_EQ(At(ox + 30, oy + 28), kBlack);
    EXPECT_NE(At(ox + 31, oy + 28), kBlack);  // 31 pixels long
    EXPECT_EQ(At(ox + 10, oy + 3), Rgb(200, 0, 0));
    EXPECT_EQ(At(ox + 32 + 11, oy + 10), kBlack);  // acted: the odd pixels black
    EXPECT_EQ(At(ox + 32 + 10, oy + 3), kBlack);   // underground: both lines
    EXPECT_EQ(At(ox + 32 + 10, oy + 28), kBlack);
    EXPECT_EQ(At(ox + 64 + 10, oy + 3), kBlack);  // under water: the top line
    EXPECT_NE(At(ox + 64 + 10, oy + 28), kBlack);
    EXPECT_NE(At(ox + 96 + 10, oy + 28), kBlack);  // space off the moon: no mark
    EXPECT_EQ(At(ox + 96 + 10, oy + 32 + 28), kBlack);
    EXPECT_EQ(At(ox + 10, oy + 64 + 10), ChipColour(kPlain));  // a hidden unit shows the ground

    // Inside the area an acted unit is drawn in its normal row; outside in the masked row, dotted.
    Map::ClearMask();
    for (int y = 1; y <= 3; ++y) {
        for (int x = 1; x <= 4; ++x) Map::MaskData(x, y) = Map::kOutOfArea;
    }
    Map::MaskData(2, 1) = Map::kInArea;
    GUI::MaskScreen();
    EXPECT_EQ(At(ox + 32 + 11, oy + 10), Rgb(200, 0, 0));
    EXPECT_EQ(At(ox + 11, oy + 10), kGrey);
    EXPECT_EQ(At(ox + 1, oy + 28), kBlack);
    EXPECT_NE(At(ox + 2, oy + 28), kBlack);
    EXPECT_EQ(At(ox + 1, oy + 64 + 2), kGrey);  // the ground outside is darkened
    GUI::RedrawScreen(true);
    EXPECT_FALSE(GUI::IsScreenMasked);
}

TEST_F(ViewMap, ARedrawClearsWhatEventsDrewAndClearPictureOnlyActsOnASavedView) {
    DrawMap({u"..", u".."});
    GUI::SetupBackground(u"", u"非同期");
    GUI::RefreshScreen(true);
    const Surface before = ViewSurface();
    GUI::ClearPicture();
    EXPECT_EQ(ViewSurface(), before);
    GUI::SaveScreen();
    GUI::MainPicture(0).surface.Fill({0, 0, 10, 10}, Rgb(1, 2, 3));
    GUI::IsPictureDrawn = true;
    GUI::GrowPaintedArea(0, 0, 9, 9);
    GUI::RefreshScreen(true);
    EXPECT_FALSE(GUI::IsPictureDrawn);
    EXPECT_TRUE(GUI::IsPaintedAreaEmpty());
    EXPECT_EQ(ViewSurface(), before);
}

// The map and the view read one set of dimensions: what a new map size sets below the shell is what
// the view's background is made by.
TEST_F(ViewMap, TheMapAndTheViewShareOneSetOfDimensions) {
    Map::SetMapSize(20, 12);
    EXPECT_EQ(GUI::MapPixelWidth, 20 * GUI::kSquarePixels);
    EXPECT_EQ(GUI::MapPixelHeight, 12 * GUI::kSquarePixels);
    EXPECT_EQ(GUI::BackPicture().surface.size(), (Size{640, 384}));
    EXPECT_EQ(GUI::MapX, (GUI::MainWidth + 1) / 2);
}

}  // namespace
}  // namespace qel
