/*
 * Marks the squares of an area in the map's shared mask, which is the only result these functions
 * leave. A shape normally clears the mask first, so it replaces the one before; a sector can be
 * told to add to it instead. Lines and sectors step outward from a centre in one direction, and
 * the crosses repeat that for all four. The centre is marked whatever the range, so an unknown
 * direction word adds the centre alone.
 */
#include "map/area_shapes.h"

#include <algorithm>
#include <cstdlib>

#include "base/square.h"
#include "base/word_table.h"
#include "map/line_walk.h"
#include "map/map_grid.h"

namespace qel::Map {
namespace {

// The table holds nothing but words, so their order has to stay that of the Direction values.
constexpr TextView kDirectionWords[] = {u"N", u"S", u"W", u"E"};
constexpr TextView kPartyWords[] = {u"味方",   u"ＮＰＣ", u"味方の敵", u"ＮＰＣの敵", u"敵",
                                    u"敵の敵", u"中立",   u"中立の敵", u"空間"};

constexpr Square StepOf(Direction direction) {
    switch (direction) {
        case Direction::North: return {0, -1};
        case Direction::South: return {0, 1};
        case Direction::West: return {-1, 0};
        case Direction::East: return {1, 0};
        case Direction::None: break;
    }
    return {0, 0};
}

/// The step to the squares beside a line: across it.
constexpr Square SideOf(Square step) { return {step.y, step.x}; }

void Mark(Square square) {
    if (IsOnMap(square)) MaskData(square.x, square.y) = kInArea;
}

// Unlike Mark, this writes without a check, so the centre has to lie on the map.
void MarkCentre(int x, int y) { MaskData(x, y) = kInArea; }

void MarkLine(Square centre, int minRange, int maxRange, Direction direction, bool wide) {
    if (direction == Direction::None) return;
    const Square step = StepOf(direction);
    const Square side = SideOf(step);
    for (int i = minRange; i <= maxRange; ++i) {
        const Square square{centre.x + i * step.x, centre.y + i * step.y};
        Mark(square);
        // The first and last squares stay one wide: in a range of 1 to 4, distances 2 and 3 are
        // three squares wide.
        if (wide && i > minRange && i < maxRange && IsOnMap(square)) {
            Mark(square + side);
            Mark(Square{square.x - side.x, square.y - side.y});
        }
    }
}

constexpr Direction kAllDirections[] = {Direction::North, Direction::South, Direction::West, Direction::East};

// Counts the squares to each side of the middle: at distance 4, kinds 1 to 4 give 1, 2, 3 and 4,
// so rows of 3, 5, 7 and 9. Another kind gives -1, and the loop in MarkSector then marks nothing.
int HalfWidth(int kind, int distance) {
    switch (kind) {
        case 1: return distance / 3;
        case 2: return distance / 2;
        case 3: return distance - 1;
        case 4: return distance;
        default: return -1;
    }
}

void MarkSector(Square centre, int minRange, int maxRange, Direction direction, int kind) {
    if (direction == Direction::None) return;
    const Square step = StepOf(direction);
    const Square side = SideOf(step);
    for (int d = minRange; d <= maxRange; ++d) {
        const Square middle{centre.x + d * step.x, centre.y + d * step.y};
        // The step is straight, so once the middle leaves the map, the squares further out are off
        // it too.
        if (!IsOnMap(middle)) break;
        const int w = HalfWidth(kind, d);
        for (int across = -w; across <= w; ++across)
            Mark(Square{middle.x + across * side.x, middle.y + across * side.y});
    }
}

}  // namespace

Direction ParseDirection(TextView word) { return FindWord<Direction>(kDirectionWords, word).value_or(Direction::None); }

PartyWord ParsePartyWord(TextView word) { return FindWord<PartyWord>(kPartyWords, word).value_or(PartyWord::Any); }

void AreaInCross(int x, int y, int minRange, int maxRange) {
    ClearMask();
    for (const Direction direction : kAllDirections) MarkLine({x, y}, minRange, maxRange, direction, false);
    MarkCentre(x, y);
}

void AreaInWideCross(int x, int y, int minRange, int maxRange) {
    ClearMask();
    for (const Direction direction : kAllDirections) MarkLine({x, y}, minRange, maxRange, direction, true);
    MarkCentre(x, y);
}

void AreaInLine(int x, int y, int minRange, int maxRange, TextView direction) {
    ClearMask();
    MarkLine({x, y}, minRange, maxRange, ParseDirection(direction), false);
    MarkCentre(x, y);
}

void AreaInWideLine(int x, int y, int minRange, int maxRange, TextView direction) {
    ClearMask();
    MarkLine({x, y}, minRange, maxRange, ParseDirection(direction), true);
    MarkCentre(x, y);
}

void AreaInSector(int x, int y, int minRange, int maxRange, TextView direction, int kind, bool keepMask) {
    // With keepMask the squares marked earlier stay, so several sectors can be joined into one
    // area.
    if (!keepMask) ClearMask();
    MarkSector({x, y}, minRange, maxRange, ParseDirection(direction), kind);
    MarkCentre(x, y);
}

void AreaInSectorCross(int x, int y, int minRange, int maxRange, int kind) {
    ClearMask();
    for (const Direction direction : kAllDirections) MarkSector({x, y}, minRange, maxRange, direction, kind);
    MarkCentre(x, y);
}

void AreaInPointToPoint(int x1, int y1, int x2, int y2) {
    ClearMask();
    MarkCentre(x1, y1);
    // Both squares handed over at a step are marked, without a check against the map's edge, so
    // the two end points have to lie on the map.
    WalkLine({x1, y1}, {x2, y2}, [](Square corner, Square square) {
        MaskData(corner.x, corner.y) = kInArea;
        MaskData(square.x, square.y) = kInArea;
        return false;
    });
}

}  // namespace qel::Map
