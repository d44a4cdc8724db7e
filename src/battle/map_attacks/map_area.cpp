/*
 * Turns an aimed map weapon or ability into squares of the shared area mask and sorts the units
 * found there. LayMapArea picks the shape and, for directional ones, reduces the aim to a compass
 * letter. Callers then collect units from the mask and order them from the square MapBasePoint
 * gives, so the area must be laid before targets are gathered.
 */
#include "battle/map_attacks/map_area.h"

#include <cstdlib>
#include <utility>

#include "base/numbers.h"
#include "map/area_shapes.h"
#include "units/unit.h"

namespace qel {
namespace {

bool Carries(const Unit& user, MapTool tool, int n, TextView attribute) {
    return tool == MapTool::Weapon ? user.IsWeaponClassifiedAs(n, attribute) : user.IsAbilityClassifiedAs(n, attribute);
}

double LevelOf(const Unit& user, MapTool tool, int n, TextView attribute) {
    return tool == MapTool::Weapon ? user.WeaponLevel(n, attribute) : user.AbilityLevel(n, attribute);
}

/// The straight line points where the aim lies, the vertical first.
TextView LineDirection(int x, int y, int tx, int ty) {
    // Any vertical offset wins, however small: from (5,5) an aim at (9,4) gives N. An aim at the
    // user's own square falls through to E.
    if (ty < y) return u"N";
    if (ty > y) return u"S";
    if (tx < x) return u"W";
    return u"E";
}

/// The widening line needs the aim to lie strictly nearer one axis; a diagonal aim opens east.
TextView WideLineDirection(int x, int y, int tx, int ty) {
    const int dx = std::abs(tx - x);
    const int dy = std::abs(ty - y);
    // From (5,5) an aim at (3,3) has dx = dy = 2, fails all three strict tests and gives E
    // although it lies to the west.
    if (ty < y && dy > dx) return u"N";
    if (ty > y && dy > dx) return u"S";
    if (tx < x && dx > dy) return u"W";
    return u"E";
}

/// The fan takes a diagonal aim as vertical.
TextView SectorDirection(int x, int y, int tx, int ty) {
    const int dx = std::abs(tx - x);
    const int dy = std::abs(ty - y);
    // The vertical tests come first, so they take the ties: from (5,5) an aim at (3,3) gives N.
    if (ty < y && dy >= dx) return u"N";
    if (ty > y && dy >= dx) return u"S";
    if (tx < x && dx >= dy) return u"W";
    return u"E";
}

int Distance(const Unit& unit, BasePoint base) { return std::abs(unit.X - base.x) + std::abs(unit.Y - base.y); }

}  // namespace

void LayMapArea(Unit& user, MapTool tool, int n, int tx, int ty, MapRange range) {
    const int x = user.X;
    const int y = user.Y;
    const auto has = [&](TextView attribute) { return Carries(user, tool, n, attribute); };
    if (has(u"Ｍ直")) {
        Map::AreaInLine(x, y, range.minimum, range.maximum, LineDirection(x, y, tx, ty));
    } else if (has(u"Ｍ拡")) {
        Map::AreaInWideLine(x, y, range.minimum, range.maximum, WideLineDirection(x, y, tx, ty));
    } else if (has(u"Ｍ扇")) {
        const int kind = RoundToInt(LevelOf(user, tool, n, u"Ｍ扇"));
        Map::AreaInSector(x, y, range.minimum, range.maximum, SectorDirection(x, y, tx, ty), kind, false);
    } else if (has(u"Ｍ投")) {
        // The blast is centred on the aim and sized by the attribute's level; the caller's range
        // is not used.
        Map::AreaInRange(tx, ty, RoundToInt(LevelOf(user, tool, n, u"Ｍ投")), 1, u"すべて");
    } else if (has(u"Ｍ全")) {
        // AreaInRange takes the maximum before the minimum, the reverse of the line and sector
        // calls.
        Map::AreaInRange(x, y, range.maximum, range.minimum, u"すべて");
    } else if (has(u"Ｍ移") || has(u"Ｍ線")) {
        Map::AreaInPointToPoint(x, y, tx, ty);
    }
}

BasePoint MapBasePoint(Unit& user, MapTool tool, int n, int tx, int ty) {
    if (Carries(user, tool, n, u"Ｍ投")) return {tx, ty};
    return {user.X, user.Y};
}

void OrderMapTargets(std::vector<Unit*>& targets, BasePoint base) {
    const std::size_t count = targets.size();
    // Writing i + 1 < count keeps an empty list from wrapping the unsigned count.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        int smallest = Distance(*targets[i], base);
        std::size_t candidate = i;
        for (std::size_t j = i + 1; j < count; ++j) {
            const int distance = Distance(*targets[j], base);
            if (distance < smallest) {
                smallest = distance;
                candidate = j;
            }
        }
        // With distances A3, B3, C1 the swap gives C, B, A, so A falls behind its equal B.
        if (candidate != i) std::swap(targets[i], targets[candidate]);
    }
}

}  // namespace qel
