// Ending a summoner's hold on its servants and a master's hold on its slaves.
#include "base/lists.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

void SendAway(Unit& servant) {
    servant.Escape();
    servant.Status = UnitStatus::Discarded;
}

/// A servant merged into a combination is freed by splitting the combination first.
void DismissMergedServant(Unit& servant) {
    for (int position = 1; position <= servant.CountFeature(); ++position) {
        if (servant.Feature(position) != u"合体") continue;
        // The second item of the feature's data names the combined unit; a name the roster does
        // not know is skipped.
        if (Unit* combined = Units::Item(LIndex(servant.FeatureData(position), 2))) combined->CurrentForm().Split();
    }
    // Asked again after the splitting, which can change the servant's current form.
    Unit& now = servant.CurrentForm();
    if (IsOnMapOrStored(now)) SendAway(now);
}

void Release(Unit& slave, const Unit& master, Symbol hold) {
    // The master's current form is compared, so a slave that has since passed to another master
    // keeps its condition and its new master.
    if (slave.Master && slave.IsConditionSatisfied(hold) && &slave.Master->CurrentForm() == &master) {
        slave.DeleteCondition(hold);
        slave.Master = nullptr;
    }
}

}  // namespace

void UnitCompanions::DismissServant() {
    // The first entry is taken at most as often as there were entries at the start; the emptiness
    // test protects At(1) should the list shrink faster than one entry a round.
    for (int n = servants_.Count(); n > 0 && !servants_.IsEmpty(); --n) {
        Unit& servant = servants_.At(1).CurrentForm();
        if (IsOnMapOrStored(servant)) {
            SendAway(servant);
        } else if (servant.Status == UnitStatus::OldMainForm || servant.Status == UnitStatus::OldForm) {
            DismissMergedServant(servant);
        }
        servants_.Remove(1);
    }
}

void UnitCompanions::DismissSlave() {
    const Unit& master = AsUnit();
    for (int n = slaves_.Count(); n > 0 && !slaves_.IsEmpty(); --n) {
        Unit& slave = slaves_.At(1).CurrentForm();
        Release(slave, master, u"魅了");
        Release(slave, master, u"憑依");
        slaves_.Remove(1);
    }
}

}  // namespace qel
