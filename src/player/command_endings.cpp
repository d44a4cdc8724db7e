// The endings shared by the ability, map attack and map ability commands.
#include "player/command_endings.h"

#include "map/movement_range.h"
#include "platform/input.h"
#include "player/commands.h"
#include "rules/second_move.h"
#include "script/event_outcome.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {

// Index 0 is a placeholder: ChargePartnerActions starts at 1, so after this it finds no partner to
// charge.
void StopCommandEarly() { SelectedPartners = {nullptr}; }

void EndTheAction(GUI::GUILocked& lock) {
    // Keep comes before WaitCommand, so the lock is already handed over when the end of the action
    // runs.
    lock.Keep();
    WaitCommand(false);
}

void ChargePartnerActions() {
    if (!Expression::IsOptionDefined(u"合体技パートナー行動数無消費")) {
        for (std::size_t i = 1; i < SelectedPartners.size(); ++i) {
            // The action is taken from the form the partner has now, which may differ from the one
            // stored when the combination was chosen.
            if (SelectedPartners[i] != nullptr) SelectedPartners[i]->CurrentForm().UseAction();
        }
    }
    SelectedPartners = {nullptr};
}

namespace {

// The command word and the state work as a pair: a click on the area then runs FinishMoveCommand,
// and a cancel ends the action.
void ShowTheRestOfTheMove(Unit& unit) {
    SelectedCommand = u"再移動";
    Map::AreaInSpeed(unit, false);
    if (!Expression::IsOptionDefined(u"大型マップ")) GUI::Center(unit.X, unit.Y);
    GUI::MaskScreen();
    if (GUI::NewGUIMode) {
        DoEvents();
        Status::ClearUnitStatus();
    } else {
        Status::DisplayUnitStatus(unit, 0);
    }
    CommandState = u"ターゲット選択";
}

}  // namespace

SecondMove OfferSecondMove(Unit& unit, bool usableAfterMove) {
    if (!MayMoveAgain(unit, usableAfterMove)) return SecondMove::NotOffered;
    // The entry event is put off until the unit's move is final; with a cost of 0 there was no
    // move to report.
    if (SelectedUnitMoveCost > 0) {
        const auto outcome = Qel::RaiseEvent(u"進入", {MainPilotID(unit), ToText(unit.X), ToText(unit.Y)});
        if (outcome == Qel::EventOutcome::Finished) {
            // The flag is spent here, so it does not stop a later command.
            Qel::IsScenarioFinished = false;
            StopCommandEarly();
            return SecondMove::Stopped;
        }
    }
    // The event may have changed the unit's form: the move goes on with the form in use now.
    Unit& now = unit.CurrentForm();
    // The event may have taken the unit off the map, and then there is no square to move on from.
    if (now.Status != UnitStatus::Deployed) {
        StopCommandEarly();
        GUI::RedrawScreen();
        Status::ClearUnitStatus();
        return SecondMove::Stopped;
    }
    SelectedUnit = &now;
    ShowTheRestOfTheMove(now);
    return SecondMove::Offered;
}

}  // namespace qel::Commands
