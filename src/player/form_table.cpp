// The table of interchangeable forms: names, values and the strongest weapon of each.
#include "player/form_table.h"

#include <algorithm>
#include <vector>

#include "base/general_lib.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "rules/weapon_power.h"
#include "script/expression.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// Forms that share a nickname with the unit are told apart by their names.
Text FormLabel(Unit& unit, Unit& form) { return unit.Nickname0() == form.Nickname() ? form.Name() : form.Nickname0(); }

struct Strongest {
    int power = 0;
    int range = 0;
};

// Over the weapons the crew can use on its own: combination weapons need partners.
Strongest StrongestWeapon(Unit& form) {
    Strongest best;
    for (int w = 1; w <= form.CountWeapon(); ++w) {
        if (!form.IsWeaponMastered(w) || form.IsDisabled(form.Weapon(w).Name) || form.IsWeaponClassifiedAs(w, u"合"))
            continue;
        best.power = std::max(best.power, WeaponPower(form, w, {}));
        best.range = std::max(best.range, form.WeaponMaxRange(w));
    }
    return best;
}

}  // namespace

Text FormTableRow(Unit& unit, Unit& form) {
    const Strongest best = StrongestWeapon(form);
    return Concat(RightPaddedString(FormLabel(unit, form), 27), LeftPaddedString(ToText(form.MaxHP()), 6),
                  LeftPaddedString(ToText(form.MaxEN()), 5), LeftPaddedString(ToText(form.Armor()), 5),
                  LeftPaddedString(ToText(form.Mobility()), 5), u" ",
                  form.Data != nullptr ? form.Data->Adaption : Text{}, LeftPaddedString(ToText(best.power), 7),
                  LeftPaddedString(ToText(best.range), 5));
}

// The features' shown names, each once, in the form's order.
Text FormFeatureNames(Unit& form) {
    std::vector<Text> seen;
    Text names;
    for (int position = 1; position <= form.CountFeature(); ++position) {
        Text name = form.FeatureName(position);
        if (name.empty() || std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        names += name;
        names += u' ';
        seen.push_back(std::move(name));
    }
    return names;
}

Text FormTableHeading(const Unit* unit) {
    Text heading{u"ユニット                     "};
    for (const TextView term : {u"ＨＰ", u"ＥＮ", u"装甲", u"運動"}) {
        heading += RightPaddedString(Expression::Term(term, unit), 4);
        heading += u' ';
    }
    return heading + u"適応 攻撃力 射程";
}

Unit* AvailableForm(Unit& unit, TextView name) {
    if (!unit.IsOtherFormDefined(name) && !Qel::UnitDefList().IsDefined(name)) return nullptr;
    Unit* form = unit.OtherForm(name);
    return form != nullptr && form->IsAvailable() ? form : nullptr;
}

}  // namespace qel::Commands
