#include "rules/nearest_enemy.h"

#include <cstdlib>

#include "data/vocabulary.h"
#include "map/map_grid.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

constexpr int kNobodyNear = 1000;

/// A mode that names a side restricts the chase to that side.
bool ModeAllows(const Unit& unit, const Unit& other) {
    const Text mode = unit.Mode();
    const std::optional<Side> side = ParseSide(mode);
    return !side || other.Party() == *side;
}

}  // namespace

bool IsSeenBy(const Unit& unit, const Unit& other, int distance) {
    if (other.IsUnderSpecialPowerEffect(u"隠れ身")) return false;
    if (!other.IsFeatureAvailable(u"ステルス") || other.IsConditionSatisfied(u"ステルス無効") ||
        unit.IsFeatureAvailable(u"ステルス無効化")) {
        return true;
    }
    // The level is a distance as it stands: a level of 1.5 hides the unit two squares away.
    if (other.IsFeatureLevelSpecified(u"ステルス")) return distance <= other.FeatureLevel(u"ステルス");
    return distance < 4;
}

Unit* SearchNearestEnemy(Unit& unit) {
    Unit* nearest = nullptr;
    int best = kNobodyNear;
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            Unit* other = Map::UnitGrid(x, y);
            if (!other || other == &unit) continue;
            const int distance = std::abs(unit.X - x) + std::abs(unit.Y - y);
            if (distance >= best) continue;
            // Asked in this order: the ally test rolls the dice under 混乱.
            if (unit.IsAlly(*other) || !ModeAllows(unit, *other)) continue;
            if (other->Area == Area::Underground || !IsSeenBy(unit, *other, distance)) continue;
            nearest = other;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace qel::COM
