/*
 * Builds the terrain, the maps and the readable views of the mask that the map tests share. The
 * terrain table has to be loaded before squares are asked about their terrain; a map is then drawn
 * or opened, and the mask read back once an area has been worked out. All of it acts on the
 * program's global terrain list and grid, so a new call replaces what the last test left.
 */
#include "map_fixture.h"

#include "data/data_file.h"
#include "data/terrain.h"
#include "map/map_grid.h"

namespace qel::map_tests {
namespace {

// An entry is its number, its names, then class, move cost, hit and damage changes, and at times a
// line of features. The numbers must agree with the constants in the header. A dash for the cost
// marks terrain that cannot be walked on.
constexpr TextView kTerrainFile =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n"
    u"1\n森林, forest\n陸, 2, 15, 10\n\n"
    u"2\n海, sea\n水, 1, 0, 0\n\n"
    u"3\n深海, deep\n深水, 1, 0, 0\n\n"
    u"4\n空, sky\n空, 1, 0, 0\n\n"
    u"5\n宇宙, space\n宇宙, 1, 0, 0\n\n"
    u"6\n壁, wall\n陸, -, 0, 0\n\n"
    u"7\n防壁, barrier\n陸, 1, 0, 0\n\n"
    u"8\n線路, rails\n陸, 1, 0, 0\n\n"
    u"9\n基地, base\n陸, 1, 10, 0\nＨＰ回復Lv2.25, ＥＮ回復, 衝突\n\n"
    u"10\n沼, swamp\n陸, 1, 0, 0\n移動停止\n\n"
    u"11\n砂漠, desert\n陸, 3, 0, 0\n\n"
    u"12\n聖域, closed\n陸, 1, 0, 0\n進入禁止\n\n"
    u"13\n屋内, indoor\n屋内, 1, 0, 0\n\n";

struct Silent : DataReporter {
    void Warn(const DataProblem&) override {}
};

// Letters without a case, '.' among them, give plain, so a mistyped letter goes unnoticed.
int TerrainOf(char16_t letter) {
    switch (letter) {
        case u'f': return kForest;
        case u'~': return kSea;
        case u'=': return kDeepSea;
        case u'^': return kSky;
        case u'*': return kSpace;
        case u'#': return kWall;
        case u'+': return kBarrier;
        case u'r': return kRails;
        case u'B': return kBase;
        case u's': return kSwamp;
        case u'd': return kDesert;
        case u'x': return kClosed;
        case u'i': return kIndoor;
        default: return kPlain;
    }
}

}  // namespace

void LoadTestTerrain() {
    Silent silent;
    // The list is global and each test's set-up loads it again, so the old entries go first.
    Qel::TerrainList().Clear();
    Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrainFile}, silent);
}

void DrawMap(std::initializer_list<TextView> rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, so there must be at least one row and no later row may be
    // shorter; longer ones are cut off.
    const int width = static_cast<int>(rows.begin()->size());
    Map::SetMapSize(width, height);
    int y = 1;
    for (const TextView row : rows) {
        for (int x = 1; x <= width; ++x) Map::MapData(x, y).terrain = TerrainOf(row[static_cast<std::size_t>(x - 1)]);
        ++y;
    }
}

void OpenMap(int width, int height) { Map::SetMapSize(width, height); }

// Columns are the outer loop, so lists compared in order must be sorted by x, then y.
std::vector<Square> MaskedSquares() {
    std::vector<Square> squares;
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            if (Map::MaskData(x, y) == Map::kInArea) squares.push_back({x, y});
        }
    }
    return squares;
}

std::vector<Text> MaskPicture() {
    std::vector<Text> rows;
    for (int y = 1; y <= Map::MapHeight; ++y) {
        Text row;
        for (int x = 1; x <= Map::MapWidth; ++x) row += Map::MaskData(x, y) == Map::kInArea ? u'o' : u'.';
        rows.push_back(row);
    }
    return rows;
}

}  // namespace qel::map_tests
