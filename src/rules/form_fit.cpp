/*
 * Tests a form change against the square the unit stands on by asking the form itself whether it
 * can enter there.
 */
#include "rules/form_fit.h"

#include "base/lists.h"
#include "data/unit_data.h"
#include "units/unit.h"

namespace qel {

bool CanFormStandHere(Unit& unit, TextView formName) {
    if (formName.empty()) return false;
    if (!unit.IsOtherFormDefined(formName) && !Qel::UnitDefList().IsDefined(formName)) return false;
    const Unit* form = unit.OtherForm(Symbol{formName});
    return form && form->IsAbleToEnter(unit.X, unit.Y);
}

bool CanTransformAfterUse(Unit& unit, TextView armamentName) {
    if (unit.IsFeatureAvailable(u"変形技")) {
        for (int i = 1; i <= unit.CountFeature(); ++i) {
            if (unit.Feature(i) != u"変形技") continue;
            const Text& data = unit.FeatureData(i);
            // Entries for other armaments are passed over, so an armament without an entry is not
            // held back here. "ノーマルモード" is not consulted either once the unit has any "変形技".
            if (LIndex(data, 1) == armamentName && !CanFormStandHere(unit, LIndex(data, 2))) return false;
        }
    } else if (unit.IsFeatureAvailable(u"ノーマルモード")) {
        if (!CanFormStandHere(unit, LIndex(unit.FeatureData(u"ノーマルモード"), 1))) return false;
    }
    return !unit.IsConditionSatisfied(u"形態固定") && !unit.IsConditionSatisfied(u"機体固定");
}

}  // namespace qel
