/*
 * Checks the map section of a saved game, written from the global map state and read back into it.
 * The section holds the map's name and draw mode, the size, the squares, the view position and the
 * layers, and is followed by the music's name. Restoring compares the saved values with the
 * present state, marks the map dirty when they differ, and returns the music's name it has read.
 * Damaged sections are refused with an error.
 */
#include <gtest/gtest.h>

#include "base/records.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "map/map_save.h"
#include "map_fixture.h"
#include "support/folders.h"
#include "support/map_view.h"

namespace qel {
namespace {

using namespace map_tests;

class MapSave : public testing::Test {
protected:
    void SetUp() override {
        LoadTestTerrain();
        Qel::ScenarioPath = u"\\games\\story\\";
        DrawMap({u".f~", u"B.="});
        // One square with its own picture and a layer, so that saving has something other than
        // defaults to carry.
        Map::MapData(2, 2) = {kPlain, 4, kForest, 7, Map::LayerKind::InformationOnly};
        Map::MapFileName = u"\\games\\story\\stage1.map";
        Map::MapDrawMode = u"夜";
        Map::IsMapOnlyFilter = true;
        Map::IsMapDirty = false;
        // Set after the map is drawn, because giving the map a size centres the view.
        GUI::MapX = 2;
        GUI::MapY = 1;
    }
    // The draw mode, filter and scenario folder are globals that would otherwise reach later
    // tests.
    void TearDown() override {
        Map::MapDrawMode.clear();
        Map::IsMapOnlyFilter = false;
        Qel::ScenarioPath.clear();
    }

    // The music's name is part of the text because restoring reads one value past the squares: it
    // is either the word Layer or already the music.
    static Text Saved() {
        RecordWriter writer;
        Map::SaveMapData(writer);
        writer.Write(u"battle.mid");
        return writer.text();
    }
};

TEST_F(MapSave, TheSectionIsWrittenValueByValue) {
    // The name loses the scenario's folder, and the filter is a suffix on the draw mode. Squares
    // go column by column, so the fourth pair, 0,4, is (2,2), and so is the fourth layer line,
    // 1,7,3. After the squares, 2,1 is the view position. A square without a layer is written
    // 10000,10000,1.
    EXPECT_EQ(Saved(),
              u"\"stage1.map\",\"夜(マップ限定)\"\r\n3,2\r\n0,0\r\n9,0\r\n1,0\r\n0,4\r\n2,0\r\n3,0\r\n2,1\r\n"
              u"\"Layer\"\r\n10000,10000,1\r\n10000,10000,1\r\n10000,10000,1\r\n1,7,3\r\n10000,10000,1\r\n"
              u"10000,10000,1\r\n\"battle.mid\"\r\n");
}

TEST_F(MapSave, AnUnchangedMapComesBackCleanAndIsWrittenAlike) {
    const Text saved = Saved();
    RecordReader reader{saved};
    EXPECT_EQ(Map::RestoreMapSection(reader), u"battle.mid");
    // Nothing differed from the present state, so the map need not be marked dirty.
    EXPECT_FALSE(Map::IsMapDirty);
    EXPECT_EQ(Saved(), saved);
}

TEST_F(MapSave, WhatDiffersIsPutBackAndMarksTheMapDirty) {
    const Text saved = Saved();
    // Size, name, draw mode, filter and view are all made to differ. The saved suffix must come
    // apart again into the plain mode and the filter flag.
    Map::SetMapSize(5, 5);
    Map::MapFileName = u"\\games\\story\\other.map";
    Map::MapDrawMode = u"セピア";
    Map::IsMapOnlyFilter = false;
    GUI::MapX = 9;
    RecordReader reader{saved};
    EXPECT_EQ(Map::RestoreMapSection(reader), u"battle.mid");
    EXPECT_TRUE(Map::IsMapDirty);
    EXPECT_EQ(Map::MapFileName, u"\\games\\story\\stage1.map");
    EXPECT_EQ(Map::MapDrawMode, u"夜");
    EXPECT_TRUE(Map::IsMapOnlyFilter);
    EXPECT_EQ(Map::MapWidth, 3);
    EXPECT_EQ(Map::MapData(2, 2), (Map::SquareData{kPlain, 4, kForest, 7, Map::LayerKind::InformationOnly}));
    EXPECT_EQ(GUI::MapX, 2);
}

TEST_F(MapSave, NamesStayAsSavedWhenTheyAreEmptyOrAbsolute) {
    struct Case {
        TextView saved;
        TextView restored;
    };
    // Only a bare file name gets the scenario's folder put in front. The last case leaves a map
    // outside that folder, so its path is written back whole, and twelve characters cover the
    // quote and the folder.
    const Case cases[] = {{u"", u""},
                          {u"stage2.map", u"\\games\\story\\stage2.map"},
                          {u"C:\\maps\\x.map", u"C:\\maps\\x.map"},
                          {u"\\elsewhere\\y.map", u"\\elsewhere\\y.map"}};
    for (const Case& c : cases) {
        RecordReader reader{Concat(QuoteRecordText(c.saved), u",\"\"\r\n1,1\r\n0,0\r\n1,1\r\n\"end\"\r\n")};
        EXPECT_EQ(Map::RestoreMapSection(reader), u"end");
        EXPECT_EQ(Map::MapFileName, c.restored);
    }
    // Written back, the scenario's folder is dropped again.
    EXPECT_EQ(Saved().substr(0, 12), u"\"\\elsewhere\\");
}

TEST_F(MapSave, AnOlderSaveWithoutLayersEndsWithTheMusic) {
    // The size is one column by two rows, so the second pair, 4,3, is (1,2). Then come the view
    // position and, where Layer could stand, the music.
    RecordReader reader{u"\"\",\"\"\r\n1,2\r\n5,0\r\n4,3\r\n1,1\r\n\"old.mid\"\r\n"};
    EXPECT_EQ(Map::RestoreMapSection(reader), u"old.mid");
    EXPECT_EQ(Map::MapData(1, 2).terrain, 4);
    EXPECT_EQ(Map::MapData(1, 2).layerKind, Map::LayerKind::None);
}

TEST_F(MapSave, KindsThatReadTheLayerComeBackOnSquaresWithoutOne) {
    // Kinds 0, 2 and 3 read the layer's terrain; cleared pictures leave them on squares that have none.
    for (const int kind : {0, 2, 3}) {
        SCOPED_TRACE(kind);
        // The square's own terrain is forest, number 1, so falling back to it cannot be confused
        // with a zeroed square.
        const Text section = Concat(u"\"\",\"\"\r\n1,1\r\n", ToText(kForest), u",5\r\n1,1\r\n\"Layer\"\r\n10000,7,",
                                    ToText(kind), u"\r\n\"end.mid\"\r\n");
        RecordReader reader{section};
        EXPECT_EQ(Map::RestoreMapSection(reader), u"end.mid");
        const Map::SquareData& square = Map::MapData(1, 1);
        // The layer's picture 7 and the kind are kept even though the layer has no terrain.
        EXPECT_EQ(square, (Map::SquareData{kForest, 5, Map::kNoLayer, 7, static_cast<Map::LayerKind>(kind)}));
        EXPECT_EQ(square.EffectiveTerrain(), kForest) << "no terrain has the number of the missing layer";
    }
}

TEST_F(MapSave, DamagedSectionsAreRefused) {
    // The limits matter here: 10001 is refused as a layer terrain, although 10000 is accepted as
    // the mark for no layer.
    const TextView damaged[] = {
        u"\"\",\"\"\r\n0,2\r\n",                                                   // no columns
        u"\"\",\"\"\r\n40000,40000\r\n0,0\r\n",                                    // more squares than the file
        u"\"\",\"\"\r\n1,1\r\n",                                                   // ends early
        u"\"\",\"\"\r\n1,1\r\n2001,0\r\n1,1\r\n\"x\"\r\n",                         // terrain out of the table
        u"\"\",\"\"\r\n1,1\r\n0,0\r\n1,1\r\n\"Layer\"\r\n0,0,9\r\n\"x\"\r\n",      // unknown layer kind
        u"\"\",\"\"\r\n1,1\r\n0,0\r\n1,1\r\n\"Layer\"\r\n10001,0,2\r\n\"x\"\r\n",  // layer terrain out of the table
    };
    for (const TextView text : damaged) {
        // Each text gets its own reader, since a failed restore leaves a reader partway through
        // its values.
        RecordReader reader{Text{text}};
        EXPECT_THROW(Map::RestoreMapSection(reader), RecordError) << ToUtf8(text);
    }
}

}  // namespace
}  // namespace qel
