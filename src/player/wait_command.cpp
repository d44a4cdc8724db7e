// The end of every action that the player gives.
#include <array>

#include "map/map_grid.h"
#include "player/commands.h"
#include "script/event_outcome.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/view_display.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// The map, the status panel and the screen as they are between actions.
void BackToIdle() {
    GUI::RedrawScreen();
    Status::ClearUnitStatus();
}

// The stage flow takes over the screen when an event ended the stage.
bool StageEnded(Qel::EventOutcome outcome, GUI::GUILocked& lock) {
    if (outcome != Qel::EventOutcome::Finished) return false;
    Qel::IsScenarioFinished = false;
    lock.Keep();
    return true;
}

enum class Contact { Done, UnitLeft, StageEnded };

// Left, right, above, below, each looked up from where the unit stands after the event before.
Contact RaiseContactEvents(Unit& unit, GUI::GUILocked& lock) {
    static constexpr std::array<std::array<int, 2>, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (const auto& [dx, dy] : kNeighbours) {
        const int x = unit.X + dx;
        const int y = unit.Y + dy;
        if (!Map::IsInside(x, y)) continue;
        SelectedTarget = Map::UnitAtPoint(x, y);
        if (SelectedTarget == nullptr) continue;
        const auto outcome = Qel::RaiseEvent(u"接触", {MainPilotID(unit), MainPilotID(*SelectedTarget)});
        SelectedTarget = nullptr;
        if (StageEnded(outcome, lock)) return Contact::StageEnded;
        if (!IsDeployed(unit)) return Contact::UnitLeft;
    }
    return Contact::Done;
}

// The events may have changed the unit's form: the first pilot tells where it sits now.
void FinishWithPilots(Unit& unit, Pilot* firstPilot, GUI::GUILocked& lock) {
    Unit* current = &unit;
    if (firstPilot != nullptr && firstPilot->Unit != nullptr) {
        current = firstPilot->Unit;
        SelectedUnit = current;
    }
    if (current->Action() > 0 && current->CountPilot() > 0 && Qel::AutoMoveCursor) {
        GUI::MoveCursorPos(u"ユニット選択", current);
    }
    current->CurrentForm().CheckAutoHyperMode();
    current->CurrentForm().CheckAutoNormalMode(false);
    if (GUI::IsPictureDrawn || GUI::IsCursorVisible) GUI::RedrawScreen();
    lock.Release();
    Unit* shown = SelectedUnit;
    if (shown != nullptr && IsDeployed(*shown) && GUI::MainWidth == 15)
        Status::DisplayUnitStatus(*shown, 0);
    else
        Status::ClearUnitStatus();
}

// Only the after-move states say that the unit moved in this action; a second move after an attack
// or an ability runs in the target state and keeps what lasts until a move.
bool MovedInThisAction() { return Contains(CommandState, u"移動後"); }

}  // namespace

void WaitCommand(bool withoutAction) {
    SelectedTarget = nullptr;
    Unit* unit = SelectedUnit;
    if (unit == nullptr || unit->CountPilot() == 0) {
        CommandState = u"ユニット選択";
        BackToIdle();
        GUI::UnlockGUI();
        return;
    }
    if (!withoutAction) {
        unit->UseAction();
        if (MovedInThisAction()) unit->RemoveSpecialPowerInEffect(u"移動");
    }
    CommandState = u"ユニット選択";
    unit->Update(false);
    Pilots::UpdateSupportMod(unit);
    if (!IsDeployed(*unit)) {
        BackToIdle();
        GUI::UnlockGUI();
        return;
    }

    GUI::GUILocked lock;
    GUI::RedrawScreen();
    Pilot* firstPilot = unit->FirstPilot();
    switch (RaiseContactEvents(*unit, lock)) {
        case Contact::StageEnded: return;
        case Contact::UnitLeft: BackToIdle(); return;
        case Contact::Done: break;
    }
    if (StageEnded(Qel::RaiseEvent(u"進入", {MainPilotID(*unit), ToText(unit->X), ToText(unit->Y)}), lock)) return;
    if (unit->CountPilot() > 0) {
        if (StageEnded(Qel::RaiseEvent(u"行動終了", {unit->MainPilot()->ID}), lock)) return;
        if (unit->CountPilot() > 0) {
            FinishWithPilots(*unit, firstPilot, lock);
            return;
        }
    }
    BackToIdle();
}

}  // namespace qel::Commands
