/*
 * Builds three areas in the shared mask from a unit's movement. Each starts with a call that fills
 * the mask afresh, then adds or filters squares, and marks the unit's own square last, so that no
 * earlier step can take it out again.
 */
#include "map/move_areas.h"

#include <algorithm>

#include "base/numbers.h"
#include "map/boarding.h"
#include "map/map_grid.h"
#include "map/movement_range.h"
#include "map/party_filter.h"
#include "units/unit.h"

namespace qel::Map {
namespace {

Lander LanderOf(const Unit& unit) {
    // The adaption list stays empty here. Only landings by map attack consult it, so
    // AreaInReachablePoint fills it in itself.
    Lander lander;
    lander.position = {unit.X, unit.Y};
    lander.area = unit.Area.Kind();
    lander.flags = ReadMovementFlags(unit);
    lander.limits = ReadTerrainLimits(unit);
    lander.phasing = IsPhasing(unit);
    return lander;
}

int TeleportRange(const Unit& unit, int range) {
    // This outranks a range given by the caller: the reach is 0.
    if (unit.IsConditionSatisfied(u"移動不能")) return 0;
    if (range >= 1) return range;
    // Speed 4 and feature level 2 give a reach of 6.
    return RoundToInt(unit.Speed() + unit.FeatureLevel(u"テレポート"));
}

}  // namespace

void AreaInMoveAction(Unit& unit, int range, TextView party) {
    AreaInSpeed(unit, false);
    GrowMask(range);
    // Filtering after the growth matters: a square removed earlier could be marked again by its
    // neighbours.
    FilterByParty(1, MapWidth, 1, MapHeight, ParsePartyWord(party), kMoveActionTargetConditions);
    MarkOwnSquare(unit.X, unit.Y);
}

void AreaInReachablePoint(Unit& unit, int range) {
    Lander lander = LanderOf(unit);
    lander.adaption = TerrainAdaptionList(unit);
    MarkLandingSquares(lander, range, LandingBy::MapAttack);
    MarkOwnSquare(unit.X, unit.Y);
}

void AreaInTeleport(Unit& unit, int range) {
    const Lander lander = LanderOf(unit);
    const int reach = TeleportRange(unit, range);
    MarkLandingSquares(lander, reach, LandingBy::Teleport);
    // MarkLandingSquares skips occupied squares, so carriers and partners need this second pass.
    // It must come second, since the first clears the mask.
    if (unit.Party0() == Side::Ally) {
        for (int x = std::max(1, unit.X - reach); x <= std::min(unit.X + reach, MapWidth); ++x) {
            for (int y = std::max(1, unit.Y - reach); y <= std::min(unit.Y + reach, MapHeight); ++y) {
                const Unit* occupant = UnitGrid(x, y);
                if (occupant == nullptr || occupant == &unit || Distance({unit.X, unit.Y}, {x, y}) > reach) continue;
                if (MayEndOnOccupant(unit, *occupant, BoardingMove::Teleport)) MaskData(x, y) = kInArea;
            }
        }
    }
    MarkOwnSquare(unit.X, unit.Y);
}

}  // namespace qel::Map
