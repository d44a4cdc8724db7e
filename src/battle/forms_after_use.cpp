/*
 * Changes a unit's form after use: both functions read the form's name from a feature's list,
 * check that it may stand here, and go on with CurrentForm() once Transform has run.
 */
#include "battle/forms_after_use.h"

#include "base/lists.h"
#include "rules/form_fit.h"
#include "units/unit.h"

namespace qel {

bool SeparateBrokenParts(Unit& unit) {
    if (!unit.IsFeatureAvailable(u"パーツ分離")) return false;
    const Text form{LIndex(unit.FeatureData(u"パーツ分離"), 2)};
    if (!CanFormStandHere(unit, form)) return false;
    unit.Transform(form);
    Unit& whole = unit.CurrentForm();
    whole.SetHP(whole.MaxHP());
    whole.UsedAction = whole.MaxAction();
    return true;
}

void ChangeFormAfterUse(Unit& unit, TextView name, bool byTechnique) {
    if (byTechnique && unit.IsFeatureAvailable(u"変形技")) {
        for (int i = 1; i <= unit.CountFeature(); ++i) {
            if (unit.Feature(i) != u"変形技" || LIndex(unit.FeatureData(i), 1) != name) continue;
            const Text form{LIndex(unit.FeatureData(i), 2)};
            if (CanFormStandHere(unit, form)) unit.Transform(form);
            // Compares the form actually reached: if the change was not possible, the way back by
            // ノーマルモード is tried below.
            if (unit.CurrentForm().Name() == form) return;
            break;
        }
    }
    Unit& now = unit.CurrentForm();
    if (!now.IsFeatureAvailable(u"ノーマルモード")) return;
    const Text form{LIndex(now.FeatureData(u"ノーマルモード"), 1)};
    if (CanFormStandHere(now, form)) now.Transform(form);
}

}  // namespace qel
