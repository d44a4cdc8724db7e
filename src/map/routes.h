// Paths and chosen squares after a movement area has been computed.
#pragma once

#include <span>
#include <vector>

#include "base/square.h"
#include "data/vocabulary.h"
#include "map/movement_rules.h"

namespace qel {

class Unit;

namespace Map {

/// The squares from the destination back toward the unit, over the costs of the last movement
/// search: the destination first, the unit's square last when the walk gets there. The walk keeps
/// its direction while that stays cheapest, so that a route runs straight. It never leaves a
/// square inside a zone of control, but for the unit's own.
std::vector<Square> SearchMoveRoute(int destX, int destY);

/// The free square of the mask from which the goal is cheapest to reach over the terrain; the
/// unit's square when none is better. Units and zones of control play no part.
Square SearchNearestPoint(Unit& unit, int goalX, int goalY);
/// The free square of the mask farthest from every hostile unit, the nearer to the unit among
/// equals; `current` when none is chosen.
Square SearchSafetyPoint(Unit& unit, Square current);

/// What the nearest-square search needs of the unit.
struct Seeker {
    Square position;
    qel::Area area = qel::Area::None;
    MovementFlags flags;
    TerrainNames adaption;
    TerrainLimits limits;
    bool rails = false;
    bool hover = false;
    bool jumps = false;
};
Square NearestPoint(const Seeker& seeker, Square goal);
/// Step distances from the hostile squares decide; squares off the map are passed over.
Square SafestPoint(std::span<const Square> hostiles, Square unitSquare, Square current);

}  // namespace Map
}  // namespace qel
