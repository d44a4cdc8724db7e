#include "map/movement_search.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/terrain.h"
#include "map/map_grid.h"

namespace qel::Map {
namespace {

constexpr int X = kUnreachable;
constexpr int kStep = 2;
/// Leaving a square inside a zone of control costs this much more, which no budget holds.
constexpr int kZonePenalty = 10'000;

struct Box {
    int left, right, top, bottom;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

Box ClipToMap(Square centre, int reach) {
    return {std::max(1, centre.x - reach), std::min(centre.x + reach, MapWidth), std::max(1, centre.y - reach),
            std::min(centre.y + reach, MapHeight)};
}

// The private tables of the search: sized with the map, kept between calls.
Table<int> enterCost;
Table<int> previousCost;
Table<int> zonePenalty;

/// Sized for the map with a border of one square; true when it was made anew.
bool SizeTable(Table<int>& table, int fill = 0) {
    if (table.lowX() == 0 && table.highX() == MapWidth + 1 && table.highY() == MapHeight + 1) return false;
    table.Reset(0, MapWidth + 1, 0, MapHeight + 1, fill);
    return true;
}

/// Sized for the map with a border of one square, and filled.
void PrepareTable(Table<int>& table, int fill) {
    if (!SizeTable(table, fill)) table.Fill(fill);
}

/// Step 6: the cost of terrain for the area that the search moves in.
int BaseCost(TerrainKind kind, qel::Area area, int cost, int capped, const MovementFlags& f) {
    using enum TerrainKind;
    switch (area) {
        case qel::Area::Air:
            if (kind == Sky) return cost;
            if (kind == Space) return f.space ? capped : X;
            return kStep;
        case qel::Area::Ground:
        case qel::Area::WaterSurface:
        case qel::Area::Underwater: {
            const bool surface = area == qel::Area::WaterSurface;
            const bool under = area == qel::Area::Underwater;
            switch (kind) {
                case Land:
                case Indoor:
                case Moon: return f.land ? capped : X;
                case Water:
                    if (surface) return kStep;
                    if (under) return f.water ? kStep : capped;
                    return f.water || f.surface ? kStep : f.underwater ? capped : X;
                case DeepWater:
                    if (surface) return kStep;
                    if (under) return f.water ? kStep : f.swim ? cost : X;
                    return f.water || f.surface ? kStep : f.swim ? cost : X;
                case Space: return f.space ? capped : X;
                case Sky:
                case Other: return X;
            }
            return X;
        }
        case qel::Area::Space:
            switch (kind) {
                case Land:
                case Indoor: return f.air ? kStep : f.land ? capped : X;
                case Moon: return f.airOrSpace ? kStep : f.land ? capped : X;
                case Water: return f.water || f.surface ? kStep : f.underwater ? capped : X;
                case DeepWater: return f.water || f.surface ? kStep : f.swim ? cost : X;
                case Sky: return f.air ? capped : X;
                case Space: return capped;
                case Other: return X;
            }
            return X;
        case qel::Area::Underground: return kind == Land || kind == Moon ? kStep : X;
        case qel::Area::None:
        case qel::Area::Other: return X;
    }
    return X;
}

/// Steps 6 and 7 for one terrain: the same on every square of it, so each is worked out once.
int TerrainCost(const Mover& mover, int terrainID) {
    const TerrainData& terrain = Qel::TerrainList().Item(terrainID);
    const Text& name = terrain.Name;
    const int capped = Holds(mover.adaption, name) ? std::min(terrain.MoveCost, kStep) : terrain.MoveCost;
    const qel::Area searchArea = mover.byJump ? qel::Area::Air : mover.area;
    int cost = BaseCost(ParseTerrainKind(terrain.Class), searchArea, terrain.MoveCost, capped, mover.flags);
    if (mover.rails && mover.area == qel::Area::Ground && !mover.byJump) cost = name == u"線路" ? kStep : X;
    if (!mover.byJump) {
        if (mover.limits.restricted && !Holds(mover.limits.allowed, name)) cost = X;
        if (mover.limits.forbids && Holds(mover.limits.forbidden, name)) cost = X;
    }
    const bool hovering = searchArea == qel::Area::Ground || searchArea == qel::Area::WaterSurface;
    if (mover.hover && hovering && (name == u"砂漠" || name == u"雪原")) cost = kStep;
    if (mover.phasing) cost = kStep;
    return cost;
}

void LayEnterCosts(const Mover& mover, const Box& box) {
    constexpr int kUnknown = -1;
    static std::vector<int> byTerrain;
    byTerrain.assign(TerrainDataList::kMaxID + 1, kUnknown);
    const SquareData* squares = MapData.data();
    int* costs = enterCost.data();
    for (int x = box.left; x <= box.right; ++x) {
        const SquareData* square = squares + MapData.Index(x, box.top);
        int* cost = costs + enterCost.Index(x, box.top);
        for (int y = box.top; y <= box.bottom; ++y, ++square, ++cost) {
            const int id = square->EffectiveTerrain();
            if (id < 0 || id > TerrainDataList::kMaxID) throw RangeError{u"a terrain number outside the table"};
            int& known = byTerrain[static_cast<std::size_t>(id)];
            if (known == kUnknown) known = TerrainCost(mover, id);
            *cost = known;
        }
    }
}

/// A cancellation already laid keeps out every zone not stronger than it.
void LayZoneStrength(int x, int y, int strength) {
    int& value = PointInZOC(x, y);
    if (value < 0) {
        if (strength > -value) value = strength;
    } else {
        value = std::max(strength, value);
    }
}

void LayZone(Square at, const Zone& zone) {
    if (!zone.horizontal && !zone.vertical) {
        const Box box = ClipToMap(at, zone.range);
        for (int x = box.left; x <= box.right; ++x) {
            for (int y = box.top; y <= box.bottom; ++y) {
                if (Distance(at, {x, y}) <= zone.range) LayZoneStrength(x, y, zone.strength);
            }
        }
        return;
    }
    LayZoneStrength(at.x, at.y, zone.strength);
    for (int i = -zone.range; i <= zone.range; ++i) {
        if (i == 0) continue;
        if (zone.horizontal && IsInside(at.x + i, at.y)) LayZoneStrength(at.x + i, at.y, zone.strength);
        if (zone.vertical && IsInside(at.x, at.y + i)) LayZoneStrength(at.x, at.y + i, zone.strength);
    }
}

void CancelZones(Square at, int strength, int radius) {
    const Box box = ClipToMap(at, radius);
    for (int x = box.left; x <= box.right; ++x) {
        for (int y = box.top; y <= box.bottom; ++y) {
            if (Distance(at, {x, y}) <= radius) PointInZOC(x, y) -= strength;
        }
    }
}

/// Step 8, in roster order: a zone laid before a cancellation is weakened by it. A unit counts
/// when its zone, or the radius of its cancellation, reaches within the budget.
void LayUnits(const Mover& mover, std::span<const Bystander> bystanders) {
    for (const Bystander& other : bystanders) {
        const int distance = Distance(mover.position, other.position);
        if (other.hostile) enterCost(other.position.x, other.position.y) = X;
        if (other.zone && mover.budget >= distance - other.zone->range) LayZone(other.position, *other.zone);
        if (other.cancelStrength > 0 && mover.budget >= distance - other.cancelRadius) {
            CancelZones(other.position, other.cancelStrength, other.cancelRadius);
        }
    }
}

void LayMoveStops(const Box& box) {
    // Asked once for each terrain: a feature look-up on every square would cost more than the search.
    enum : signed char { kUnknown = -1, kGoesOn = 0, kStops = 1 };
    static std::vector<signed char> byTerrain;
    byTerrain.assign(TerrainDataList::kMaxID + 1, kUnknown);
    for (int x = box.left; x <= box.right; ++x) {
        for (int y = box.top; y <= box.bottom; ++y) {
            const int id = MapData(x, y).EffectiveTerrain();
            signed char& stops = byTerrain[static_cast<std::size_t>(id)];
            if (stops == kUnknown) stops = Qel::TerrainList().IsFeatureAvailable(id, u"移動停止") ? kStops : kGoesOn;
            if (stops == kStops) PointInZOC(x, y) = kMoveStop;
        }
    }
}

/// Step 10. Pass j extends every path by one square and reads only the values of pass j - 1. A pass
/// that changes nothing leaves every later pass nothing to change, so the search may stop there.
/// The result is that of visiting the whole square window of each pass.
void SearchCosts(Square start, int budget) {
    TotalMoveCost.Fill(X);
    TotalMoveCost(start.x, start.y) = 0;
    // Both are read only where a pass has written them first: the copy of its window, and the
    // penalties of the squares within the budget and their neighbours.
    SizeTable(previousCost);
    SizeTable(zonePenalty);
    const Box reach{std::max(0, start.x - budget - 1), std::min(start.x + budget + 1, MapWidth + 1),
                    std::max(0, start.y - budget - 1), std::min(start.y + budget + 1, MapHeight + 1)};
    for (int x = reach.left; x <= reach.right; ++x) {
        for (int y = reach.top; y <= reach.bottom; ++y) zonePenalty(x, y) = PointInZOC(x, y) > 0 ? kZonePenalty : 0;
    }
    const int* penalty = zonePenalty.data();

    const std::ptrdiff_t stride = TotalMoveCost.stride();
    int* total = TotalMoveCost.data();
    int* previous = previousCost.data();
    const int* cost = enterCost.data();
    for (int j = 1; j <= budget; ++j) {
        const Box copy{std::max(0, start.x - j - 1), std::min(start.x + j + 1, MapWidth + 1),
                       std::max(0, start.y - j - 1), std::min(start.y + j + 1, MapHeight + 1)};
        const std::size_t rows = static_cast<std::size_t>(copy.bottom - copy.top + 1);
        for (int x = copy.left; x <= copy.right; ++x) {
            const std::size_t first = TotalMoveCost.Index(x, copy.top);
            std::memcpy(previous + first, total + first, rows * sizeof(int));
        }
        const int* leave = j >= 2 ? penalty : nullptr;
        // Within j steps lie only the squares of the diamond of radius j; outside it nothing can change.
        bool changed = false;
        for (int x = std::max(1, start.x - j); x <= std::min(start.x + j, MapWidth); ++x) {
            const int reach = j - std::abs(x - start.x);
            const int top = std::max(1, start.y - reach);
            const int bottom = std::min(start.y + reach, MapHeight);
            for (std::size_t i = TotalMoveCost.Index(x, top), end = TotalMoveCost.Index(x, bottom); i <= end; ++i) {
                const int before = previous[i];
                int least = before;
                if (leave != nullptr) {
                    least =
                        std::min({least, previous[i - 1] + leave[i - 1], previous[i + 1] + leave[i + 1],
                                  previous[i - stride] + leave[i - stride], previous[i + stride] + leave[i + stride]});
                } else {
                    least =
                        std::min({least, previous[i - 1], previous[i + 1], previous[i - stride], previous[i + stride]});
                }
                const int after = std::min(least + cost[i], before);
                if (after != before) {
                    total[i] = after;
                    changed = true;
                }
            }
        }
        if (!changed) break;
    }
}

void MarkReachable(const Box& box, int budget) {
    ClearMask();
    for (int x = box.left; x <= box.right; ++x) {
        for (int y = box.top; y <= box.bottom; ++y) {
            if (TotalMoveCost(x, y) <= budget && UnitGrid(x, y) == nullptr) MaskData(x, y) = kInArea;
        }
    }
}

/// Step 12: a jump or a phasing move must still end where the unit can stand.
void KeepStandableEnds(const Mover& mover, const Box& box) {
    for (int x = box.left; x <= box.right; ++x) {
        for (int y = box.top; y <= box.bottom; ++y) {
            if (MaskData(x, y) != kInArea || UnitGrid(x, y) != nullptr) continue;
            const TerrainData& terrain = Qel::TerrainList().Item(MapData(x, y).EffectiveTerrain());
            const bool standable = MayStandOn(mover.area, ParseTerrainKind(terrain.Class), terrain.MoveCost,
                                              mover.flags, StandRule::MoveEnd);
            if (!standable || !mover.limits.Admits(terrain.Name)) MaskData(x, y) = kOutOfArea;
        }
    }
}

}  // namespace

void SearchMoveArea(const Mover& mover, std::span<const Bystander> bystanders) {
    const Box box = ClipToMap(mover.position, mover.budget);
    // The shared tables too: a map that was left keeps the size of the one before.
    PrepareTable(enterCost, X);
    PrepareTable(TotalMoveCost, X);
    PrepareTable(PointInZOC, 0);
    if (!IsInside(mover.position.x, mover.position.y)) {
        // A unit off the map has nowhere to go, and its stale square indexes nothing.
        TotalMoveCost.Fill(X);
        ClearMask();
        return;
    }
    LayEnterCosts(mover, box);
    LayUnits(mover, bystanders);
    if (!mover.byJump) LayMoveStops(box);
    SearchCosts(mover.position, mover.budget);
    MarkReachable(box, mover.budget);
    if (mover.byJump || mover.phasing) KeepStandableEnds(mover, box);
    MarkOwnSquare(mover.position.x, mover.position.y);
}

const Table<int>& LastEnterCost() { return enterCost; }

}  // namespace qel::Map
