// The map command 部隊表: the units of one side, sorted; choosing one brings it into view.
#include "player/commands.h"
#include "player/unit_list.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "status/status_panel.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// The list window is tall and narrow while the command runs, and its hover status follows the
// units' identifiers; both are put back however the command ends.
class UnitListWindow {
public:
    UnitListWindow() {
        GUI::TopItem = 1;
        GUI::EnlargeListBoxHeight();
        GUI::ReduceListBoxWidth();
    }
    UnitListWindow(const UnitListWindow&) = delete;
    UnitListWindow& operator=(const UnitListWindow&) = delete;
    ~UnitListWindow() {
        GUI::HideListBox();
        GUI::ReduceListBoxHeight();
        GUI::EnlargeListBoxWidth();
        GUI::ListItemID.assign(1, Text{});
    }
};

// Index 0 answers a cancel and row 1 opens the options: neither has a unit.
void ShowRows(const UnitListRows& list) {
    GUI::ListItemID.assign(2, Text{});
    for (std::size_t i = 1; i < list.rows.size(); ++i) GUI::ListItemID.push_back(list.rows[i].unit->ID);
}

std::vector<Text> Texts(const std::vector<UnitListRow>& rows) {
    std::vector<Text> texts{Text{}};
    for (const UnitListRow& row : rows) texts.push_back(row.text);
    return texts;
}

// The options list; nothing when closed. Its rows are no units, so a row under the pointer shows
// no unit's status.
const UnitListOption* ChooseOption(const std::vector<UnitListOption>& options) {
    std::vector<Text> texts{Text{}};
    for (const UnitListOption& option : options) texts.push_back(option.text);
    GUI::ListItemID.assign(1, Text{});
    GUI::ListItemFlag.clear();
    const int chosen = GUI::ListBox(u"選択", texts, u"一覧表示方法", u"連続表示");
    return chosen >= 1 ? &options[static_cast<std::size_t>(chosen - 1)] : nullptr;
}

void BringIntoView(Unit& unit) {
    const Unit* carrier = unit.Status == UnitStatus::Stored ? FindCarrier(unit) : nullptr;
    const Unit& place = carrier != nullptr ? *carrier : unit;
    GUI::Center(place.X, place.Y);
    GUI::RefreshScreen();
    Status::DisplayUnitStatus(unit);
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", &unit);
}

}  // namespace

void UnitListCommand() {
    GUI::GUILocked lock;
    Side side = Side::Ally;
    UnitSortKey key = UnitSortKey::Level;
    UnitListWindow window;
    UnitListRows list = CollectUnitListRows(side, key);
    for (;;) {
        SortUnitListRows(list.rows, key);
        ShowRows(list);
        GUI::ListItemFlag.clear();
        const int chosen = GUI::ListBox(UnitListCaption(side, list.pilotForm), Texts(list.rows),
                                        UnitListHeading(list.pilotForm), u"連続表示");
        if (chosen < 1) return;
        if (chosen >= 2) {
            GUI::HideListBox();
            BringIntoView(*list.rows[static_cast<std::size_t>(chosen - 1)].unit);
            return;
        }
        const std::vector<UnitListOption> options = UnitListOptions(list.pilotForm);
        const UnitListOption* option = ChooseOption(options);
        if (option == nullptr) continue;
        if (option->side) {
            side = *option->side;
            list = CollectUnitListRows(side, key);
        } else {
            key = option->key;
            SetSortValues(list, key);
        }
    }
}

}  // namespace qel::Commands
