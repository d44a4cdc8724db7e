// The unit commands 武装一覧 and アビリティ一覧: the unit's weapons or abilities; for the one chosen
// its attributes with their explanations, and its range on the map.
#include <algorithm>

#include "platform/answering.h"
#include "platform/input.h"
#include "player/attribute_rows.h"
#include "player/commands.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/message_window.h"
#include "shell/weapon_list.h"
#include "status/attribute_help.h"
#include "support/settings.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// What differs between the two lists.
struct ListKind {
    bool isAbility;
    TextView attributeCaption;
};
constexpr ListKind kWeapons{false, u"武器属性一覧"};
constexpr ListKind kAbilities{true, u"アビリティ属性一覧"};

int ChooseFromUnitList(Unit& unit, const ListKind& kind) {
    if (kind.isAbility) {
        SelectedAbility =
            std::max(0, GUI::AbilityListBox(unit, Concat(Expression::Term(u"アビリティ", &unit), u"一覧"), u"一覧"));
        return SelectedAbility;
    }
    SelectedWeapon = std::max(0, GUI::WeaponListBox(unit, u"武装一覧", u"一覧"));
    return SelectedWeapon;
}

// The range stays on the map until the player clicks or holds the cancel button.
void ShowRange(Unit& unit, int index, const ListKind& kind) {
    GUI::HideListBox();
    MarkRangeArea(unit, index, kind.isAbility);
    GUI::Center(unit.X, unit.Y);
    GUI::MaskScreen();
    DoEvents();
    IsWaitingClick = true;
    GUI::IsFormClicked = false;
    if (Window* main = GUI::MainForm()) {
        const Question question = Question::For(*main);
        // Unlike a message, the range waits for the player at every message speed.
        while (!GUI::IsFormClicked && !GUI::IsRButtonPressed(true)) WaitUntil(kNoDeadline, &question);
    }
    // Left set, as the script's own wait for a click is what clears it.
    GUI::RedrawScreen();
}

std::vector<Text> Texts(const std::vector<AttributeRow>& rows) {
    std::vector<Text> texts{Text{}};
    for (const AttributeRow& row : rows) texts.push_back(row.text);
    return texts;
}

// The attribute list of one weapon or ability, until it is closed.
void BrowseAttributes(Unit& unit, int index, const ListKind& kind, const std::vector<AttributeRow>& rows) {
    GUI::TopItem = 1;
    const std::vector<Text> texts = Texts(rows);
    for (;;) {
        const bool onlyRange = rows.size() == 1 && rows.front().code.empty();
        int chosen = 1;
        if (!onlyRange) {
            GUI::ListItemFlag.clear();
            chosen = GUI::ListBox(kind.attributeCaption, texts, u"属性    効果", u"連続表示");
            if (chosen < 1) return;
        }
        const AttributeRow& row = rows[static_cast<std::size_t>(chosen - 1)];
        if (!row.code.empty()) {
            GUI::HideListBox();
            Help::AttributeHelp(unit, row.code, index, kind.isAbility);
            continue;
        }
        ShowRange(unit, index, kind);
        if (onlyRange) return;
    }
}

void RunInformationList(const ListKind& kind) {
    GUI::GUILocked lock;
    if (SelectedUnit != nullptr) {
        Unit& unit = *SelectedUnit;
        for (;;) {
            const int chosen = ChooseFromUnitList(unit, kind);
            if (chosen < 1) break;
            const std::vector<AttributeRow> rows = AttributeRows(unit, chosen, kind.isAbility);
            if (!rows.empty()) BrowseAttributes(unit, chosen, kind, rows);
        }
    }
    if (Qel::AutoMoveCursor) GUI::RestoreCursorPos();
    GUI::HideListBox();
    CommandState = u"ユニット選択";
}

}  // namespace

void WeaponListCommand() { RunInformationList(kWeapons); }
void AbilityListCommand() { RunInformationList(kAbilities); }

}  // namespace qel::Commands
