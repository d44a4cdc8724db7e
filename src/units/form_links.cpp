// Which form of a group is in use, and the servant list's one rule.
#include "units/unit.h"

namespace qel {

Unit& UnitForms::CurrentForm() {
    Unit& unit = AsUnit();
    if (unit.Status != UnitStatus::OtherForm) return unit;
    for (Unit* form : otherForms_) {
        if (form->Status != UnitStatus::OtherForm) return *form;
    }
    return unit;
}

bool UnitForms::IsOtherFormDefined(TextView unitName) const {
    return std::ranges::any_of(otherForms_, [unitName](const Unit* form) { return form->Name() == unitName; });
}

void UnitCompanions::AddServant(Unit& unit) {
    if (!servants_.FindByID(unit.ID)) servants_.Add(unit);
}

}  // namespace qel
