/*
 * Decides whether a unit may end its move on a square that another unit holds. MayEndOnOccupant
 * sorts by side first: an allied carrier goes to the landing test, other allied or NPC units go to
 * the combination test, and the rest are refused. The functions only read the two units and the
 * roster.
 */
#include "map/boarding.h"

#include "base/lists.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Map {
namespace {

bool MayLandIn(const Unit& mover, const Unit& carrier, BoardingMove move) {
    if (carrier.Area == Area::Underground) return false;
    if (mover.IsFeatureAvailable(u"母艦") || mover.IsFeatureAvailable(u"格納不可")) return false;
    // A disabled 母艦 feature keeps out only a teleporting unit; one that walks in is still
    // admitted.
    return move != BoardingMove::Teleport || !carrier.IsDisabled(u"母艦");
}

/// The mover's 合体 features are tried in order. A combination whose result cannot come into play
/// ends the search.
bool IsCombinationPartner(const Unit& mover, const Unit& occupant) {
    if (!mover.IsFeatureAvailable(u"合体") || !occupant.IsFeatureAvailable(u"合体")) return false;
    const bool allyOccupant = occupant.Party0() == Side::Ally;
    for (int i = 1; i <= mover.CountFeature(); ++i) {
        if (mover.Feature(i) != u"合体") continue;
        const Text& data = mover.FeatureData(i);
        // Such a list names a single partner, in element 3. Lists of another length are passed
        // over and the search goes on.
        if (LLength(data) != 3) continue;
        const TextView combinedName = LIndex(data, 2);
        const TextView partnerName = LIndex(data, 3);
        Unit* const combined = Units::Item(combinedName);
        Unit* const partner = Units::Item(partnerName);
        if (combined == nullptr || partner == nullptr) continue;
        if (allyOccupant && mover.FeatureName(i).empty()) continue;
        if (combined->IsConditionSatisfied(u"行動不能") || combined->Status == UnitStatus::Discarded) return false;
        if (occupant.Name() == partnerName) return true;
        // The data may name a partner that now has another form, so the occupant is also compared
        // with that unit's current form, unless it carries 合体制限.
        if (occupant.Name() == partner->CurrentForm().Name() && !occupant.IsFeatureAvailable(u"合体制限")) return true;
    }
    return false;
}

}  // namespace

bool MayEndOnOccupant(const Unit& mover, const Unit& occupant, BoardingMove move) {
    if (mover.Party0() != Side::Ally) return false;
    const Side side = occupant.Party0();
    // A refused landing is final: an allied carrier is not tried as a combination partner
    // afterwards.
    if (side == Side::Ally && occupant.IsFeatureAvailable(u"母艦")) return MayLandIn(mover, occupant, move);
    if (side == Side::Ally || side == Side::Npc) return IsCombinationPartner(mover, occupant);
    return false;
}

}  // namespace qel::Map
