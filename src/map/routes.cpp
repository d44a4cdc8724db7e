/*
 * Turns a finished movement search into a route, and picks target squares for units.
 * SearchMoveRoute walks downhill over the stored TotalMoveCost values from the destination to the
 * start square, so that search must have run first. NearestPoint builds a table of terrain costs
 * for the unit, spreads distances outward from the goal over it, then scans the free squares of
 * MaskData. SafestPoint spreads plain step counts from the hostile squares and scans the same mask
 * for the largest. The work tables are static and refilled by each call, so calls must not
 * overlap.
 */
#include "map/routes.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "data/terrain.h"
#include "map/map_grid.h"
#include "map/table.h"

namespace qel::Map {
namespace {

// Also the starting value of the distance tables. A sum that includes this cost is not below the
// stored X, so a barred square is never improved and nothing spreads through it.
constexpr int X = kUnreachable;

enum class Step { North, South, West, East };
constexpr Square StepOf(Step step) {
    switch (step) {
        case Step::North: return {0, -1};
        case Step::South: return {0, 1};
        case Step::West: return {-1, 0};
        case Step::East: return {1, 0};
    }
    return {};
}
constexpr Step kAcrossFirst[] = {Step::West, Step::East, Step::North, Step::South};
constexpr Step kDownFirst[] = {Step::North, Step::South, Step::West, Step::East};

/// The unit's square: where the last search started, the last such square in column order.
std::optional<Square> SearchStart() {
    std::optional<Square> start;
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            if (TotalMoveCost(x, y) == 0) start = Square{x, y};
        }
    }
    return start;
}

// Left squared, since it only serves comparisons and stays exact in integers: (1, 1) to (4, 5)
// gives 9 + 16 = 25.
int DistanceSquared(Square a, Square b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

/// The nearest-square search's cost of entering terrain; cases that no rule names cost nothing.
int SeekerCost(const Seeker& seeker, const TerrainData& terrain) {
    using enum TerrainKind;
    const TerrainKind kind = ParseTerrainKind(terrain.Class);
    const bool adapted = Holds(seeker.adaption, terrain.Name);
    // Adaptation can only lower the cost: 6 becomes 2, while 1 stays 1.
    const int capped = adapted ? std::min(terrain.MoveCost, 2) : terrain.MoveCost;
    const MovementFlags& f = seeker.flags;
    const bool onLand = kind == Land || kind == Indoor || kind == Moon;
    int cost = 0;
    switch (seeker.area) {
        case qel::Area::Air: cost = kind == Sky ? capped : 2; break;
        case qel::Area::Ground:
        case qel::Area::Underwater: {
            const bool under = seeker.area == qel::Area::Underwater;
            if (onLand) cost = f.land ? capped : X;
            if (kind == Water) cost = f.water ? 2 : (under || f.underwater) ? capped : X;
            if (kind == DeepWater) cost = f.water ? 1 : X;
            if (kind == Sky) cost = X;
            break;
        }
        case qel::Area::WaterSurface:
            if (onLand) cost = f.land ? capped : X;
            if (kind == Water || kind == DeepWater) cost = 2;
            if (kind == Sky) cost = X;
            break;
        case qel::Area::Space: cost = capped; break;
        case qel::Area::Underground: cost = kind == Land ? 2 : X; break;
        case qel::Area::None:
        case qel::Area::Other: break;
    }
    const Text& name = terrain.Name;
    // From here on a later rule overwrites an earlier one, so the order decides. A hovering ground
    // unit pays 1 on 砂漠 even when its limits have just set X, and a jumping one pays 1 on land
    // that is no 線路.
    if (seeker.rails && seeker.area == qel::Area::Ground) cost = name == u"線路" ? 1 : X;
    if (seeker.limits.restricted && !Holds(seeker.limits.allowed, name)) cost = X;
    if (seeker.limits.forbids && Holds(seeker.limits.forbidden, name)) cost = X;
    const bool grounded = seeker.area == qel::Area::Ground || seeker.area == qel::Area::WaterSurface;
    if (seeker.hover && grounded && (name == u"砂漠" || name == u"月面")) cost = 1;
    if (seeker.jumps && (grounded || seeker.area == qel::Area::Underwater) && (kind == Land || kind == Moon)) cost = 1;
    return cost;
}

void FillSeekerCosts(const Seeker& seeker, Table<int>& costs) {
    costs.Reset(0, MapWidth + 1, 0, MapHeight + 1, 0);
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            costs(x, y) = SeekerCost(seeker, Qel::TerrainList().Item(MapData(x, y).EffectiveTerrain()));
        }
    }
}

/// Distances from the goal, relaxed over a diamond that grows by one square a pass, until the
/// unit's square is about as near as it can be or nothing changes. Each pass reads the values of
/// the one before. A square can improve only when it has just come into the diamond or when it or a
/// neighbour improved in the pass before, so only those squares are visited.
void FillGoalDistances(const Table<int>& costs, Square goal, Square unitSquare, Table<int>& distance) {
    distance.Reset(0, MapWidth + 1, 0, MapHeight + 1, X);
    distance(goal.x, goal.y) = 0;
    static Table<int> previous;
    static Table<int> visited;
    previous = distance;
    visited.Reset(0, MapWidth + 1, 0, MapHeight + 1, 0);
    // For a Distance of 5 the search ends once the unit's square holds 7 or less. Other squares
    // may then still hold X or a sum that more passes would lower.
    const int enough = Distance(goal, unitSquare) + 2;
    const bool unitOnMap = IsInside(unitSquare.x, unitSquare.y);
    // The tables share their bounds, so one index serves them all; the border around the map
    // keeps every neighbour inside.
    const int across = previous.stride();
    // Values lie column by column, so i - across and i + across are the western and eastern
    // neighbours, i - 1 and i + 1 the northern and southern. With 15 rows the stride is 17: (3, 4)
    // has index 55 and (2, 4) has 38.
    int* before = previous.data();
    const int* cost = costs.data();
    int* after = distance.data();
    static std::vector<Square> improved;
    static std::vector<Square> improving;
    static std::vector<Square> candidates;
    improved.clear();
    for (int pass = 1; pass <= 3 * (MapWidth + MapHeight); ++pass) {
        // Brings the snapshot level with the last pass by copying only the squares that changed.
        // Skipping this would leave their neighbours computing from old values.
        for (const Square square : improved) {
            const std::size_t i = previous.Index(square.x, square.y);
            before[i] = after[i];
        }
        candidates.clear();
        const auto consider = [&](int x, int y) {
            if (!IsInside(x, y)) return;
            // Marks hold the pass number, so they need no clearing between passes, and a square
            // reached from several sides is listed once.
            int& mark = visited(x, y);
            if (mark == pass) return;
            mark = pass;
            candidates.push_back({x, y});
        };
        // Only the rim of the diamond is new in a pass: in pass 2 these are the 8 squares exactly
        // two steps from the goal.
        for (int x = goal.x - pass; x <= goal.x + pass; ++x) {
            const int reach = pass - std::abs(goal.x - x);
            consider(x, goal.y - reach);
            if (reach > 0) consider(x, goal.y + reach);
        }
        for (const Square square : improved) {
            consider(square.x, square.y);
            for (const Square step : kNeighbourSteps) consider(square.x + step.x, square.y + step.y);
        }
        improving.clear();
        for (const Square square : candidates) {
            const std::size_t i = previous.Index(square.x, square.y);
            // A square pays its own cost on top of its cheapest neighbour, and the goal pays
            // nothing: next to the goal a cost of 2 gives 2, and a cost of 4 behind that gives 6.
            const int least =
                std::min({before[i], before[i - across], before[i + across], before[i - 1], before[i + 1]}) + cost[i];
            if (least < before[i]) {
                after[i] = least;
                improving.push_back(square);
            }
        }
        std::swap(improved, improving);
        if (improved.empty() || (unitOnMap && distance(unitSquare.x, unitSquare.y) <= enough)) break;
    }
}

}  // namespace

std::vector<Square> SearchMoveRoute(int destX, int destY) {
    std::vector<Square> route{{destX, destY}};
    const std::optional<Square> start = SearchStart();
    // Without a start square, or with a destination off the map, the route is the destination
    // alone.
    if (!start || !IsInside(destX, destY)) return route;
    // This changes shared state: the start square stays cleared after the return. The walk could
    // otherwise not step onto it from a neighbour.
    PointInZOC(start->x, start->y) = 0;

    Square current{destX, destY};
    std::optional<Step> previous;
    // Each step goes to a strictly lower cost, so the walk cannot circle and must end.
    while (TotalMoveCost(current.x, current.y) > 0) {
        int best = TotalMoveCost(current.x, current.y);
        std::optional<Step> taken;
        const auto consider = [&](Step step) {
            const Square next = current + StepOf(step);
            if (TotalMoveCost(next.x, next.y) < best && PointInZOC(next.x, next.y) <= 0) {
                best = TotalMoveCost(next.x, next.y);
                taken = step;
            }
        };
        // Asked first because a later direction must be strictly cheaper to replace it: when west
        // and north both cost 4 and the last step went west, the walk goes west again.
        if (previous) consider(*previous);
        const bool across = std::abs(current.y - start->y) < std::abs(current.x - start->x);
        for (const Step step : across ? kAcrossFirst : kDownFirst) consider(step);
        // Zones of control can block every cheaper neighbour; the route then stops short of the
        // start.
        if (!taken) break;
        current = current + StepOf(*taken);
        route.push_back(current);
        previous = taken;
    }
    return route;
}

Square NearestPoint(const Seeker& seeker, Square goal) {
    goal = {std::clamp(goal.x, 1, MapWidth), std::clamp(goal.y, 1, MapHeight)};
    Square chosen = seeker.position;
    static Table<int> costs;
    static Table<int> distance;
    FillSeekerCosts(seeker, costs);
    FillGoalDistances(costs, goal, seeker.position, distance);

    // The unit's own square is the one to beat. A position outside the table counts as
    // unreachable.
    int best = distance.Contains(chosen.x, chosen.y) ? distance(chosen.x, chosen.y) : X;
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            if (MaskData(x, y) != kInArea || UnitGrid(x, y) != nullptr) continue;
            const int here = distance(x, y);
            // Equal distances are settled by the straight line to the goal. This also decides when
            // the goal is cut off and all hold X: with the goal at (5, 5), a free (4, 4) at 2
            // beats the unit's (2, 2) at 18.
            const bool nearer = here == best && DistanceSquared(goal, {x, y}) < DistanceSquared(goal, chosen);
            if (here < best || nearer) {
                best = here;
                chosen = {x, y};
            }
        }
    }
    return chosen;
}

Square SafestPoint(std::span<const Square> hostiles, Square unitSquare, Square current) {
    static Table<int> distance;
    static Table<int> previous;
    distance.Reset(0, MapWidth + 1, 0, MapHeight + 1, X);
    for (const Square hostile : hostiles) {
        if (IsInside(hostile.x, hostile.y)) distance(hostile.x, hostile.y) = 0;
    }
    for (bool changed = true; changed;) {
        changed = false;
        previous = distance;
        for (int x = 1; x <= MapWidth; ++x) {
            for (int y = 1; y <= MapHeight; ++y) {
                const int least = std::min({previous(x, y), previous(x - 1, y) + 1, previous(x + 1, y) + 1,
                                            previous(x, y - 1) + 1, previous(x, y + 1) + 1});
                if (least < previous(x, y)) {
                    distance(x, y) = least;
                    changed = true;
                }
            }
        }
    }

    // The distance of `current` is not looked up, so the first free square with a distance above 0
    // replaces it. Without hostiles all squares hold X, and the free one nearest the unit wins.
    int best = 0;
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            if (MaskData(x, y) != kInArea || UnitGrid(x, y) != nullptr) continue;
            const int here = distance(x, y);
            const bool nearer =
                here == best && DistanceSquared(unitSquare, {x, y}) < DistanceSquared(unitSquare, current);
            if (here > best || nearer) {
                best = here;
                current = {x, y};
            }
        }
    }
    return current;
}

}  // namespace qel::Map
