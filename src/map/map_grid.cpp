#include "map/map_grid.h"

#include <algorithm>
#include <vector>

namespace qel::Map {
namespace {
std::vector<Unit*> unitGrid;

std::size_t Cell(int x, int y) {
    return static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(MapWidth) + static_cast<std::size_t>(x - 1);
}
}  // namespace

void SetMapSize(int width, int height) {
    MapWidth = std::max(width, 0);
    MapHeight = std::max(height, 0);
    unitGrid.assign(static_cast<std::size_t>(MapWidth) * static_cast<std::size_t>(MapHeight), nullptr);
}

bool IsInside(int x, int y) { return x >= 1 && x <= MapWidth && y >= 1 && y <= MapHeight; }

Unit* UnitAtPoint(int x, int y) { return IsInside(x, y) ? unitGrid[Cell(x, y)] : nullptr; }

void SetUnitAtPoint(int x, int y, Unit* unit) {
    if (IsInside(x, y)) unitGrid[Cell(x, y)] = unit;
}

void ClearUnitAtPoint(int x, int y, const Unit& unit) {
    if (UnitAtPoint(x, y) == &unit) unitGrid[Cell(x, y)] = nullptr;
}

}  // namespace qel::Map
