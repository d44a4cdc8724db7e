// A unit destroyed: off the map with its animation, its ties ended, its dominated units with it.
#include "base/lists.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {
namespace {

/// The escape animation if the unit has one, else its escape effect, else the standard one.
void PlayDestruction(Unit& unit) {
    UnitView& view = View();
    if (view.IsAnimationDefined(unit, u"脱出")) {
        view.EraseUnitBitmap(unit.X, unit.Y);
        view.PlayAnimation(unit, u"脱出");
    } else if (view.IsSpecialEffectDefined(unit, u"脱出")) {
        view.EraseUnitBitmap(unit.X, unit.Y);
        view.SpecialEffect(unit, u"脱出");
    } else {
        view.DieAnimation(unit);
    }
}

void EndTies(Unit& unit) {
    unit.DismissServant();
    unit.DismissSlave();
    if (unit.Master) {
        unit.Master->CurrentForm().DeleteSlave(unit.ID);
        unit.Master = nullptr;
    }
    if (unit.Summoner) {
        unit.Summoner->CurrentForm().DeleteServant(unit.ID);
        unit.Summoner = nullptr;
    }
}

/// The units whose pilots this one dominates fall with it.
void TakeDownDominated(const Unit& unit) {
    // A copy: a fall may change the unit that holds the list.
    const Text dominated = unit.FeatureData(u"支配");  // NOLINT(performance-unnecessary-copy-initialization)
    for (int position = 2; position <= LLength(dominated); ++position) {
        const TextView name = LIndex(dominated, position);
        for (Pilot* pilot : Pilots::Snapshot()) {
            if (pilot->Name() != name && pilot->Nickname() != name) continue;
            if (pilot->Unit && IsOnMapOrStored(*pilot->Unit)) pilot->Unit->Die(true);
        }
    }
}

}  // namespace

void Unit::Die(bool withoutUpdate) {
    SetHP(0);
    Status = UnitStatus::Destroyed;
    if (IsConditionSatisfied(u"破壊キャンセル")) {
        DeleteCondition(u"破壊キャンセル");
    } else {
        // A stored unit has a stale square: it must not erase whoever stands there.
        Map::ClearUnitAtPoint(X, Y, *this);
        View().ClearPicture();
        PlayDestruction(*this);
    }
    EndTies(*this);
    if (IsFeatureAvailable(u"支配")) TakeDownDominated(*this);
    if (!withoutUpdate) Pilots::UpdateSupportMod(this);
}

}  // namespace qel
