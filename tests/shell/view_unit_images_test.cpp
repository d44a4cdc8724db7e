// Unit pictures on the map: the strip and its shared entries, the composed picture, the files a
// unit's picture comes from, and painting, erasing and gliding on the view.
#include <gtest/gtest.h>

#include "harness/answers.h"
#include "map/map_grid.h"
#include "script/variables.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "units/pilot.h"
#include "view_fixture.h"

namespace qel {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kRed = Rgb(200, 0, 0);

class ViewUnitImages : public ViewTest {
protected:
    // Every test starts on a map of plain, four squares wide and three high, with its background
    // already made. Units are placed afterwards, so each test decides when they are drawn.
    ViewUnitImages() {
        DrawMap({u"....", u"....", u"...."});
        GUI::SetupBackground(u"", u"非同期");
    }
    // Reads a pixel relative to the top left corner of one entry's square in the given row, so
    // tests need not know how the strip is laid out.
    static Colour StripAt(int entry, GUI::UnitRow row, int x, int y) {
        const Rect r = GUI::UnitBitmapRect(entry, row);
        return GUI::UnitBitmapStrip().At(r.left + x, r.top + y);
    }
};

TEST_F(ViewUnitImages, UnitsOfOneSideAndPictureShareAnEntryWithThreeRows) {
    Unit& first = Place(u"歩兵", 1, 1, Side::Enemy);
    Unit& second = Place(u"歩兵", 2, 1, Side::Enemy);
    Unit& ally = Place(u"歩兵", 3, 1, Side::Ally);
    Unit& hidden = Place(u"隠密", 4, 1);
    EXPECT_EQ(GUI::MakeUnitBitmap(first), 1);
    EXPECT_EQ(GUI::MakeUnitBitmap(second), 1);
    EXPECT_EQ(GUI::MakeUnitBitmap(ally), 2);
    // A hidden unit gets -1 and takes no entry, which is why the count below is 2 after four
    // calls.
    EXPECT_EQ(GUI::MakeUnitBitmap(hidden), -1);
    EXPECT_EQ(GUI::UnitBitmapCount, 2);

    // The picture's white is see-through onto its side's tile; the top row of the tile is lightest.
    EXPECT_EQ(StripAt(1, GUI::UnitRow::Normal, 10, 10), kRed);
    EXPECT_EQ(StripAt(1, GUI::UnitRow::Normal, 10, 0), Rgb(255, 240, 240));
    EXPECT_EQ(StripAt(2, GUI::UnitRow::Normal, 10, 0), Rgb(240, 255, 240));
    EXPECT_EQ(StripAt(1, GUI::UnitRow::Acted, 10, 10), kRed);
    // The pattern darkens pixels where x + y is odd: 11 + 10 turns black, while 10 + 10 above
    // keeps the picture's red.
    EXPECT_EQ(StripAt(1, GUI::UnitRow::Acted, 11, 10), kBlack);
    EXPECT_EQ(StripAt(1, GUI::UnitRow::Masked, 11, 10), Rgb(140, 140, 140));
}

// Entries are numbered from 1 but their places from 0, so entries 1 to 14 share the first band
// with the unused place 0, and entry 15 is the sixteenth place. A band is 15 × 32 = 480 pixels
// wide and 3 × 32 = 96 high, so two bands make 192.
TEST_F(ViewUnitImages, TheSixteenthEntryStartsASecondBand) {
    for (int i = 0; i < 16; ++i) {
        AddPicture(Concat(u"Bitmap\\Unit\\u", i, u".bmp"), Surface{32, 32, Rgb(i, 0, 0)});
        // From i = 12 the squares repeat, and a later unit takes the grid square of an earlier
        // one. That does no harm, as the picture is made from the unit and not from the grid.
        Unit& unit = Place(u"歩兵", 1 + i % 4, 1 + i / 4 % 3);
        // The condition replaces soldier.bmp with a file of the unit's own. Without it all sixteen
        // would share a single entry.
        unit.AddCondition(u"ユニット画像", -1, kDefaultLevel, Concat(u"画像 u", i, u".bmp"));
        EXPECT_EQ(GUI::MakeUnitBitmap(unit), i + 1);
    }
    EXPECT_EQ(GUI::UnitBitmapStrip().size(), (Size{480, 192}));
    EXPECT_EQ(StripAt(15, GUI::UnitRow::Normal, 5, 5), Rgb(14, 0, 0));
    EXPECT_EQ(GUI::UnitBitmapRect(15, GUI::UnitRow::Normal).top, 96);
}

TEST_F(ViewUnitImages, APictureOfAnotherSizeIsRefusedWithItsMessage) {
    // This replaces the tank picture from the constructor with one that is a single pixel row too
    // tall.
    AddPicture(u"Bitmap\\Unit\\tank.bmp", Surface{32, 33, Rgb(0, 0, 120)});
    Unit& tank = Place(u"戦車", 1, 1);
    Text message;
    // The answer has to be ready before the picture is made, because the error window opens inside
    // that call.
    ScriptedAnswers answers{scripted::CloseErrorWindow(&message)};
    const int entry = GUI::MakeUnitBitmap(tank);
    EXPECT_EQ(message, u"戦車のユニット画像が32x32の大きさになっていません");
    // Nothing is drawn: the entry stays empty.
    EXPECT_EQ(StripAt(entry, GUI::UnitRow::Normal, 10, 10), kBlack);
}

TEST_F(ViewUnitImages, ADummyBoardedOnNoUnitHasNoPicture) {
    Unit& doll = Place(u"人形", 1, 1);
    // The variable that says which unit the doll has boarded is keyed by the ID of its main pilot.
    // While it names a unit that is not there, the file name is empty; once it names the placed
    // tank, the tank's file is used instead of doll.bmp.
    const Text variable = Concat(u"搭乗ユニット[", doll.MainPilot()->ID, u"]");
    Expression::DefineLocalVariable(variable);
    Expression::SetVariableAsString(variable, u"どこにもいない");
    EXPECT_EQ(GUI::UnitBitmapFileName(doll), u"");
    Place(u"戦車", 2, 1);
    Expression::SetVariableAsString(variable, u"戦車");
    EXPECT_EQ(GUI::UnitBitmapFileName(doll), Concat(scenario_.path(), u"\\Bitmap\\Unit\\tank.bmp"));
}

TEST_F(ViewUnitImages, ATerrainUnitNamedLikeAChipFindsItWrittenWithFourDigits) {
    // The definition says plain3.bmp; the lookup splits it into the stem plain and the number 3,
    // which gives plain\plain0003.bmp.
    AddPicture(u"Bitmap\\Map\\plain\\plain0003.bmp", Surface{32, 32, Rgb(90, 60, 30)});
    Unit& rock = Place(u"岩", 1, 1);
    EXPECT_EQ(GUI::UnitBitmapFileName(rock), Concat(scenario_.path(), u"Bitmap\\Map\\plain\\plain0003.bmp"));
    // Its picture is the chip itself, without a tile, in its normal row even when it has not acted.
    rock.BitmapID = GUI::MakeUnitBitmap(rock);
    // With its action spent, an ordinary unit would move to the Acted row; a terrain unit stays in
    // the normal one.
    rock.UsedAction = 1;
    EXPECT_EQ(GUI::UnmaskedRow(rock), GUI::UnitRow::Normal);
    EXPECT_EQ(StripAt(rock.BitmapID, GUI::UnitRow::Normal, 0, 0), Rgb(90, 60, 30));
}

TEST_F(ViewUnitImages, PaintingEitherShowsTheUnitOrPutsItOnTheSavedCopyForLater) {
    Unit& soldier = Place(u"歩兵", 2, 2);
    soldier.BitmapID = GUI::MakeUnitBitmap(soldier);
    // Off the grid, the soldier is not drawn by the refresh, so red pixels found later can come
    // only from PaintUnitBitmap.
    Map::UnitGrid(2, 2) = nullptr;
    GUI::RefreshScreen(true);
    const int px = GUI::MapToPixelX(2);
    const int py = GUI::MapToPixelY(2);
    GUI::SaveScreen();
    // Emptied first, so that the bounds checked below come from this one paint.
    GUI::EmptyPaintedArea();
    GUI::PaintUnitBitmap(soldier, u"リフレッシュ無し");
    EXPECT_EQ(At(px + 10, py + 10), ChipColour(kPlain));
    EXPECT_EQ(GUI::MainPicture(1).surface.At(px + 10, py + 10), kRed);
    EXPECT_EQ(GUI::PaintedAreaX1, px);
    EXPECT_EQ(GUI::PaintedAreaX2, px + 32);
    // Copies the painted area from the saved copy to the view, which is when the soldier appears.
    GUI::ClearPicture();
    EXPECT_EQ(At(px + 10, py + 10), kRed);

    GUI::EraseUnitBitmap(2, 2, true);
    EXPECT_EQ(At(px + 10, py + 10), ChipColour(kPlain));
    EXPECT_FALSE(GUI::IsScreenSaved);
}

TEST_F(ViewUnitImages, AGlideGoesAlongTheLongerAxisFirstAndEndsOnItsSquare) {
    Unit& soldier = Place(u"歩兵", 1, 1);
    soldier.BitmapID = GUI::MakeUnitBitmap(soldier);
    // Draws the soldier on its starting square, so plain ground there afterwards shows that the
    // glide erased it.
    GUI::RefreshScreen(true);
    GUI::MoveUnitBitmap2(soldier, 1, 1, 3, 2, 0, 2);
    // The square it left shows the ground; the picture stands on (3, 2), and (3, 1) was never touched.
    EXPECT_EQ(At(GUI::MapToPixelX(1) + 10, GUI::MapToPixelY(1) + 10), ChipColour(kPlain));
    EXPECT_EQ(At(GUI::MapToPixelX(3) + 10, GUI::MapToPixelY(2) + 10), kRed);
    // This reads the view after the glide has ended, so it shows that no picture was left on the
    // corner square.
    EXPECT_EQ(At(GUI::MapToPixelX(3) + 10, GUI::MapToPixelY(1) + 10), ChipColour(kPlain));
    EXPECT_FALSE(GUI::IsScreenSaved);
}

TEST_F(ViewUnitImages, AGlideAlongARouteWithNowhereToGoLeavesTheViewAndGivesUpItsCopy) {
    Unit& soldier = Place(u"歩兵", 2, 2);
    soldier.BitmapID = GUI::MakeUnitBitmap(soldier);
    GUI::RefreshScreen(true);
    // No route was prepared for the soldier, so there is no step to draw and its picture must stay
    // where it was.
    GUI::MoveUnitBitmap(soldier, 20, 2);
    EXPECT_EQ(At(GUI::MapToPixelX(2) + 10, GUI::MapToPixelY(2) + 10), kRed);
    EXPECT_FALSE(GUI::IsScreenSaved);
}

}  // namespace
}  // namespace qel
