/*
 * Checks what the grid answers about single squares: which terrain counts, its costs and recovery,
 * the bounds of its tables, and the state left by resizing, start-up and clearing. The terrain
 * table is loaded before each test, but each test sets its own map size. Grid, view size and file
 * name are globals that outlive a test, so a changed view size has to be put back.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "map_fixture.h"
#include "support/map_view.h"

namespace qel {
namespace {

using namespace map_tests;

class Grid : public testing::Test {
protected:
    void SetUp() override { LoadTestTerrain(); }
};

TEST_F(Grid, ALayerAnswersForTheSquareUnlessItIsOnlyAPicture) {
    OpenMap(4, 1);
    struct Case {
        Map::LayerKind kind;
        int expected;
    };
    const Case cases[] = {{Map::LayerKind::None, kPlain},
                          {Map::LayerKind::Normal, kForest},
                          {Map::LayerKind::InformationOnly, kForest},
                          {Map::LayerKind::PictureOnly, kPlain}};
    int x = 1;
    for (const Case& c : cases) {
        // Each square is plain with a forest layer, so the kind alone decides which of the two
        // terrains answers.
        Map::MapData(x, 1) = {kPlain, 0, kForest, 0, c.kind};
        EXPECT_EQ(Map::EffectiveTerrain(x, 1), c.expected) << x;
        EXPECT_EQ(Map::TerrainName(x, 1), c.expected == kForest ? u"森林" : u"平地");
        ++x;
    }
    // The forest's table entry says 2 and the query gives 4: move costs are counted in halves.
    EXPECT_EQ(Map::TerrainMoveCost(2, 1), 4);
    EXPECT_EQ(Map::TerrainHitMod(2, 1), 15);
    EXPECT_EQ(Map::TerrainDamageMod(3, 1), 10);
}

TEST_F(Grid, RecoveryIsTenTimesTheLevelRoundedHalfToEven) {
    DrawMap({u"B."});
    // Ten times 2.25 is 22.5, a tie, which goes to the even 22.
    EXPECT_EQ(Map::TerrainHPRecovery(1, 1), 22);  // level 2.25
    EXPECT_EQ(Map::TerrainENRecovery(1, 1), 10);  // written without a level
    EXPECT_EQ(Map::TerrainHPRecovery(2, 1), 0);
    EXPECT_TRUE(Map::TerrainHasCollision(1, 1));
    EXPECT_FALSE(Map::TerrainHasMoveStop(1, 1));
    EXPECT_EQ(Map::TerrainClass(1, 1), u"陸");
}

TEST_F(Grid, SquaresOffTheMapHoldNoUnitAndIndexNothing) {
    OpenMap(3, 2);
    EXPECT_EQ(Map::UnitAtPoint(0, 1), nullptr);
    EXPECT_EQ(Map::UnitAtPoint(4, 1), nullptr);
    EXPECT_EQ(Map::UnitAtPoint(1, 3), nullptr);
    EXPECT_THROW(Map::TerrainClass(4, 1), RangeError);
    // Reading a unit off the map gives null, but indexing the square tables there throws.
    EXPECT_THROW(Map::MaskData(1, 0) = 0, RangeError);
    // The search tables have a border of one square all round.
    EXPECT_EQ(Map::TotalMoveCost(4, 3), Map::kUnreachable);
    // On a map three wide, column 4 is the border and column 5 lies beyond it.
    EXPECT_THROW(Map::TotalMoveCost(5, 1), RangeError);
}

TEST_F(Grid, ANewSizeEmptiesEverythingAndCentresTheView) {
    GUI::MainWidth = 20;
    GUI::MainHeight = 15;
    // At 32 pixels a square, 30 by 25 squares make 960 by 800. The view's centre is half its own
    // size, 10 and 7.5 taken to 8.
    Map::SetMapSize(30, 25);
    EXPECT_EQ(GUI::MapPixelWidth, 960);
    EXPECT_EQ(GUI::MapPixelHeight, 800);
    EXPECT_EQ(GUI::MapX, 10);
    EXPECT_EQ(GUI::MapY, 8);
    EXPECT_EQ(Map::MapData(30, 25), (Map::SquareData{0, 0, Map::kNoLayer, Map::kNoLayer, Map::LayerKind::None}));
    EXPECT_EQ(Map::MaskData(30, 25), Map::kOutOfArea);
    EXPECT_THROW(Map::SetMapSize(0, 5), RangeError);
    // The start-up test expects a map 15 wide, taken from this global.
    GUI::MainWidth = 15;
}

TEST_F(Grid, StartUpGivesTheViewSizeAndLeavingGivesOneSquare) {
    Map::InitMap();
    EXPECT_EQ(Map::MapWidth, 15);
    // Start-up squares differ from those of a new size: their layer values are 0 and their kind is
    // still unset.
    EXPECT_EQ(Map::MapData(15, 15), (Map::SquareData{0, 0, 0, 0, Map::LayerKind::Unset}));
    EXPECT_EQ(Map::EffectiveTerrain(1, 1), 0);

    Map::MapFileName = u"\\game\\stage.map";
    Map::MapDrawMode = u"夜";
    Map::IsMapOnlyFilter = true;
    Map::ClearMap();
    EXPECT_TRUE(Map::MapFileName.empty());
    EXPECT_EQ(Map::MapWidth, 1);
    EXPECT_EQ(Map::MapHeight, 1);
    EXPECT_TRUE(Map::MapDrawMode.empty());
    EXPECT_FALSE(Map::IsMapOnlyFilter);
    EXPECT_FALSE(Map::IsOnMap(2, 1));
}

}  // namespace
}  // namespace qel
