// The steps that the moves of a unit share.
#include "player/move_steps.h"

#include <array>

#include "base/lists.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "map/movement_range.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "script/event_outcome.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

constexpr std::array<TextView, 3> kMoveWords{u"移動", u"ジャンプ", u"テレポート"};

bool Carries(const Unit& unit) { return unit.IsFeatureAvailable(u"母艦"); }

// A walk asks to land only when the mover is no carrier itself; the ranges of a jump or a
// teleport never open a carrier's square to another carrier, so they look at the occupant alone.
bool WouldLand(const Unit& mover, const Unit& occupant, MoveKind kind) {
    if (kind == MoveKind::Walk) return Carries(occupant) && !Carries(mover);
    return Carries(occupant);
}

Qel::EventOutcome Land(Unit& mover, Unit& carrier) {
    SayFirstDefined(mover, {Concat(u"着艦(", mover.Name(), u")"), Text{u"着艦"}});
    // Always played: without an effect of the scenario's own, a default one is shown.
    SpecialEffect(mover, u"着艦", mover.Name());
    SelectedTarget = &carrier;
    // A unit without a crew has no pilot to name: it lands without the event.
    if (mover.CountPilot() == 0) return Qel::EventOutcome::GoOn;
    return Qel::RaiseEvent(u"収納", {mover.MainPilot()->ID});
}

Qel::EventOutcome Combine(Unit& combined) {
    SelectedUnit = &combined;
    if (combined.CountPilot() == 0) return Qel::EventOutcome::GoOn;
    return Qel::RaiseEvent(u"合体", {combined.MainPilot()->ID, combined.Name()});
}

void EndTheAction(int x, int y, MoveKind kind) {
    Unit* acted = SelectedUnit;
    if (acted == nullptr) return;
    acted->UseAction();
    acted->RemoveSpecialPowerInEffect(u"移動");
    // A walk shows the unit that moved; a jump or a teleport the unit standing on the square.
    Unit* shown = kind == MoveKind::Walk ? acted : Map::UnitAtPoint(x, y);
    if (shown != nullptr) Status::DisplayUnitStatus(*shown, 0);
}

}  // namespace

void SayFirstDefined(Unit& unit, std::initializer_list<Text> situations) {
    if (unit.CountPilot() == 0) return;
    for (const Text& situation : situations) {
        if (!IsMessageDefined(unit, situation)) continue;
        GUI::OpenMessageForm();
        PilotMessage(unit, situation);
        GUI::CloseMessageForm();
        return;
    }
}

TextView MoveWord(MoveKind kind) { return kMoveWords[static_cast<std::size_t>(kind)]; }

void AwaitSquareInRange(Unit& unit) {
    if (!Expression::IsOptionDefined(u"大型マップ")) GUI::Center(unit.X, unit.Y);
    GUI::MaskScreen();
    if (GUI::NewGUIMode) {
        DoEvents();
        Status::ClearUnitStatus();
    }
    CommandState = u"ターゲット選択";
}

void KeepStartingPlace(Unit& unit) {
    PrevUnitX = unit.X;
    PrevUnitY = unit.Y;
    PrevUnitArea = Text{ToWord(unit.Area)};
    PrevUnitEN = unit.EN();
}

bool AgreesToEnter(const Unit& mover, const Unit& occupant, MoveKind kind) {
    if (WouldLand(mover, occupant, kind)) return AskOkCancel(u"着艦しますか？", u"着艦");
    return AskOkCancel(u"合体しますか？", u"合体");
}

bool StayedBehind(const Unit& unit) {
    return unit.X == PrevUnitX && unit.Y == PrevUnitY && Map::UnitAtPoint(unit.X, unit.Y) == &unit;
}

void FinishLandingOrCombining(Unit& mover, int x, int y, MoveKind kind) {
    Unit* occupant = Map::UnitAtPoint(x, y);
    if (occupant == nullptr) {
        CommandState = u"ユニット選択";
        GUI::RedrawScreen();
        return;
    }
    // Only a unit with someone aboard counts as landed: one without a crew that entered a carrier
    // goes on as a combination, with the carrier as the unit that acted. A part that combined has
    // handed its crew to the combined unit.
    const bool landed = mover.CountPilot() > 0 && Carries(*occupant) && !Carries(mover);
    switch (landed ? Land(mover, *occupant) : Combine(*occupant)) {
        case Qel::EventOutcome::Finished: Qel::IsScenarioFinished = false; return;
        case Qel::EventOutcome::Cancelled:
            // The landing or the combination stays; only the end of the action is skipped.
            Qel::IsCanceled = false;
            Status::ClearUnitStatus();
            break;
        case Qel::EventOutcome::GoOn: EndTheAction(x, y, kind); break;
    }
    GUI::RedrawScreen();
    CommandState = u"ユニット選択";
}

void AreaOfLaunch(Unit& launched) {
    const bool speedless = launched.Data != nullptr && launched.Data->Speed == 0;
    if (launched.IsFeatureAvailable(u"テレポート") &&
        (speedless || LIndex(launched.FeatureData(u"テレポート"), 2) == u"0")) {
        Map::AreaInTeleport(launched, 0);
        return;
    }
    // A jump that costs EN is kept for the player's own choice; the launch walks instead.
    const Text& jump = launched.FeatureData(u"ジャンプ");
    const bool walksInstead = !speedless && LLength(jump) > 1 && LIndex(jump, 2) != u"0";
    Map::AreaInSpeed(launched, launched.IsFeatureAvailable(u"ジャンプ") && !walksInstead);
}

}  // namespace qel::Commands
