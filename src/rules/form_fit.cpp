#include "rules/form_fit.h"

#include "data/unit_data.h"
#include "units/unit.h"

namespace qel {

bool CanFormStandHere(Unit& unit, TextView formName) {
    if (formName.empty()) return false;
    if (!unit.IsOtherFormDefined(formName) && !Qel::UnitDefList().IsDefined(formName)) return false;
    const Unit* form = unit.OtherForm(Symbol{formName});
    return form && form->IsAbleToEnter(unit.X, unit.Y);
}

}  // namespace qel
