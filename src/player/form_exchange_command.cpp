// Form exchange: the player picks one of the forms that 換装 lists from a table of their values.
#include <algorithm>
#include <vector>

#include "base/general_lib.h"
#include "base/lists.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "player/commands.h"
#include "rules/weapon_power.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "stage/unit_list_layout.h"
#include "status/status_panel.h"
#include "support/settings.h"
#include "units/selection.h"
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

Text FormRow(Unit& unit, Unit& form) {
    const Strongest best = StrongestWeapon(form);
    return Concat(RightPaddedString(FormLabel(unit, form), 27), LeftPaddedString(ToText(form.MaxHP()), 6),
                  LeftPaddedString(ToText(form.MaxEN()), 5), LeftPaddedString(ToText(form.Armor()), 5),
                  LeftPaddedString(ToText(form.Mobility()), 5), u" ",
                  form.Data != nullptr ? form.Data->Adaption : Text{}, LeftPaddedString(ToText(best.power), 7),
                  LeftPaddedString(ToText(best.range), 5));
}

// The features' shown names, each once, in the form's order.
Text FeatureNames(Unit& form) {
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

Text Heading() {
    Text heading{u"ユニット                     "};
    for (const TextView term : {u"ＨＰ", u"ＥＮ", u"装甲", u"運動"}) {
        heading += RightPaddedString(Expression::Term(term), 4);
        heading += u' ';
    }
    return heading + u"適応 攻撃力 射程";
}

}  // namespace

void ExchangeFormCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    GUI::GUILocked lock;
    const Text& data = unit->FeatureData(u"換装");
    std::vector<Text> names;
    std::vector<Text> rows{Text{}};
    GUI::ListItemComment.assign(1, Text{});
    for (int i = 1; i <= LLength(data); ++i) {
        const Text name{LIndex(data, i)};
        Unit* form = unit->OtherForm(name);
        if (form == nullptr || !form->IsAvailable()) continue;
        names.push_back(name);
        rows.push_back(FormRow(*unit, *form));
        GUI::ListItemComment.push_back(FeatureNames(*form));
    }
    GUI::ListItemFlag.clear();
    GUI::TopItem = 1;
    const int chosen = GUI::ListBox(u"変更先選択", rows, Heading(), u"カーソル移動,コメント");
    GUI::ListItemComment.clear();
    if (chosen <= 0 || chosen > static_cast<int>(names.size())) {
        CancelCommand();
        return;
    }
    unit->Transform(names[chosen - 1]);
    SelectedUnit = &unit->CurrentForm();
    Event::MakeUnitList({});
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", SelectedUnit);
    Status::DisplayUnitStatus(*SelectedUnit, 0);
    CommandState = u"ユニット選択";
}

}  // namespace qel::Commands
