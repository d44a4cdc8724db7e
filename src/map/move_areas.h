// Areas that follow from a unit's movement: what it can reach with a weapon after moving, where a
// map attack may set it down, and where it may teleport.
#pragma once

#include "base/square.h"
#include "base/text.h"
#include "data/vocabulary.h"
#include "map/movement_rules.h"

namespace qel {

class Unit;

namespace Map {

/// The movement range widened by `range` squares, then filtered by the party word as weapons are.
void AreaInMoveAction(Unit& unit, int range, TextView party);
/// Empty squares within `range` where the unit can stand, not closed to it and not behind a wall.
void AreaInReachablePoint(Unit& unit, int range);
/// Empty squares within the teleport range where the unit can stand, with an allied carrier or a
/// combination partner. A range below 1 is the unit's own teleport range.
void AreaInTeleport(Unit& unit, int range);

/// The terrain in force is closed to entry: 進入禁止 or 侵入禁止.
bool IsTerrainForbidden(int x, int y);
/// A wall (壁, and 防壁 for units on the ground) stands on the line from the first square to the
/// second, the first left out.
bool IsBlockedByWall(int x1, int y1, int x2, int y2, bool isAir);

/// Every square in the mask, or beside one, joins it: `times` rounds of one square each way.
void GrowMask(int times);

/// What the landing areas need of the unit.
struct Lander {
    Square position;
    qel::Area area = qel::Area::None;
    MovementFlags flags;
    TerrainNames adaption;
    TerrainLimits limits;
    bool phasing = false;
};
enum class LandingBy { MapAttack, Teleport };
/// Clears the mask and marks the empty squares within `range` where the unit may be set down;
/// occupied squares and the unit's own are left to the caller.
void MarkLandingSquares(const Lander& lander, int range, LandingBy by);

}  // namespace Map
}  // namespace qel
