// The map's grid of squares: its size and the unit standing on each square. Terrain, masks and the
// tables of the movement searches join it here.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

namespace Map {

/// Path of the loaded map; empty when no map is loaded.
inline Text MapFileName;
inline int MapWidth = 0;
inline int MapHeight = 0;

/// Makes an empty grid of that size.
void SetMapSize(int width, int height);
bool IsInside(int x, int y);
/// The unit on the square; null outside the map.
Unit* UnitAtPoint(int x, int y);
/// Nothing outside the map.
void SetUnitAtPoint(int x, int y, Unit* unit);
/// Empties the square only when `unit` stands there, so that a stale position erases nobody.
void ClearUnitAtPoint(int x, int y, const Unit& unit);

}  // namespace Map
}  // namespace qel
