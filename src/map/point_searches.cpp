#include <vector>

#include "base/lists.h"
#include "map/routes.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Map {
namespace {

/// Unlike the movement range, this search reads only the first 地形適応 feature, and never fails.
TerrainNames FirstAdaptionList(const Unit& unit) {
    TerrainNames names;
    const Text& data = unit.FeatureData(u"地形適応");
    for (int i = 2; i <= LLength(data); ++i) names.emplace_back(LIndex(data, i));
    return names;
}

Seeker SeekerOf(const Unit& unit) {
    Seeker seeker;
    seeker.position = {unit.X, unit.Y};
    seeker.area = unit.Area.Kind();
    seeker.flags = ReadMovementFlags(unit);
    seeker.adaption = FirstAdaptionList(unit);
    seeker.limits = ReadTerrainLimits(unit);
    seeker.rails = unit.IsFeatureAvailable(u"線路移動");
    seeker.hover = unit.IsFeatureAvailable(u"ホバー移動");
    seeker.jumps = unit.IsFeatureAvailable(u"ジャンプ移動");
    return seeker;
}

}  // namespace

Square SearchNearestPoint(Unit& unit, int goalX, int goalY) { return NearestPoint(SeekerOf(unit), {goalX, goalY}); }

Square SearchSafetyPoint(Unit& unit, Square current) {
    // Every unit of the roster is asked, in order: a confused unit tosses a coin for each.
    std::vector<Square> hostiles;
    for (int i = 1; i <= Units::Count(); ++i) {
        const Unit& other = Units::At(i);
        if (unit.IsEnemy(other, false)) hostiles.push_back({other.X, other.Y});
    }
    return SafestPoint(hostiles, {unit.X, unit.Y}, current);
}

}  // namespace qel::Map
