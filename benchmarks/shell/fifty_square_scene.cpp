/*
 * Generates a scenario for benchmarks. WriteScene puts pictures into the folder and loads the
 * matching definitions straight from text in memory; LayFiftyByFifty then makes that folder the
 * scenario and fills the map grid. Terrain numbers and picture names come from the same loop
 * indices in both the definitions and the files, so the patterns have to change together.
 */
#include "shell/fifty_square_scene.h"

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/answers.h"
#include "harness/temp_folder.h"
#include "map/map_grid.h"
#include "map/terrain_images.h"
#include "platform/images.h"
#include "shell/main_window_chrome.h"
#include "support/folders.h"

namespace qel::bench {
namespace {

class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

Text WriteTerrains(const TempFolder& folder, int terrains) {
    Text terrain;
    for (int t = 0; t < terrains; ++t) {
        terrain += Concat(t, u"\n地形", t, u", chip", t, u"\n陸, 1, 0, 0\n\n");
        for (int n = 0; n < 8; ++n) {
            // The bytes are PNG although the name ends in .bmp, so a reader has to go by the
            // content. 40 * t fits a byte up to t = 6, enough for seven terrains.
            folder.WriteBytes(Concat(u"Bitmap\\Map\\chip", t, u"\\chip", t, u"000", n, u".bmp"),
                              EncodePng(Surface{32, 32, Rgb(40 * t, 20 * n, 90)}));
        }
    }
    return terrain;
}

Text WriteUnits(const TempFolder& folder, int kinds) {
    Text units;
    for (int u = 0; u < kinds; ++u) {
        units += Concat(u"機体", u, u"\n機体", u, u", きたい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n",
                        u"3000, 100, 600, 60\nAAAA, unit", u, u".bmp\n\n");
        // The division comes first and drops the remainder: ten kinds step by 25 up to 225, twenty
        // by 12 up to 228.
        Surface picture{32, 32, Rgb(255, 255, 255)};
        // The reds spread over the kinds, from black to nearly full red.
        picture.Fill({8, 8, 24, 24}, Rgb(250 / kinds * u, 0, 0));
        folder.WriteBytes(Concat(u"Bitmap\\Unit\\unit", u, u".bmp"), EncodePng(picture));
    }
    return units;
}

void WriteEventPictures(const TempFolder& folder, int count) {
    for (int n = 0; n < count; ++n) {
        Surface picture{480, 480, Rgb(255, 255, 255)};
        // 3 * n fits a byte up to n = 85; picture 79 gets the colour (237, 100, 42).
        picture.Fill({n, n, 480 - n, 240}, Rgb(3 * n, 100, 200 - 2 * n));
        folder.WriteBytes(Concat(u"Bitmap\\Event\\", EventPicture(n)), EncodePng(picture));
    }
}

}  // namespace

Text EventPicture(int n) { return Concat(u"scene", n, u".png"); }

void WriteScene(const TempFolder& folder, const SceneSize& size) {
    StartOffscreen();
    const Text terrain = WriteTerrains(folder, size.terrains);
    const Text units = WriteUnits(folder, size.unitKinds);
    WriteEventPictures(folder, size.eventPictures);
    Quiet quiet;
    Qel::TerrainList().LoadText(u"terrain.txt", terrain, quiet);
    Qel::UnitDefList().LoadText(u"unit.txt", units, quiet);
    Qel::PilotDefList().LoadText(
        u"pilot.txt",
        Text{u"兵士\n兵士, へいし, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
             u"ＳＰ, 40\nsoldier.bmp, -\n"},
        quiet);
}

void LayFiftyByFifty(const TempFolder& folder, int terrains, TextView mapFile) {
    Qel::ScenarioPath = folder.path();
    Map::ForgetTerrainImageFolders();
    Map::SetMapSize(50, 50);
    GUI::ResizeMapPictures();
    for (int y = 1; y <= 50; ++y) {
        for (int x = 1; x <= 50; ++x) {
            // Terrains lie in patches up to seven wide and five high, while the chip changes from
            // square to square. With four terrains, square (20, 13) gets terrain (2 + 2) % 4 = 0
            // and chip (60 + 13) % 8 = 1. `terrains` must not be 0.
            Map::MapData(x, y).terrain = (x / 7 + y / 5) % terrains;
            Map::MapData(x, y).picture = (x * 3 + y) % 8;
        }
    }
    Map::MapFileName = Text{mapFile};
}

}  // namespace qel::bench
