// The movement search itself, apart from the units: what it needs of the moving unit and of every
// deployed unit is gathered first (movement_range.cpp), so that the search reads plain values.
#pragma once

#include <optional>
#include <span>

#include "base/square.h"
#include "data/vocabulary.h"
#include "map/movement_rules.h"
#include "map/table.h"

namespace qel::Map {

struct Mover {
    Square position;
    /// The unit's own area; a jump is searched as if in the air but ends by this one.
    qel::Area area = qel::Area::None;
    bool byJump = false;
    /// In half steps.
    int budget = 0;
    MovementFlags flags;
    TerrainNames adaption;
    TerrainLimits limits;
    bool rails = false;
    bool hover = false;
    bool phasing = false;
};

/// A hostile unit's zone of control: its strength, its reach and its shape (the diamond within
/// range unless one or both lines through the unit are asked for).
struct Zone {
    int strength = 1;
    int range = 1;
    bool horizontal = false;
    bool vertical = false;
};

/// A deployed unit, the mover included, as the search sees it, in roster order.
struct Bystander {
    Square position;
    bool hostile = false;
    /// The zone that a hostile unit lays, unless it is cancelled or the mover jumps.
    std::optional<Zone> zone;
    /// The strength of zones that the unit cancels around itself, and how far; 0 for none.
    int cancelStrength = 0;
    int cancelRadius = 0;
};

/// Fills TotalMoveCost, PointInZOC and the mask. Occupied squares stay outside the mask but for the
/// mover's own: whether the mover may board or join the unit there is for the caller to add.
void SearchMoveArea(const Mover& mover, std::span<const Bystander> bystanders);

/// The cost of entering each square in the last search, for comparing searches.
const Table<int>& LastEnterCost();

}  // namespace qel::Map
