// The map command 全体マップ: the whole map reduced into the view with its units and their area
// marks, and the count of both sides while it is shown.
#include "player/global_map.h"
#include "data/terrain.h"
#include "lists_fixture.h"
#include "map/map_grid.h"
#include "shell/unit_images.h"

namespace qel {
namespace {

using namespace list_steps;

// Checks the whole-map command in stages: the size arithmetic and the unit count alone, then the
// full-size picture pixel by pixel, then the command run from the map menu. The fixture paints the
// map and the unit strip in flat colours, so one sampled pixel tells grass, a fresh unit, an acted
// unit or a black area line apart. The last test copies the window while the message still waits,
// because the normal view is back once it has been read.
constexpr Colour kGrass = Rgb(0, 160, 0);
constexpr Colour kFresh = Rgb(255, 0, 0);
constexpr Colour kActed = Rgb(0, 0, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

class GlobalMapTest : public ListsWorld {
protected:
    GlobalMapTest() {
        // The map picture holds 32 pixels for each square, so a map of 10 × 10 squares gives 320 ×
        // 320.
        GUI::BackPicture().surface = Surface{Map::MapWidth * 32, Map::MapHeight * 32, kGrass};
        // One picture: red as it stands, blue once it has acted.
        Surface& strip = GUI::UnitBitmapStrip();
        strip = Surface{64, 96};
        strip.Fill(GUI::UnitBitmapRect(1, GUI::UnitRow::Normal), kFresh);
        strip.Fill(GUI::UnitBitmapRect(1, GUI::UnitRow::Acted), kActed);
    }
    // The BitmapID must be 1 to match the cells filled in the strip; a test that wants no picture
    // sets it back to 0.
    static Unit& Drawn(TextView pilot, Side side, int x, int y, Area area = Area::Ground) {
        Unit& unit = Place(pilot, side, x, y);
        unit.Area = area;
        unit.BitmapID = 1;
        return unit;
    }
};

TEST_F(GlobalMapTest, TheLongerSideBecomesThreeHundredPixels) {
    struct Case {
        int width, height;
        Size reduced;
    };
    // The shorter side keeps the ratio and loses its fraction: 300 × 3 / 7 is 128.57 and gives
    // 128, while 300 × 1 / 500 is 0.6 and gives a width of 0.
    for (const Case& c : {Case{10, 10, {300, 300}}, Case{40, 20, {300, 150}}, Case{20, 30, {200, 300}},
                          Case{7, 3, {300, 128}}, Case{1, 500, {0, 300}}}) {
        EXPECT_EQ(Commands::ReducedMapSize(c.width, c.height), c.reduced) << c.width << " x " << c.height;
    }
}

TEST_F(GlobalMapTest, CarriedUnitsCountAndNeutralsCountAsEnemies) {
    Place(u"アキ", Side::Ally, 1, 1);
    Place(u"ハル", Side::Npc, 2, 1).Status = UnitStatus::Stored;
    Place(u"ナツ", Side::Neutral, 3, 1);
    PlaceUnit(u"試作機", u"ナギ", Side::Enemy, 4, 1).Status = UnitStatus::Waiting;
    // The allies are アキ on the map and ハル, an Npc stored aboard. The one enemy is the neutral ナツ:
    // ナギ is still waiting, and would make it 2 if counted.
    const Commands::UnitCount count = Commands::CountUnitsInPlay();
    EXPECT_EQ(count.allies, 2);
    EXPECT_EQ(count.enemies, 1);
}

TEST_F(GlobalMapTest, UnitsAreDrawnDarkerOnceActedWithTheLinesOfTheirArea) {
    Drawn(u"アキ", Side::Ally, 1, 1);
    Drawn(u"ハル", Side::Ally, 2, 1, Area::Air).UsedAction = 1;
    Drawn(u"ナツ", Side::Ally, 3, 1, Area::Underground);
    Unit& hidden = Drawn(u"ナギ", Side::Ally, 4, 1, Area::Underwater);
    hidden.BitmapID = 0;
    const Surface picture = Commands::WholeMapPicture();
    ASSERT_EQ(picture.size(), (Size{320, 320}));
    // Square x starts at pixel 32 × (x − 1), so 32 + 16 is the middle of the second square and 64
    // + 31 the last column of the third.
    EXPECT_EQ(picture.At(16, 16), kFresh);
    EXPECT_EQ(picture.At(16, 28), kFresh) << "no line on the ground";
    EXPECT_EQ(picture.At(32 + 16, 16), kActed);
    EXPECT_EQ(picture.At(32 + 16, 28), kBlack) << "in the air";
    EXPECT_EQ(picture.At(32 + 16, 3), kActed);
    EXPECT_EQ(picture.At(64 + 31, 3), kBlack) << "under the ground, both";
    EXPECT_EQ(picture.At(64 + 31, 28), kBlack);
    EXPECT_EQ(picture.At(96 + 16, 3), kGrass) << "a unit without a picture is not drawn";
}

TEST_F(GlobalMapTest, InSpaceOnlyTheMoonsSurfaceIsMarked) {
    IgnoreWarnings warnings;
    Qel::TerrainList().LoadText(u"terrain.txt", u"0\n平地, plain\n陸, 1, 0, 0\n\n9\n月面, moon\n月面, 1, 0, 0\n",
                                warnings);
    // Both units have the same area, so the terrain below them is what decides: the first gets the
    // line, the second does not.
    Map::MapData(1, 1).terrain = 9;
    Drawn(u"アキ", Side::Ally, 1, 1, Area::Space);
    Drawn(u"ハル", Side::Ally, 2, 1, Area::Space);
    const Surface picture = Commands::WholeMapPicture();
    EXPECT_EQ(picture.At(16, 28), kBlack);
    EXPECT_EQ(picture.At(32 + 16, 28), kFresh);
}

// From the map menu: the reduced map on grey while the count is read, then the normal view.
TEST_F(GlobalMapTest, TheReducedMapStaysWhileTheCountIsShown) {
    Map::SetMapSize(20, 10);
    // The fixture made its picture for the earlier map size, so it is replaced to fit 20 × 10
    // squares.
    GUI::BackPicture().surface = Surface{640, 320, kGrass};
    Drawn(u"アキ", Side::Ally, 20, 10);
    Place(u"ハル", Side::Enemy, 5, 5);
    Surface shown;
    ScriptedAnswers answers{ChooseMenuItem(u"全体マップ"), [&shown](const Question& question) {
                                shown = GUI::MainForm()->Presented();
                                SavePicture(*GUI::MainForm(), "global_map");
                                ReadMessage()(question);
                            }};
    GUI::MouseX = GUI::MouseY = 1;
    Commands::ProceedCommand(true);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(SystemMessages(), (std::vector<Text>{u"味方ユニット： 1;敵ユニット  ： 1"}));

    // 300 × 150 in the middle of the 480 × 480 view: from (90, 165) to (389, 314).
    const Rect view = GUI::MainViewArea();
    const auto at = [&](int x, int y) { return shown.At(view.left + x, view.top + y); };
    EXPECT_EQ(at(89, 200), Rgb(192, 192, 192));
    EXPECT_EQ(at(90, 200), kGrass);
    // A square shrinks from 32 to 15 pixels (300 / 20), so the unit at (20, 10) covers 375 to 389
    // across and 300 to 314 down.
    EXPECT_EQ(at(389, 314), kFresh) << "the unit in the bottom right corner";
    EXPECT_EQ(at(390, 314), Rgb(192, 192, 192));
    EXPECT_EQ(at(200, 164), Rgb(192, 192, 192));
    EXPECT_EQ(GUI::MainPicture(0).background, Rgb(255, 255, 255));
    EXPECT_FALSE(Script::Screen().IsGUILocked());
    EXPECT_FALSE(GUI::IsMessageFormVisible());
}

}  // namespace
}  // namespace qel
