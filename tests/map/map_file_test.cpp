/*
 * Checks reading a map's text into the grid, and loading by path, with the blank map that stands
 * in when there is no file. The text is a run of values: an optional header with the size, a
 * terrain and picture pair per square, then an optional layer section. Squares fill a column from
 * top to bottom before the next begins. Damaged text throws before the grid changes, and an
 * undefined terrain throws an error that carries its number.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "map/map_file.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "map_fixture.h"
#include "support/game_state.h"
#include "support/map_view.h"

namespace qel {
namespace {

using namespace map_tests;

class MapFile : public testing::Test {
protected:
    void SetUp() override { LoadTestTerrain(); }
};

// Repeats one square's line, to fill up a map whose other squares do not matter.
Text Pairs(int count, TextView pair) {
    Text text;
    for (int i = 0; i < count; ++i) text += Concat(pair, u"\r\n");
    return text;
}

TEST_F(MapFile, WithoutAHeaderTheMapIsTwentySquaresEachWay) {
    // Two lines and 398 more make the 400 squares of a 20 by 20 map. The second line lands on
    // (1,2), not (2,1).
    Text text = u"1,7\r\n2,8\r\n" + Pairs(398, u"0,0");
    Map::ReadMapText(text);
    EXPECT_EQ(Map::MapWidth, 20);
    EXPECT_EQ(Map::MapHeight, 20);
    EXPECT_EQ(Map::MapData(1, 1).terrain, 1);
    EXPECT_EQ(Map::MapData(1, 1).picture, 7);
    EXPECT_EQ(Map::MapData(1, 2).terrain, 2);
    EXPECT_EQ(Map::MapData(1, 2).layerKind, Map::LayerKind::None);
}

TEST_F(MapFile, SquaresComeColumnByColumnAndALayerMayFollow) {
    // After the size 3,2 come six pairs, so the second is (1,2) and the sixth (3,2). The layer
    // pairs keep that order, and 10000 means the square has no layer. A pair names no kind, so a
    // square with a layer gets the normal one.
    Map::ReadMapText(
        u"\"MapData\",\"any\"\r\n3,2\r\n1,11\r\n2,12\r\n3,13\r\n4,14\r\n5,15\r\n6,16\r\n"
        u"\"Layer\"\r\n10000,10000\r\n1,5\r\n10000,10000\r\n10000,10000\r\n10000,10000\r\n9,0\r\n");
    EXPECT_EQ(Map::MapWidth, 3);
    EXPECT_EQ(Map::MapHeight, 2);
    EXPECT_EQ(Map::MapData(1, 2).terrain, 2);
    EXPECT_EQ(Map::MapData(2, 1).terrain, 3);
    EXPECT_EQ(Map::MapData(3, 2).picture, 16);
    EXPECT_EQ(Map::MapData(1, 1).layerKind, Map::LayerKind::None);
    EXPECT_EQ(Map::MapData(1, 2), (Map::SquareData{2, 12, 1, 5, Map::LayerKind::Normal}));
    EXPECT_EQ(Map::EffectiveTerrain(3, 2), 9);
}

TEST_F(MapFile, WhatFollowsTheSquaresIsIgnoredUnlessItIsALayer) {
    // The size may stand on the header's own line, because values are taken in turn and line ends
    // only separate them.
    Map::ReadMapText(u"MapData,0,1,1\r\n4,0\r\nextra,1,2\r\n");
    EXPECT_EQ(Map::MapData(1, 1).terrain, 4);
    Map::ReadMapText(u"MapData,0,1,1\r\n4,0\r\n\r\n\r\n  ");
    EXPECT_EQ(Map::MapData(1, 1).terrain, 4);
}

TEST_F(MapFile, DamagedFilesAreRefusedAndLeaveTheGridAlone) {
    const TextView damaged[] = {
        u"",                                   // no value at all
        u"MapData,0,2,1\r\n0,0\r\n",           // ends early
        u"MapData,0,2,1\r\n0,x\r\n0,0\r\n",    // not a number
        u"MapData,0,0,5\r\n",                  // no squares
        u"MapData,0,-3,2\r\n0,0\r\n",          // negative
        u"MapData,0,30000,30000\r\n0,0\r\n",   // far more squares than the file holds
        u"MapData,0,1,1\r\n0,0\r\nLayer\r\n",  // layer cut short
    };
    for (const TextView text : damaged) {
        // Each case starts from a new 2 by 2 grid, so none depends on what the one before left.
        OpenMap(2, 2);
        EXPECT_THROW(Map::ReadMapText(text), RecordError) << ToUtf8(text);
        EXPECT_EQ(Map::MapWidth, 2);
    }
}

TEST_F(MapFile, AnUndefinedTerrainIsNamed) {
    struct Case {
        TextView text;
        int id;
    };
    // Number 77 is simply not in the test table. In the second case the square's own terrain 0 is
    // defined, so the 2000 reported must come from the layer.
    const Case cases[] = {{u"MapData,0,1,1\r\n77,0\r\n", 77},
                          {u"MapData,0,1,1\r\n0,0\r\nLayer\r\n2000,0\r\n", 2000},
                          {u"MapData,0,1,1\r\n-1,0\r\n", -1}};
    for (const Case& c : cases) {
        try {
            Map::ReadMapText(c.text);
            // Reached only if the read did not throw.
            ADD_FAILURE() << ToUtf8(c.text);
        } catch (const Map::UndefinedTerrainError& error) {
            EXPECT_EQ(error.id(), c.id);
        }
    }
}

TEST_F(MapFile, NoFileGivesTheBlankMapTallerForListScreens) {
    TempFolder folder;
    GUI::MainWidth = 20;
    Map::MapFileName = u"old";
    Qel::ScenarioFileName = folder / u"stage.eve";
    // A missing file is no error: the remembered name is cleared and the map takes the view's
    // width.
    Map::LoadMapData(folder / u"missing.map");
    EXPECT_TRUE(Map::MapFileName.empty());
    EXPECT_EQ(Map::MapWidth, 20);
    EXPECT_EQ(Map::MapHeight, 15);
    // Blank squares hold terrain 2000, which the test table does not define; the check for
    // undefined terrain applies to files that are read.
    EXPECT_EQ(Map::MapData(20, 15), (Map::SquareData{2000, 0, Map::kNoLayer, Map::kNoLayer, Map::LayerKind::None}));

    Qel::ScenarioFileName = folder / u"ステータス表示.eve";
    // An empty path gives the blank map too. The scenario's file name, not the map's, makes it
    // forty rows high.
    Map::LoadMapData(u"");
    EXPECT_EQ(Map::MapHeight, 40);
    // Both are globals: a status screen's name left here would make later blank maps forty rows
    // high.
    Qel::ScenarioFileName.clear();
    GUI::MainWidth = 15;
}

TEST_F(MapFile, AFileIsReadInTheCodePageAndRemembered) {
    TempFolder folder;
    // The Japanese title only comes through if the text is decoded properly. It is the header's
    // second value, and the size follows it.
    const Text path = folder.Write(u"stage.map", u"MapData,\"地図\",2,1\r\n1,0\r\n0,3\r\n");
    Map::LoadMapData(path);
    EXPECT_EQ(Map::MapFileName, path);
    EXPECT_EQ(Map::MapWidth, 2);
    EXPECT_EQ(Map::MapData(2, 1).picture, 3);
}

}  // namespace
}  // namespace qel
