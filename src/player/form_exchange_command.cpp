// Form exchange: the player picks one of the forms that 換装 lists from a table of their values.
#include <vector>

#include "base/general_lib.h"
#include "base/lists.h"
#include "player/commands.h"
#include "player/form_table.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "stage/unit_list_layout.h"
#include "status/status_panel.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {

void ExchangeFormCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    GUI::GUILocked lock;
    const Text& data = unit->FeatureData(u"換装");
    std::vector<Text> names;
    std::vector<Text> rows{Text{}};
    // Index 0 is a placeholder in both the rows and the comments, so that choice n matches row n
    // and comment n, while its form is names[n - 1].
    GUI::ListItemComment.assign(1, Text{});
    for (int i = 1; i <= LLength(data); ++i) {
        const Text name{LIndex(data, i)};
        Unit* form = AvailableForm(*unit, name);
        // A form that cannot be used gets no entry in any of the three lists; they must grow
        // together. If the second of three is skipped, choice 2 means the third form.
        if (form == nullptr) continue;
        names.push_back(name);
        rows.push_back(FormTableRow(*unit, *form));
        GUI::ListItemComment.push_back(FormFeatureNames(*form));
    }
    GUI::ListItemFlag.clear();
    GUI::TopItem = 1;
    const int chosen = GUI::ListBox(u"変更先選択", rows, FormTableHeading(), u"カーソル移動,コメント");
    // The comments are global and would otherwise remain for the next list.
    GUI::ListItemComment.clear();
    if (chosen <= 0 || chosen > static_cast<int>(names.size())) {
        CancelCommand();
        return;
    }
    unit->Transform(names[chosen - 1]);
    // The change can make another Unit object the current form, so the selection has to follow
    // before the cursor and the status panel use it.
    SelectedUnit = &unit->CurrentForm();
    Event::MakeUnitList({});
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", SelectedUnit);
    Status::DisplayUnitStatus(*SelectedUnit, 0);
    CommandState = u"ユニット選択";
}

}  // namespace qel::Commands
