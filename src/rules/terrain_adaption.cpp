#include "rules/terrain_adaption.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "data/weapon_data.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/adaption_ranks.h"
#include "units/unit.h"

namespace qel {
namespace {

enum AreaIndex { kAir = 1, kGround = 2, kWater = 3, kSpace = 4 };
constexpr int kRankA = 4;
constexpr int kRankS = 5;

// Columns: no option, shifted down, eased, both; rows: rank 0 to 5.
constexpr double kMultipliers[4][6] = {
    {0, 0.6, 0.8, 1.0, 1.2, 1.4},
    {0, 0.4, 0.6, 0.8, 1.0, 1.2},
    {0, 0.8, 0.9, 1.0, 1.1, 1.2},
    {0, 0.7, 0.8, 0.9, 1.0, 1.1},
};

bool StandsOnMoon(const Unit& unit) { return Map::IsMoonSurface(unit.X, unit.Y); }

char16_t AdaptionLetter(const WeaponData& weapon, int areaIndex) {
    const std::size_t i = static_cast<std::size_t>(areaIndex - 1);
    return i < weapon.Adaption.size() ? weapon.Adaption[i] : u'-';
}

/// The weapon's letter that counts against a target in `area`; 0 for underground and for the
/// words that are no area.
int WeaponAreaIndex(const Unit& unit, const WeaponData& weapon, Area area) {
    switch (area) {
        case Area::Air: return kAir;
        case Area::Ground: return StandsOnMoon(unit) ? kSpace : kGround;
        // Only a weapon made for the surface fights there; others strike it as ground.
        case Area::WaterSurface: return AdaptionLetter(weapon, kWater) == u'A' ? kWater : kGround;
        case Area::Underwater: return kWater;
        case Area::Space: return kSpace;
        default: return 0;
    }
}

/// The unit's rank where it stands, for a weapon fired from there.
int RankWhereItStands(const Unit& unit) {
    switch (unit.Area.Kind()) {
        case Area::Air: return unit.Adaption(kAir);
        case Area::Ground: return unit.Adaption(StandsOnMoon(unit) ? kSpace : kGround);
        case Area::WaterSurface: return unit.Adaption(kGround);
        case Area::Underwater: return unit.Adaption(kWater);
        case Area::Space: return unit.Adaption(kSpace);
        default: return 0;
    }
}

int JumpBonus(const Unit& unit, int w) {
    return unit.IsWeaponClassifiedAs(w, u"Ｊ") ? RoundToInt(unit.WeaponLevel(w, u"Ｊ")) : 0;
}

/// The unit's rank in the target's area, for a weapon that takes the unit there.
int RankInTargetArea(const Unit& unit, int w, Area area) {
    const int air = unit.Adaption(kAir);
    // A unit that cannot stand there may still leap at it from the air.
    const auto orFromAir = [air](int rank) { return rank != 0 ? rank : std::max(air - 1, 0); };
    switch (area) {
        case Area::Air: return air + JumpBonus(unit, w);
        case Area::Ground: return orFromAir(unit.Adaption(kGround));
        case Area::WaterSurface: return orFromAir(std::max(unit.Adaption(kGround), unit.Adaption(kWater)));
        case Area::Underwater: return unit.Adaption(kWater);
        case Area::Space: {
            const bool leapsFromMoon = unit.Area == Area::Ground && StandsOnMoon(unit);
            return unit.Adaption(kSpace) + (leapsFromMoon ? JumpBonus(unit, w) : 0);
        }
        default: return 0;
    }
}

bool TakesUnitToTarget(const Unit& unit, int w) {
    return unit.IsWeaponClassifiedAs(w, u"武") || unit.IsWeaponClassifiedAs(w, u"突") ||
           unit.IsWeaponClassifiedAs(w, u"接");
}

}  // namespace

namespace {

/// The column of the two options, asked for every rank that the formulas weigh: the answer is kept
/// until the variables change, as the options are variables.
int MultiplierColumn() {
    static std::uint64_t epoch = 0;
    static int column = 0;
    if (epoch != Script::VariableEpoch) {
        column = (Expression::IsOptionDefined(u"地形適応修正繰り下げ") ? 1 : 0) +
                 (Expression::IsOptionDefined(u"地形適応修正緩和") ? 2 : 0);
        epoch = Script::VariableEpoch;
    }
    return column;
}

}  // namespace

double AdaptionMultiplier(int rank) {
    if (rank < 1 || rank > kRankS) return 0;
    return kMultipliers[MultiplierColumn()][rank];
}

double WeaponAdaption(Unit& unit, int w, TextView areaWord) {
    const std::optional<Area> area = ParseArea(areaWord);
    if (!area || *area == Area::None) return AdaptionMultiplier(kRankA);
    const WeaponData& weapon = unit.Weapon(w);
    const int index = WeaponAreaIndex(unit, weapon, *area);
    if (index == 0) return 0;
    const int weaponRank = AdaptionRank(AdaptionLetter(weapon, index));
    if (weaponRank == 0) return 0;

    if (!TakesUnitToTarget(unit, w) && unit.Area == Area::Underground) return 0;
    const int unitRank = TakesUnitToTarget(unit, w) ? RankInTargetArea(unit, w, *area) : RankWhereItStands(unit);
    // Under this option the terrain weighs on the hit rate instead; power only needs a foothold.
    if (Expression::IsOptionDefined(u"地形適応命中率修正")) {
        return unitRank <= 0 ? 0 : AdaptionMultiplier(weaponRank);
    }
    return AdaptionMultiplier(std::min(weaponRank, unitRank));
}

double AdaptionMod(const Unit& unit, int idx, int bonus) {
    const int rank = unit.Adaption(idx);
    const int ceiling = rank == kRankS ? kRankS : kRankA;
    return AdaptionMultiplier(std::min(rank + bonus, ceiling));
}

}  // namespace qel
