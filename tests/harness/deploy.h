// Putting units on the map the way a stage set-up would: deployed, on the ground, at a square.
#pragma once

#include "base/text.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {

// Moves a unit to (x, y), freeing the square it held.
inline void MoveOnGround(Unit& unit, int x, int y) {
    if (Map::IsInside(unit.X, unit.Y) && Map::UnitGrid(unit.X, unit.Y) == &unit)
        Map::UnitGrid(unit.X, unit.Y) = nullptr;
    unit.X = x;
    unit.Y = y;
    unit.Area = Area::Ground;
    unit.Status = UnitStatus::Deployed;
    Map::UnitGrid(x, y) = &unit;
}

// A new unit with a new pilot aboard, standing on (x, y).
inline Unit& DeployOnGround(TextView unitName, TextView pilotName, Side side, int x, int y, int pilotLevel = 1) {
    Unit& unit = *Units::Add(unitName, 0, side);
    Pilots::Add(pilotName, pilotLevel, side)->Ride(unit);
    MoveOnGround(unit, x, y);  // a new unit holds no square yet
    return unit;
}

}  // namespace qel
