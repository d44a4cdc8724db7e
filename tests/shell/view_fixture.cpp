/*
 * Builds the small world that the map view tests run in. The terrain, unit and pilot tables are
 * loaded once and stay for the whole run, while each test's constructor registers chips and unit
 * pictures afresh and returns to the narrow layout. A test then calls DrawMap before Place,
 * because Place writes into the grid that DrawMap sized. Rosters, map and picture strip are shared
 * by all tests, so the destructor empties them.
 */
#include "view_fixture.h"

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "map/terrain_images.h"
#include "shell/main_window_chrome.h"
#include "shell/map_view.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel {
namespace {

constexpr TextView kTerrain =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n1\n海, sea\n水, 1, 0, 0\n\n2\n森林, forest\n陸, 2, 15, 10\n\n"
    u"3\n月面, moon\n月面, 1, 0, 0\n\n";

// The last three units cover special sources of a picture: 隠密 is hidden, 人形 borrows another unit's
// picture, and 岩 is a terrain unit whose file name reads like a chip. The constructor registers
// neither doll.bmp nor plain3.bmp.
constexpr TextView kUnits =
    u"歩兵\n歩兵, ほへい, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n3000, 100, 600, 60\nAAAA, soldier.bmp\n"
    u"\n"
    u"戦車\n戦車, せんしゃ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n3000, 100, 600, 60\nAAAA, tank.bmp\n"
    u"\n"
    u"隠密\n隠密, おんみつ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\n非表示\n3000, 100, 600, 60\nAAAA, tank.bmp\n"
    u"\n"
    u"人形\n人形, にんぎょう, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nダミーユニット=ユニット画像使用\n"
    u"3000, 100, 600, 60\nAAAA, doll.bmp\n"
    u"\n"
    u"岩\n岩, いわ, 汎用, 1, 1\n陸, 0, M, 1000, 100\n特殊能力\n地形ユニット\n"
    u"3000, 100, 600, 60\nAAAA, plain3.bmp\n";

constexpr TextView kPilots =
    u"兵士\n兵士, へいし, 男性, 汎用, AAAA, 50\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\n"
    u"ＳＰ, 40\nsoldier.bmp, -\n";

class Quiet : public DataReporter {
public:
    // Problems in the tables are dropped here, so a mistyped definition gives no message while it
    // loads.
    void Warn(const DataProblem&) override {}
};

void LoadDefinitionsOnce() {
    static const bool loaded = [] {
        Quiet quiet;
        Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, quiet);
        return true;
    }();
    (void)loaded;
}

// Both arrays are indexed by terrain number, so their order must follow the numbers in kTerrain
// and the constants kPlain to kMoon.
constexpr Colour kChipColours[] = {Rgb(0, 160, 0), Rgb(0, 0, 200), Rgb(0, 90, 0), Rgb(180, 180, 180)};
constexpr TextView kStems[] = {u"plain", u"sea", u"forest", u"moon"};

// The whole top row is white, the see-through colour, so tests can read the tile of the unit's
// side at y = 0 and the picture's own colour below it.
Surface UnitPicture(Colour colour) {
    Surface picture{32, 32, colour};
    for (int i = 0; i < 32; ++i) picture.Set(i, 0, Rgb(255, 255, 255));
    return picture;
}

}  // namespace

ViewTest::ViewTest() {
    LoadDefinitionsOnce();
    Map::ForgetTerrainImageFolders();
    for (int t = 0; t < 4; ++t) {
        AddChip(kStems[t], 0, kChipColours[t]);
        // Flipping the same bits in each channel keeps chip 1 distinct from chip 0: plain's 0,
        // 160, 0 becomes 40, 136, 40.
        AddChip(kStems[t], 1, kChipColours[t] ^ Rgb(40, 40, 40));
    }
    AddPicture(u"Bitmap\\Unit\\soldier.bmp", UnitPicture(Rgb(200, 0, 0)));
    AddPicture(u"Bitmap\\Unit\\tank.bmp", UnitPicture(Rgb(0, 0, 120)));
    GUI::ClearUnitBitmapStrip();
    GUI::IsScreenMasked = false;
    UseLayout(false);
}

ViewTest::~ViewTest() {
    Units::Clear();
    Pilots::Clear();
    Map::MapFileName.clear();
    Map::MapDrawMode.clear();
    Map::SetMapSize(1, 1);
    GUI::ClearUnitBitmapStrip();
    UseLayout(false);
}

void ViewTest::AddChip(TextView stem, int number, Colour colour) {
    AddPicture(Concat(u"Bitmap\\Map\\", stem, number, u".bmp"), Surface{32, 32, colour});
}

// The first row sets the width, so at least one row is needed. Map squares count from 1 and
// letters from 0, hence x - 1.
void ViewTest::DrawMap(std::initializer_list<TextView> rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    for (TextView row : rows) EXPECT_EQ(static_cast<int>(row.size()), width) << "every row of a test map is as wide";
    Map::SetMapSize(width, height);
    GUI::ResizeMapPictures();
    int y = 1;
    for (TextView row : rows) {
        for (int x = 1; x <= width; ++x) {
            const char16_t c = row[static_cast<std::size_t>(x - 1)];
            Map::MapData(x, y).terrain = c == u'~' ? kSea : c == u'f' ? kForest : c == u'm' ? kMoon : kPlain;
            Map::MapData(x, y).picture = 0;
        }
        ++y;
    }
    Map::MapFileName = u"test.map";
}

Unit& ViewTest::Place(TextView unitName, int x, int y, Side side) {
    Unit& unit = *Units::Add(unitName, 0, side);
    // A crew, so that the unit has an action to spend.
    static int crewNumber = 0;
    // The counter runs on from test to test, so each crew gets an ID of its own (兵士1, 兵士2 and so
    // on).
    Pilot& pilot = *Pilots::Add(u"兵士", 10, side, Concat(u"兵士", ++crewNumber));
    pilot.Unit = &unit;
    unit.AddPilot(pilot);
    unit.Update();
    unit.FullRecover();
    unit.Status = UnitStatus::Deployed;
    unit.X = x;
    unit.Y = y;
    unit.Area = Area::Ground;
    // The position is kept twice, in X and Y and in the grid, and both must agree.
    Map::UnitGrid(x, y) = &unit;
    return unit;
}

void ViewTest::UseLayout(bool wide) {
    GUI::NewGUIMode = wide;
    GUI::MainWidth = wide ? 20 : 15;
    GUI::MainPixelWidth = GUI::MainWidth * 32;
    // Comes last because the pictures are sized from the width just set: 20 squares give 640
    // pixels, 15 give 480.
    GUI::SizeViewPictures();
}

const Surface& ViewTest::ViewSurface() { return GUI::MainPicture(0).surface; }

Colour ViewTest::ChipColour(int terrain) { return kChipColours[terrain]; }

}  // namespace qel
