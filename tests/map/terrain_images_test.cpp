/*
 * Checks where Map::SearchTerrainImageFile finds a terrain picture, with three temporary folders
 * as the scenario, extra data and program roots. The fixture points the global paths at them and
 * clears the paths afterwards. A hit returns the file's path and stores, for the square asked
 * about, a number from 0 to 2 for the name form that matched; a miss returns an empty text.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "map/map_grid.h"
#include "map/terrain_images.h"
#include "map_fixture.h"
#include "support/folders.h"

namespace qel {
namespace {

using namespace map_tests;

class TerrainImages : public testing::Test {
protected:
    void SetUp() override {
        LoadTestTerrain();
        OpenMap(3, 3);
        Qel::ScenarioPath = scenario.path();
        Qel::ExtDataPath = extra.path();
        Qel::ExtDataPath2.clear();
        Qel::AppPath = program.path();
        Map::ForgetTerrainImageFolders();
    }
    void TearDown() override {
        Qel::ScenarioPath.clear();
        Qel::ExtDataPath.clear();
        Qel::AppPath.clear();
        Map::ForgetTerrainImageFolders();
    }

    TempFolder scenario, extra, program;
};

TEST_F(TerrainImages, RootsAreSearchedInOrderAndEachRootByItsForms) {
    // The extra folder comes before the program folder, so its file wins although the program
    // holds the picture in the preferred form, in a folder of its own.
    const Text padded = extra.Write(u"Bitmap\\Map\\forest0003.bmp", u"");
    program.Write(u"Bitmap\\Map\\forest\\forest0003.bmp", u"");
    EXPECT_EQ(Map::SearchTerrainImageFile(kForest, 3, 2, 1), padded);
    EXPECT_EQ(Map::MapImageNameForm(2, 1), 1);

    // Within a root, the picture's own folder comes first and the plain number last.
    const Text plain = extra.Write(u"Bitmap\\Map\\sea12.bmp", u"");
    EXPECT_EQ(Map::SearchTerrainImageFile(kSea, 12, 1, 1), plain);
    EXPECT_EQ(Map::MapImageNameForm(1, 1), 0);
    const Text own = extra.Write(u"Bitmap\\Map\\sea\\sea0012.bmp", u"");
    EXPECT_EQ(Map::SearchTerrainImageFile(kSea, 12, 1, 1), own);
    EXPECT_EQ(Map::MapImageNameForm(1, 1), 2);
}

TEST_F(TerrainImages, NegativeNumbersKeepTheirSignAndMissingPicturesLeaveTheFormAlone) {
    const Text local = program.Write(u"Bitmap\\Map\\plain-0007.bmp", u"");
    EXPECT_EQ(Map::SearchTerrainImageFile(kPlain, -7, 3, 3), local);
    // Set beforehand so that an untouched value can be told from a fresh write.
    Map::MapImageNameForm(3, 3) = 2;
    EXPECT_EQ(Map::SearchTerrainImageFile(kPlain, 8, 3, 3), u"");
    EXPECT_EQ(Map::MapImageNameForm(3, 3), 2);
    EXPECT_EQ(Map::SearchTerrainImageFile(kPlain, Map::kNoLayer, 3, 3), u"");
}

}  // namespace
}  // namespace qel
