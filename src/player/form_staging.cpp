/*
 * Supplies the steps around a change of form, which the commands call one by one. The music, the
 * crew's line and the animation are each picked by taking the first match from a list.
 * RaiseFormEvent works on SelectedUnit, which must be set by then, and its outcome is meant for
 * AfterFormEvent, which settles the global flags and the status panel. The additional pilot is
 * found from the form's definition, so its name is enough.
 */
#include "player/form_staging.h"

#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "platform/clock.h"
#include "player/adjacent_target.h"
#include "player/command_endings.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "support/error_report.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {

bool IsMapLoaded() { return !Map::MapFileName.empty(); }

// The coordinates are tested before the grid is read, as a unit off the map has no square to look
// up.
Unit& UnitOnItsSquare(Unit& unit) {
    Unit& current = unit.CurrentForm();
    if (!Map::IsInside(current.X, current.Y)) return current;
    Unit* standing = Map::UnitAtPoint(current.X, current.Y);
    return standing != nullptr ? *standing : current;
}

void ClearStatusInNewLayout() {
    if (GUI::NewGUIMode) Status::ClearUnitStatus();
}

void BringAdditionalPilot(Unit& unit, TextView form) {
    const UnitData* data = Qel::UnitDefList().Item(form);
    if (data == nullptr || !data->IsFeatureAvailable(u"追加パイロット")) return;
    const Text& name = data->FeatureData(u"追加パイロット");
    if (Pilots::IsDefined(name)) return;
    if (!Qel::PilotDefList().IsDefined(name)) {
        GUI::ErrorMessage(Concat(form, u"の追加パイロット「", name, u"」のデータが見つかりません"));
        Qel::TerminateQel(ExitStatus::Failure);
    }
    // The newcomer takes the main pilot's level, or 1 when the unit has no crew to ask.
    const int level = unit.CountPilot() > 0 ? unit.MainPilot()->Level() : 1;
    Pilots::Add(name, level, unit.Party0());
}

// With the data "Ｘ a.mid b.mid" and the form Ｘ, the search gets "a.mid b.mid". The loop ends at
// the first entry for the form even if no file is found, and the current tune then plays on.
void PlayFormMusic(Unit& unit, TextView feature, TextView form) {
    for (int position = 1; position <= unit.CountFeature(); ++position) {
        if (unit.Feature(position) != feature) continue;
        const Text& data = unit.FeatureData(position);
        if (LIndex(data, 1) != form) continue;
        const std::size_t blank = data.find(u' ');
        const TextView music = blank == Text::npos ? TextView{} : TextView{data}.substr(blank + 1);
        // The file found is played: the data may list several names, of which the first that
        // exists is the tune.
        if (const Text found = Sound::SearchMidiFile(music); !found.empty()) {
            Sound::ChangeBGM(found);
            Sleep(500);
        }
        return;
    }
}

void SpeakFirstLine(Unit& unit, const std::vector<Text>& situations) {
    for (const Text& situation : situations) {
        // Tested before the window opens, so a crew without a line causes no empty window and no
        // scrolling.
        if (!IsMessageDefined(unit, situation)) continue;
        GUI::Center(unit.X, unit.Y);
        GUI::RefreshScreen();
        GUI::OpenMessageForm();
        PilotMessage(unit, situation);
        GUI::CloseMessageForm();
        return;
    }
}

// Two full passes: an animation for the last situation wins over a special effect for the first.
// Merging the loops would change that.
bool ShowFirstAnimation(Unit& unit, const std::vector<Text>& situations) {
    for (const Text& situation : situations) {
        if (IsAnimationDefined(unit, situation)) {
            PlayAnimation(unit, situation);
            return true;
        }
    }
    for (const Text& situation : situations) {
        if (IsSpecialEffectDefined(unit, situation)) {
            SpecialEffect(unit, situation);
            return true;
        }
    }
    return false;
}

// SelectedUnit is used without a test here, so call it with a unit selected.
Qel::EventOutcome RaiseFormEvent() {
    Unit& now = SelectedUnit->CurrentForm();
    return Qel::RaiseEvent(u"変形", {MainPilotID(now), now.Name()});
}

void AfterFormEvent(Qel::EventOutcome outcome) {
    if (outcome == Qel::EventOutcome::Finished) {
        Qel::IsScenarioFinished = false;
        Status::ClearUnitStatus();
        GUI::RedrawScreen();
        return;
    }
    Qel::IsCanceled = false;
    // Tested again because the event's script may have changed the selection; the current form is
    // likewise read anew.
    if (SelectedUnit == nullptr) return;
    Unit& unit = SelectedUnit->CurrentForm();
    if (unit.Status != UnitStatus::Deployed) return;
    if (Qel::AutoMoveCursor) GUI::MoveCursorPos(u"ユニット選択", &unit);
    Status::DisplayUnitStatus(unit, 0);
}

}  // namespace qel::Commands
