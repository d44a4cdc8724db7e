/*
 * Finds the squares where a unit may be set down, and holds the wall test and the mask growth that
 * other areas use. MarkLandingSquares clears the mask, scans the box around the unit clipped to
 * the map, and asks MayLandOn about each empty square in range. The results stay in the shared
 * mask until the next area is computed.
 */
#include <algorithm>
#include <vector>

#include "data/terrain.h"
#include "map/line_walk.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "map/terrain_queries.h"

namespace qel::Map {
namespace {

bool IsWall(Square square, bool isAir) {
    const Text& name = TerrainName(square.x, square.y);
    return name == u"壁" || (!isAir && name == u"防壁");
}

bool MayLandOn(const Lander& lander, Square square, LandingBy by) {
    const TerrainData& terrain = Qel::TerrainList().Item(EffectiveTerrain(square.x, square.y));
    if (!MayStandOn(lander.area, ParseTerrainKind(terrain.Class), terrain.MoveCost, lander.flags, StandRule::Landing)) {
        return false;
    }
    if (!lander.limits.Admits(terrain.Name)) return false;
    // A teleport leaves here, so closed terrain and walls do not hinder it. A map attack goes on
    // to both tests.
    if (by == LandingBy::Teleport) return true;
    // Closed terrain still admits a unit whose adaption list names it.
    if (IsTerrainForbidden(square.x, square.y) && !Holds(lander.adaption, terrain.Name)) return false;
    return lander.phasing ||
           !IsBlockedByWall(lander.position.x, lander.position.y, square.x, square.y, lander.area == qel::Area::Air);
}

}  // namespace

bool IsTerrainForbidden(int x, int y) {
    const int terrain = EffectiveTerrain(x, y);
    return Qel::TerrainList().IsFeatureAvailable(terrain, u"進入禁止") ||
           Qel::TerrainList().IsFeatureAvailable(terrain, u"侵入禁止");
}

bool IsBlockedByWall(int x1, int y1, int x2, int y2, bool isAir) {
    // Corners count as well as squares on the line. From (1,1) to (4,2) the walk looks at (2,1),
    // (3,1), (3,2) and (4,2), so a wall at (3,1) blocks although the line itself passes from (2,1)
    // to (3,2).
    return WalkLine({x1, y1}, {x2, y2},
                    [isAir](Square corner, Square square) { return IsWall(square, isAir) || IsWall(corner, isAir); });
}

void GrowMask(int times) {
    // Each round reads this copy and writes the mask. Growing in place would let a square marked a
    // moment ago spread further in the same round. Being static, the buffer keeps its memory
    // between calls.
    static std::vector<int> before;
    const std::size_t stride = static_cast<std::size_t>(MapHeight) + 2;
    for (int round = 0; round < times; ++round) {
        // Bordered by squares outside the area, so that the edges need no test.
        before.assign(stride * (static_cast<std::size_t>(MapWidth) + 2), kOutOfArea);
        for (int x = 1; x <= MapWidth; ++x) {
            for (int y = 1; y <= MapHeight; ++y) before[static_cast<std::size_t>(x) * stride + y] = MaskData(x, y);
        }
        for (int x = 1; x <= MapWidth; ++x) {
            for (int y = 1; y <= MapHeight; ++y) {
                const std::size_t i = static_cast<std::size_t>(x) * stride + static_cast<std::size_t>(y);
                // With the stride, i ± 1 is the neighbour in y and i ± stride the one in x. The
                // mask holds only 0 and -1, and -1 has every bit set, so the result is 0 as soon
                // as one of the five is inside.
                const int all = before[i] & before[i - 1] & before[i + 1] & before[i - stride] & before[i + stride];
                if (all == kInArea) MaskData(x, y) = kInArea;
            }
        }
    }
}

void MarkLandingSquares(const Lander& lander, int range, LandingBy by) {
    ClearMask();
    const Square at = lander.position;
    if (!IsInside(at.x, at.y)) return;  // a stale square: nowhere to land from
    for (int x = std::max(1, at.x - range); x <= std::min(at.x + range, MapWidth); ++x) {
        for (int y = std::max(1, at.y - range); y <= std::min(at.y + range, MapHeight); ++y) {
            if (Distance(at, {x, y}) > range || UnitGrid(x, y) != nullptr) continue;
            if (MayLandOn(lander, {x, y}, by)) MaskData(x, y) = kInArea;
        }
    }
}

}  // namespace qel::Map
