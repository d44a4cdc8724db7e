/*
 * Translates a unit's features and adaptations into the plain flags and name lists that the
 * movement searches work with. The functions only read the unit, and their results are snapshots:
 * a change of area, form or features calls for reading them again.
 */
#include "base/lists.h"
#include "data/unit_data.h"
#include "map/movement_rules.h"
#include "support/error_report.h"
#include "units/unit.h"

namespace qel::Map {
namespace {

// Only a dash counts as unset; any other letter passes, whatever its grade.
bool AdaptionLetterIsSet(const Unit& unit, int position) {
    if (unit.Data == nullptr) return false;
    const TextView letter = Mid(unit.Data->Adaption, position, 1);
    return letter != u"-";
}

// Names begin at the second element, so a list of one element adds nothing.
void AppendNames(TerrainNames& names, TextView data) {
    const int count = LLength(data);
    for (int i = 2; i <= count; ++i) names.emplace_back(LIndex(data, i));
}

}  // namespace

// Land, water and air need both the means of transport and a nonzero adaptation, while underwater
// and space accept either the letter or the feature.
MovementFlags ReadMovementFlags(const Unit& unit) {
    MovementFlags flags;
    flags.land = unit.IsTransAvailable(u"陸") && unit.Adaption(2) != 0;
    flags.water = unit.IsTransAvailable(u"水") && unit.Adaption(3) != 0;
    flags.air = unit.IsTransAvailable(u"空") && unit.Adaption(1) != 0;
    flags.airOrSpace = flags.air || (unit.IsTransAvailable(u"宇宙") && unit.Adaption(4) != 0);
    flags.underwater = AdaptionLetterIsSet(unit, 3) || unit.IsFeatureAvailable(u"水中移動");
    flags.space = AdaptionLetterIsSet(unit, 4) || unit.IsFeatureAvailable(u"宇宙移動");
    flags.surface = unit.IsFeatureAvailable(u"水上移動") || unit.IsFeatureAvailable(u"ホバー移動");
    flags.swim = unit.IsFeatureAvailable(u"水泳");
    return flags;
}

TerrainNames TerrainAdaptionList(const Unit& unit) {
    TerrainNames names;
    if (!unit.IsFeatureAvailable(u"地形適応")) return names;
    for (int i = 1; i <= unit.CountFeature(); ++i) {
        if (unit.Feature(i) != u"地形適応") continue;
        const Text& data = unit.FeatureData(i);
        if (LLength(data) == 0) {
            GUI::FatalError(Concat(u"ユニット「", unit.Name(), u"」の地形適応能力に対応地形が指定されていません"));
        }
        AppendNames(names, data);
    }
    return names;
}

// In the air or underground no limit applies. Elsewhere a restriction without names still sets
// `restricted`, and an empty allowed list then admits no terrain.
TerrainLimits ReadTerrainLimits(const Unit& unit) {
    TerrainLimits limits;
    if (unit.Area == Area::Air || unit.Area == Area::Underground) return limits;
    if (unit.IsFeatureAvailable(u"移動制限")) {
        limits.restricted = true;
        AppendNames(limits.allowed, unit.FeatureData(u"移動制限"));
    }
    if (unit.IsFeatureAvailable(u"進入不可")) {
        limits.forbids = true;
        AppendNames(limits.forbidden, unit.FeatureData(u"進入不可"));
    }
    return limits;
}

bool IsPhasing(const Unit& unit) {
    return unit.IsFeatureAvailable(u"透過移動") || unit.IsUnderSpecialPowerEffect(u"透過移動");
}

}  // namespace qel::Map
