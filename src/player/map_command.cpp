// The map command menu: what it offers, and what its items do.
#include "base/numbers.h"
#include "map/map_grid.h"
#include "player/command_menus_build.h"
#include "player/commands.h"
#include "script/event_outcome.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/labels.h"
#include "shell/command_menus.h"
#include "shell/configuration_window.h"
#include "shell/gui_lock.h"
#include "shell/main_window.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"

namespace qel::Commands {
namespace {

// The scenario's own commands fill menu items 6 to 15. Item minus 5 is the slot in
// MapCommandLabels: item 6 uses slot 1 and item 15 uses slot 10. ShowUserItems writes these slots
// and RunUserMapCommand reads them back, so both must keep the same offset.
constexpr int kFirstUserItem = 6;
constexpr int kLastUserItem = 15;
constexpr int kAutoDefenseItem = 16;

bool HasAllyWithSpecialPower() {
    for (Pilot* pilot : Pilots::Snapshot()) {
        if (pilot->Party == Side::Ally && pilot->CountSpecialPower() > 0) return true;
    }
    return false;
}

void ShowGameItems(GUI::MapCommandMenu& menu) {
    // With no map file name, the items set here are all hidden; item 2 is left as it was.
    const bool loaded = !Map::MapFileName.empty();
    if (loaded) Status::DisplayGlobalStatus();
    // The debug option wins over the one that forbids quick saves; the result governs items 1 and
    // 20 together.
    const bool saves = Expression::IsOptionDefined(u"デバッグ") || !Expression::IsOptionDefined(u"クイックセーブ不可");
    menu[0] = {u"ターン終了", loaded};
    menu[1].visible = menu[20].visible = loaded && saves;
    menu[4].visible = menu[16].visible = menu[17].visible = loaded;
    menu[5].visible = loaded && Event::IsEventDefined(u"勝利条件", false);
    menu[18].visible = loaded && Qel::IsRestartSaved;
    menu[19].visible = loaded && Qel::IsQuickSaved;
    menu[kAutoDefenseItem].checked = Qel::AutoDefense;
}

void ShowUserItems(GUI::MapCommandMenu& menu) {
    // Hidden first, so that entries of an earlier build do not linger when fewer labels qualify
    // now.
    for (int i = kFirstUserItem; i <= kLastUserItem; ++i) menu[i].visible = false;
    int item = kFirstUserItem;
    // A label's parameters run script, which may remove the label being read.
    const Event::LabelWalk walk;
    for (const LabelData* label : Event::EventLabels()) {
        if (item > kLastUserItem) break;
        if (label->Name() != LabelKind::MapCommand || !label->Enable) continue;
        // A label with exactly two parameters is shown unconditionally; otherwise its third is a
        // condition, and zero leaves it out without using up an item.
        if (label->CountPara() != 2 && StrToLng(label->Para(3)) == 0) continue;
        menu[item] = {label->Para(2), true};
        // The label's line number, kept as text, is what RaiseEvent later receives to run this
        // command.
        MapCommandLabels[item - 5] = ToText(label->LineNum());
        ++item;
    }
}

void ToggleAutoDefense() {
    Qel::AutoDefense = !Qel::AutoDefense;
    // The check mark is set here too, so it matches the setting without waiting for the next menu
    // build.
    GUI::MapCommandItems()[kAutoDefenseItem].checked = Qel::AutoDefense;
    WriteIni(u"Option", u"AutoDefense", Qel::AutoDefense ? u"On" : u"Off");
}

void ShowObjectives() {
    GUI::GUILocked lock;
    Qel::RaiseEvent(u"勝利条件");
    GUI::RedrawScreen(false);
}

void RunUserMapCommand(int index) {
    GUI::GUILocked lock;
    Qel::RaiseEvent(MapCommandLabels[index - 5]);
}

}  // namespace

void BuildMapCommandMenu() {
    GUI::MapCommandMenu& menu = GUI::MapCommandItems();
    ShowGameItems(menu);
    menu[3] = {Concat(Expression::Term(u"スペシャルパワー"), u"検索"), HasAllyWithSpecialPower()};
    ShowUserItems(menu);
}

void MapCommand(int index) {
    // Set before the dispatch, so a state that the chosen command sets itself is not overwritten.
    CommandState = u"ユニット選択";
    switch (index) {
        case 0: EndTurnCommand(); break;
        case 1: SuspendCommand(); break;
        case 2: UnitListCommand(); break;
        case 3: SearchSpecialPowerCommand(); break;
        case 4: GlobalMapCommand(); break;
        case 5: ShowObjectives(); break;
        case kAutoDefenseItem: ToggleAutoDefense(); break;
        case 17: GUI::ShowConfigurationForm(); break;
        case 18: RestartCommand(); break;
        case 19: QuickLoadCommand(); break;
        case 20: QuickSaveCommand(); break;
        default:
            if (index >= kFirstUserItem && index <= kLastUserItem) RunUserMapCommand(index);
            break;
    }
    // An event run by an item may end the scenario; clearing the flag keeps it from affecting the
    // next command.
    Qel::IsScenarioFinished = false;
}

}  // namespace qel::Commands
