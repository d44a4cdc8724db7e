#include "map/movement_range.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/lists.h"
#include "base/numbers.h"
#include "map/boarding.h"
#include "map/map_grid.h"
#include "map/movement_search.h"
#include "script/expression.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Map {
namespace {

/// Ally and ＮＰＣ are one side; the enemy and the neutrals are each their own.
bool SameSide(Side a, Side b) { return a == b || (IsAllySide(a) && IsAllySide(b)); }

int Budget(const Unit& unit, bool byJump) {
    if (unit.IsConditionSatisfied(u"移動不能")) return 0;
    const int speed = byJump ? RoundToInt(unit.Speed() + unit.FeatureLevel(u"ジャンプ")) : unit.Speed();
    int budget = speed * 2;
    if (Commands::SelectedCommand == u"再移動") budget -= Commands::SelectedUnitMoveCost;
    return budget;
}

Mover MoverOf(const Unit& unit, bool byJump) {
    Mover mover;
    mover.position = {unit.X, unit.Y};
    mover.area = unit.Area.Kind();
    mover.byJump = byJump;
    mover.budget = Budget(unit, byJump);
    mover.flags = ReadMovementFlags(unit);
    mover.adaption = TerrainAdaptionList(unit);
    mover.limits = ReadTerrainLimits(unit);
    mover.rails = unit.IsFeatureAvailable(u"線路移動");
    mover.hover = unit.IsFeatureAvailable(u"ホバー移動");
    mover.phasing = IsPhasing(unit);
    return mover;
}

/// A unit beside the zone's owner may cancel it. A unit of the owner's own side ends the look along
/// its column, so that a friend above the owner hides the square below.
bool IsCancelledByNeighbour(const Unit& owner, int strength) {
    for (int dx = -1; dx <= 1; ++dx) {
        const int reach = 1 - std::abs(dx);
        for (int dy = -reach; dy <= reach; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const Unit* neighbour = UnitAtPoint(owner.X + dx, owner.Y + dy);
            if (neighbour == nullptr) continue;
            if (SameSide(neighbour->Party0(), owner.Party0())) break;
            if (StrengthOfLevel(neighbour->FeatureLevel(u"隣接ユニットＺＯＣ無効化")) >= strength) return true;
        }
    }
    return false;
}

std::optional<Zone> ZoneOf(const Unit& owner, const Unit& mover, bool everyoneHasZones) {
    if (!owner.IsFeatureAvailable(u"ＺＯＣ") && !everyoneHasZones) return std::nullopt;
    Zone zone;
    zone.strength = std::max(1, StrengthOfLevel(owner.FeatureLevel(u"ＺＯＣ")));
    if (mover.IsFeatureAvailable(u"ＺＯＣ無効化") &&
        StrengthOfLevel(mover.FeatureLevel(u"ＺＯＣ無効化")) >= zone.strength) {
        return std::nullopt;
    }
    if (IsCancelledByNeighbour(owner, zone.strength)) return std::nullopt;
    const Text& data = owner.FeatureData(u"ＺＯＣ");
    // A reach that is no number keeps the reach of one square.
    if (LLength(data) > 1 && IsNumber(LIndex(data, 2))) zone.range = std::max(0, StrToLng(LIndex(data, 2)));
    const bool lines = Contains(data, u"直線");
    zone.horizontal = lines || Contains(data, u"水平");
    zone.vertical = lines || Contains(data, u"垂直");
    return zone;
}

void ReadCancellation(const Unit& unit, Bystander& bystander) {
    if (!unit.IsFeatureAvailable(u"広域ＺＯＣ無効化")) return;
    bystander.cancelStrength = StrengthOfLevel(unit.FeatureLevel(u"広域ＺＯＣ無効化"));
    bystander.cancelRadius = std::max(1, StrToLng(LIndex(unit.FeatureData(u"広域ＺＯＣ無効化"), 2)));
}

/// Every deployed unit in roster order. IsEnemy may roll the dice, so it is asked once for each
/// unit and in this order.
void GatherBystanders(const Unit& mover, bool byJump, std::vector<Bystander>& bystanders) {
    const bool everyoneHasZones = Expression::IsOptionDefined(u"ＺＯＣ");
    for (int i = 1; i <= Units::Count(); ++i) {
        const Unit& other = Units::At(i);
        if (other.Status != UnitStatus::Deployed || !IsInside(other.X, other.Y)) continue;
        Bystander& bystander = bystanders.emplace_back();
        bystander.position = {other.X, other.Y};
        bystander.hostile = other.IsEnemy(mover, true) || !SameSide(other.Party0(), mover.Party0());
        if (bystander.hostile && !byJump) {
            bystander.zone = ZoneOf(other, mover, everyoneHasZones);
        } else {
            ReadCancellation(other, bystander);
        }
    }
}

bool PassesThroughUnits(const Unit& unit) {
    return unit.IsFeatureAvailable(u"すり抜け移動") || unit.IsUnderSpecialPowerEffect(u"すり抜け移動");
}

/// Step 11 for occupied squares: an allied unit may land in a carrier or join its partner.
void MarkBoardingSquares(const Unit& mover, int budget) {
    if (mover.Party0() != Side::Ally) return;
    const int left = std::max(1, mover.X - budget);
    const int right = std::min(mover.X + budget, MapWidth);
    const int top = std::max(1, mover.Y - budget);
    const int bottom = std::min(mover.Y + budget, MapHeight);
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            const Unit* occupant = UnitGrid(x, y);
            if (occupant == nullptr || occupant == &mover || TotalMoveCost(x, y) > budget) continue;
            if (MayEndOnOccupant(mover, *occupant, BoardingMove::Walk)) MaskData(x, y) = kInArea;
        }
    }
}

}  // namespace

void AreaInSpeed(Unit& unit, bool byJump) {
    const Mover mover = MoverOf(unit, byJump);
    static std::vector<Bystander> bystanders;
    bystanders.clear();
    if (!PassesThroughUnits(unit)) GatherBystanders(unit, byJump, bystanders);
    SearchMoveArea(mover, bystanders);
    MarkBoardingSquares(unit, mover.budget);
}

}  // namespace qel::Map
