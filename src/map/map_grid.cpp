/*
 * Makes and resets the global tables of the map and guards access to the unit grid. SetMapSize
 * renews the dimensions, the view and all tables together, so that they agree; InitMap builds on
 * it, while ClearMap shrinks only the tables of the squares themselves.
 */
#include "map/map_grid.h"

#include "map/view_port.h"
#include "support/map_view.h"

namespace qel::Map {
namespace {

void ResizeTables(int width, int height, SquareData fill) {
    MapData.Reset(1, width, 1, height, fill);
    MapImageNameForm.Reset(1, width, 1, height, 0);
    UnitGrid.Reset(1, width, 1, height, nullptr);
    MaskData.Reset(1, width, 1, height, kOutOfArea);
}

void ResizeSearchTables(int width, int height) {
    // One row and column more on each side than the map: for a width of 20 the columns run from 0
    // to 21, so the neighbour of an edge square is still a valid index.
    TotalMoveCost.Reset(0, width + 1, 0, height + 1, kUnreachable);
    PointInZOC.Reset(0, width + 1, 0, height + 1, 0);
}

}  // namespace

void SetMapSize(int width, int height) {
    // Tested before anything is assigned, so a refused size leaves the present map whole.
    if (width < 1 || height < 1 || width > kMaxMapSide || height > kMaxMapSide) {
        throw RangeError{u"a map size that cannot be"};
    }
    MapWidth = width;
    MapHeight = height;
    GUI::MapPixelWidth = width * GUI::kSquarePixels;
    GUI::MapPixelHeight = height * GUI::kSquarePixels;
    GUI::MapX = (GUI::MainWidth + 1) / 2;
    GUI::MapY = (GUI::MainHeight + 1) / 2;
    View().ResizeBackground();
    ResizeTables(width, height, SquareData{});
    ResizeSearchTables(width, height);
}

void InitMap() {
    SetMapSize(GUI::MainWidth, GUI::MainHeight);
    MapData.Fill(SquareData{0, 0, 0, 0, LayerKind::Unset});
}

void ClearMap() {
    MapFileName.clear();
    MapWidth = 1;
    MapHeight = 1;
    // The search tables keep their size: they are made anew with the next map.
    ResizeTables(1, 1, SquareData{0, 0, 0, 0, LayerKind::Unset});
    View().BlankBackground();
    // This reads the draw mode and its flag, so it must run before they are reset below.
    if (!MapDrawMode.empty() && !IsMapOnlyFilter) View().ClearUnitPictures();
    MapDrawMode.clear();
    MapDrawFilterColor = 0;
    MapDrawFilterTransparency = 0;
    IsMapOnlyFilter = false;
}

Unit* UnitAtPoint(int x, int y) { return IsInside(x, y) ? UnitGrid(x, y) : nullptr; }

void SetUnitAtPoint(int x, int y, Unit* unit) {
    if (IsInside(x, y)) UnitGrid(x, y) = unit;
}

void ClearUnitAtPoint(int x, int y, const Unit& unit) {
    if (UnitAtPoint(x, y) == &unit) UnitGrid(x, y) = nullptr;
}

void ClearMask() { MaskData.Fill(kOutOfArea); }

}  // namespace qel::Map
