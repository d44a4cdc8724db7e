// The computer's map weapons: which one to fire, where, and only when the area holds enough foes
// and spares its friends.
#include <algorithm>
#include <cstdlib>

#include "ai/com.h"
#include "base/numbers.h"
#include "battle/map_attack.h"
#include "data/vocabulary.h"
#include "data/weapon_data.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "rules/availability.h"
#include "rules/critical.h"
#include "rules/expected_damage.h"
#include "rules/hit_probability.h"
#include "rules/nearest_enemy.h"
#include "script/expression.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

int Distance(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

/// Hit for little or nothing, the unit is no victim of the weapon at all.
bool IsPossibleVictim(Unit& attacker, int w, Unit& unit) {
    if (HitProbability(attacker, w, unit, false) == 0) return false;
    if (ExpDamage(attacker, w, unit, false) > 10) return true;
    if (attacker.IsNormalWeapon(w)) return false;
    return CriticalProbability(attacker, w, unit) > 1 || attacker.WeaponLevel(w, u"Ｋ") != 0 ||
           attacker.WeaponLevel(w, u"吹") != 0;
}

/// The sides that a mode naming a side lets the unit aim at.
bool ModeAllowsParty(std::optional<Side> modeSide, const Unit& unit) {
    if (!modeSide) return true;
    const Side party = unit.Party();
    switch (*modeSide) {
        case Side::Ally:
        case Side::Npc: return party == Side::Ally || party == Side::Npc;
        default: return party == *modeSide;
    }
}

/// One weapon being weighed: the unit, its square and ranges, and what counts as enough.
struct MapWeapon {
    Unit& unit;
    int w;
    int maxRange;
    int minRange;
    int needed;

    bool IsEnough(int count) const { return count >= needed || (w == unit.CountWeapon() && count == 1); }
    /// The unit never counts itself.
    void MaskOwnSquare() const {
        if (Map::IsInside(unit.X, unit.Y)) Map::MaskData(unit.X, unit.Y) = Map::kOutOfArea;
    }
    int CountAround(int x, int y, int reach) const {
        MaskOwnSquare();
        return CountMapAttackTargets(w, x - reach, y - reach, x + reach, y + reach);
    }
    int CountSpanned(int x, int y) const {
        MaskOwnSquare();
        return CountMapAttackTargets(w, std::min(unit.X, x), std::min(unit.Y, y), std::max(unit.X, x),
                                     std::max(unit.Y, y));
    }
};

struct Aim {
    int x = 0;
    int y = 0;
};

constexpr TextView kDirections[] = {u"N", u"S", u"W", u"E"};
constexpr int kStepX[] = {0, 0, -1, 1};
constexpr int kStepY[] = {-1, 1, 0, 0};

int Clip(int value, int high) { return std::clamp(value, 1, std::max(high, 1)); }

/// The straight, wide and fan shapes: the first direction that holds enough.
template <typename Lay>
std::optional<Aim> AimByDirection(const MapWeapon& m, Lay lay, bool toTheEnd) {
    for (int d = 0; d < 4; ++d) {
        lay(kDirections[d]);
        if (!m.IsEnough(m.CountAround(m.unit.X, m.unit.Y, m.maxRange))) continue;
        const int reach = toTheEnd ? m.maxRange : 1;
        return Aim{Clip(m.unit.X + kStepX[d] * reach, Map::MapWidth),
                   Clip(m.unit.Y + kStepY[d] * reach, Map::MapHeight)};
    }
    return std::nullopt;
}

/// Visits the squares of the unit's square ± the maximum range at a distance within the ranges,
/// column by column.
template <typename Visit>
void ForEachSquareInRange(const MapWeapon& m, Visit visit) {
    const int x1 = std::max(1, m.unit.X - m.maxRange), x2 = std::min(Map::MapWidth, m.unit.X + m.maxRange);
    const int y1 = std::max(1, m.unit.Y - m.maxRange), y2 = std::min(Map::MapHeight, m.unit.Y + m.maxRange);
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            const int distance = Distance(m.unit.X, m.unit.Y, x, y);
            if (distance >= m.minRange && distance <= m.maxRange) visit(x, y);
        }
    }
}

std::optional<Aim> AimThrown(const MapWeapon& m) {
    const int spread = RoundToInt(m.unit.WeaponLevel(m.w, u"Ｍ投"));
    int best = 0;
    Aim aim;
    ForEachSquareInRange(m, [&](int x, int y) {
        if (spread < 1) {
            Map::ClearMask();
            Map::MaskData(x, y) = Map::kInArea;
        } else {
            Map::AreaInRange(x, y, spread, 1, u"すべて");
        }
        const int count = m.CountAround(x, y, spread);
        if (count > best) {
            best = count;
            aim = {x, y};
        }
    });
    if (m.IsEnough(best) || (best == 1 && spread == 0)) return aim;
    return std::nullopt;
}

std::optional<Aim> AimPointToPoint(const MapWeapon& m) {
    int best = 0;
    Aim aim;
    ForEachSquareInRange(m, [&](int x, int y) {
        Map::AreaInPointToPoint(m.unit.X, m.unit.Y, x, y);
        const int count = m.CountSpanned(x, y);
        if (count > best) {
            best = count;
            aim = {x, y};
        }
    });
    if (m.IsEnough(best)) return aim;
    return std::nullopt;
}

/// A charge through the line: the unit must be able to land on the far square.
std::optional<Aim> AimCharge(const MapWeapon& m) {
    int best = 0;
    Aim aim;
    ForEachSquareInRange(m, [&](int x, int y) {
        if (Map::UnitGrid(x, y) || !m.unit.IsAbleToEnter(x, y)) return;
        Map::AreaInPointToPoint(m.unit.X, m.unit.Y, x, y);
        const int count = m.CountSpanned(x, y);
        if (count <= best) return;
        Map::AreaInReachablePoint(m.unit, m.maxRange);
        if (Map::MaskData(x, y) != Map::kInArea) return;
        best = count;
        aim = {x, y};
    });
    if (m.IsEnough(best) || (best == 1 && m.maxRange == 2)) return aim;
    return std::nullopt;
}

std::optional<Aim> AimWeapon(const MapWeapon& m) {
    Unit& unit = m.unit;
    const int x = unit.X, y = unit.Y, r = m.minRange, R = m.maxRange;
    if (unit.IsWeaponClassifiedAs(m.w, u"Ｍ直")) {
        return AimByDirection(
            m, [&](TextView d) { Map::AreaInLine(x, y, r, R, d); }, true);
    }
    if (unit.IsWeaponClassifiedAs(m.w, u"Ｍ拡")) {
        return AimByDirection(
            m, [&](TextView d) { Map::AreaInWideLine(x, y, r, R, d); }, false);
    }
    if (unit.IsWeaponClassifiedAs(m.w, u"Ｍ扇")) {
        const int kind = RoundToInt(unit.WeaponLevel(m.w, u"Ｍ扇"));
        return AimByDirection(
            m, [&](TextView d) { Map::AreaInSector(x, y, r, R, d, kind, false); }, false);
    }
    if (unit.IsWeaponClassifiedAs(m.w, u"Ｍ全")) {
        Map::AreaInRange(x, y, R, r, u"すべて");
        if (m.IsEnough(m.CountAround(x, y, R))) return Aim{x, y};
        return std::nullopt;
    }
    if (unit.IsWeaponClassifiedAs(m.w, u"Ｍ投")) return AimThrown(m);
    if (unit.IsWeaponClassifiedAs(m.w, u"Ｍ線")) return AimPointToPoint(m);
    if (unit.IsWeaponClassifiedAs(m.w, u"Ｍ移") && unit.Mode() != u"固定") return AimCharge(m);
    return std::nullopt;
}

/// How far from the unit a weapon's area may reach a unit.
int AreaReach(Unit& unit, int w, int maxRange) {
    if (!unit.IsWeaponClassifiedAs(w, u"Ｍ投")) return maxRange;
    return maxRange + std::max(0, RoundToInt(unit.WeaponLevel(w, u"Ｍ投")));
}

/// No other unit stands within the reach: every area would count 0. Spares the area searches.
bool NobodyWithin(const Unit& unit, int reach) {
    const int x1 = std::max(1, unit.X - reach), x2 = std::min(Map::MapWidth, unit.X + reach);
    const int y1 = std::max(1, unit.Y - reach), y2 = std::min(Map::MapHeight, unit.Y + reach);
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            const Unit* other = Map::UnitGrid(x, y);
            if (other && other != &unit) return false;
        }
    }
    return true;
}

bool HasAnyMapWeapon(const Unit& unit) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (unit.IsWeaponClassifiedAs(w, u"Ｍ")) return true;
    }
    return false;
}

/// A boss saves the weapons that cost it its life, its strength or the weapon itself for the end.
bool MayFire(Unit& unit, int w) {
    if (unit.BossRank() < 0) return true;
    if (!unit.IsWeaponClassifiedAs(w, u"自") && !unit.IsWeaponClassifiedAs(w, u"尽") &&
        !unit.IsWeaponClassifiedAs(w, u"消")) {
        return true;
    }
    return unit.HP() <= unit.MaxHP() / 4;
}

/// Two foes are needed while the unit has an ordinary weapon to use instead.
int TargetsNeeded(Unit& unit) {
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (!unit.IsWeaponClassifiedAs(w, u"Ｍ") && IsWeaponAvailable(unit, w, u"移動前")) return 2;
    }
    return 1;
}

void Fire(Unit& unit, int w, Aim aim) {
    std::vector<Unit*> partners;
    if (unit.IsWeaponClassifiedAs(w, u"合")) {
        partners = CombinationPartner(unit, u"武装", w);
        std::erase(partners, nullptr);
    } else {
        Commands::SelectedPartners.assign(1, nullptr);
    }
    MapAttack(unit, w, aim.x, aim.y, false);
    if (!Expression::IsOptionDefined(u"合体技パートナー行動数無消費")) {
        for (Unit* partner : partners) partner->CurrentForm().UseAction();
    }
    Commands::SelectedPartners.assign(1, nullptr);
}

}  // namespace

int CountMapAttackTargets(int weapon, int x1, int y1, int x2, int y2) {
    Unit& attacker = *Commands::SelectedUnit;
    x1 = std::max(x1, 1);
    y1 = std::max(y1, 1);
    x2 = std::min(x2, Map::MapWidth);
    y2 = std::min(y2, Map::MapHeight);
    bool hitsAlly = false;
    bool modeRead = false;
    std::optional<Side> modeSide;
    int count = 0;
    for (int x = x1; x <= x2; ++x) {
        for (int y = y1; y <= y2; ++y) {
            if (Map::MaskData(x, y) != Map::kInArea) continue;
            Unit* unit = Map::UnitGrid(x, y);
            if (!unit || !IsPossibleVictim(attacker, weapon, *unit)) continue;
            // The ally test rolls the dice under 混乱, so it comes after the estimates, once.
            if (attacker.IsAlly(*unit)) {
                hitsAlly = true;
                continue;
            }
            if (!modeRead) {
                modeSide = ParseSide(attacker.Mode());
                modeRead = true;
            }
            if (!ModeAllowsParty(modeSide, *unit)) continue;
            if (!IsSeenBy(attacker, *unit, Distance(attacker.X, attacker.Y, unit->X, unit->Y))) continue;
            ++count;
        }
    }
    if (hitsAlly && !attacker.IsWeaponClassifiedAs(weapon, u"識") && !attacker.IsUnderSpecialPowerEffect(u"識別攻撃")) {
        return 0;
    }
    return count;
}

bool TryMapAttack(bool& moved) {
    Unit& unit = *Commands::SelectedUnit;
    // Most units carry no map weapon: they leave without touching the selection.
    if (!HasAnyMapWeapon(unit)) return false;

    Commands::SelectionsSaved saved;
    const TextView usable = moved ? TextView{u"移動後"} : TextView{u"移動前"};
    int needed = 0;
    for (int w = unit.CountWeapon(); w >= 1; --w) {
        if (!unit.IsWeaponClassifiedAs(w, u"Ｍ")) continue;
        Commands::SelectedWeapon = w;
        Commands::SelectedTargetWeapon = 0;
        if (!IsWeaponAvailable(unit, w, usable) || !MayFire(unit, w)) continue;
        const int maxRange = unit.WeaponMaxRange(w);
        if (NobodyWithin(unit, AreaReach(unit, w, maxRange))) continue;
        if (needed == 0) needed = TargetsNeeded(unit);
        const MapWeapon weapon{unit, w, maxRange, unit.Weapon(w).MinRange, needed};
        if (const std::optional<Aim> aim = AimWeapon(weapon)) {
            Fire(unit, w, *aim);
            return true;
        }
    }
    return false;
}

}  // namespace qel::COM
