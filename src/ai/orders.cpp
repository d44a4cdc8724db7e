/*
 * Reads a unit's mode text as a square, a deployed unit or a side to fight, and narrows the
 * movement mask for an escort. PointOrder and OrderedUnit give nothing when the mode is of another
 * kind, so callers can try them in turn. MaskAwayFromCharge only closes squares, so the range must
 * be laid out before it.
 */
#include "ai/orders.h"

#include <cmath>

#include "base/lists.h"
#include "base/numbers.h"
#include "data/vocabulary.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel::COM {
namespace {

std::optional<int> WholeNumber(TextView word) {
    const std::optional<double> value = ParseNumber(word);
    // Refuses fractions such as 12.5, and keeps the cast to int within its range.
    if (!value || std::floor(*value) != *value || std::abs(*value) > 1e9) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

bool IsTwoWordMode(TextView mode) { return LLength(mode) == 2; }

std::optional<Square> PointOrder(TextView mode) {
    if (!IsTwoWordMode(mode)) return std::nullopt;
    const std::optional<int> x = WholeNumber(LIndex(mode, 1));
    const std::optional<int> y = WholeNumber(LIndex(mode, 2));
    if (!x || !y || !Map::IsInside(*x, *y)) return std::nullopt;
    return Square{*x, *y};
}

Unit* OrderedUnit(TextView mode) {
    if (mode.empty() || !Pilots::IsDefined(mode)) return nullptr;
    Unit* unit = Pilots::Item(mode)->Unit;
    return unit != nullptr && unit->Status == UnitStatus::Deployed ? unit : nullptr;
}

bool ModeAdmitsTarget(TextView mode, const Unit& target) {
    const std::optional<Side> side = ParseSide(mode);
    if (!side) return true;
    const Side party = target.Party();
    if (*side == Side::Ally) return party == Side::Ally || party == Side::Npc;
    return party == *side;
}

}  // namespace qel::COM

namespace qel::COM {

void MaskAwayFromCharge(TextView mode) {
    if (mode.empty() || !Pilots::IsDefined(mode)) return;
    const Unit* charge = Pilots::Item(mode)->Unit;
    if (charge == nullptr) return;
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            // With the charge at (5, 5), square (5, 6) keeps its mark, while the diagonal (6, 6),
            // two steps away, is closed.
            if (std::abs(x - charge->X) + std::abs(y - charge->Y) > 1) Map::MaskData(x, y) = Map::kOutOfArea;
        }
    }
}

}  // namespace qel::COM
