// What the items of the unit command menu do: most start a command of their own; the changes of
// area, the dismissal of summons and the scenario's commands are carried out here.
#include "battle_fx/pilot_messages.h"
#include "map/terrain_queries.h"
#include "platform/input.h"
#include "player/commands.h"
#include "script/event_outcome.h"
#include "shell/command_menus.h"
#include "shell/gui_lock.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/unit_images.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// Carries out the item picked from the unit command menu, by its number. UnitCommand sends items 0
// and 4 on by their caption, calls the entry of kStarters where there is one, and leaves area
// changes, dismissal, the scenario's commands and waiting to the functions here. The numbers,
// captions and UnitCommandLabels are those that the menu builder has set, so both sides must
// change together.
bool IsAfterMove() { return CommandState == u"移動後コマンド選択"; }

// One item number can stand for two commands, and only its caption tells them apart. Item 0
// captioned 移動範囲 shows the range, while any other caption starts a move, so the text must match
// the builder's exactly.
void ByCaption(int index, TextView alternative, void (*onAlternative)(), void (*otherwise)()) {
    if (GUI::UnitCommandItemCaption(index) == alternative)
        onAlternative();
    else
        otherwise();
}

// Item 13 serves both directions. The builder tests for the same word 手動解除 when it offers the way
// back.
void HyperOrNormalMode() {
    if (Contains(SelectedUnit->FeatureData(u"ノーマルモード"), u"手動解除"))
        NormalModeCommand();
    else
        HyperModeCommand();
}

void StartItemAbility() { StartAbilityCommand(true); }
void StartAbility() { StartAbilityCommand(false); }
void Wait() { WaitCommand(false); }
// Only 命令 is compared, because the caption for exchanging forms can be replaced by an alias name.
void OrderOrExchange() { ByCaption(21, u"命令", OrderCommand, ExchangeFormCommand); }

// The items that start another command; none for the items carried out below.
constexpr void (*kStarters[])() = {
    nullptr,
    StartTeleportCommand,
    StartJumpCommand,
    StartTalkCommand,
    nullptr,
    StartRepairCommand,
    StartSupplyCommand,
    StartAbility,
    ChargeCommand,
    SpecialPowerCommand,
    TransformCommand,
    SplitCommand,
    CombineCommand,
    HyperOrNormalMode,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    StartLaunchCommand,
    StartItemAbility,
    nullptr,
    OrderOrExchange,
    FeatureListCommand,
    WeaponListCommand,
    AbilityListCommand,
};

// Mirrors the terrain tests by which the menu offers items 14 to 17. Item 14 on 深水 gives the water
// surface and on 陸 the ground; item 15 gives space only on 月面. The default stands for item 17, as
// the caller passes no other number.
Area NewArea(int index, Unit& unit) {
    const Text& terrain = Map::TerrainClass(unit.X, unit.Y);
    switch (index) {
        case 14: return terrain == u"水" || terrain == u"深水" ? Area::WaterSurface : Area::Ground;
        case 15: return terrain == u"月面" ? Area::Space : Area::Air;
        case 16: return Area::Underground;
        default: return Area::Underwater;
    }
}

void ChangeArea(int index, Unit& unit) {
    GUI::GUILocked lock;
    // The area is set before Update and before its word is taken, so the message looked up is the
    // one for the new area. No wait follows: the unit is back at unit selection.
    unit.Area = NewArea(index, unit);
    unit.Update(false);
    const TextView area = ToWord(unit.Area);
    if (IsMessageDefined(unit, area, false)) {
        GUI::OpenMessageForm();
        PilotMessage(unit, area);
        GUI::CloseMessageForm();
    }
    GUI::PaintUnitBitmap(unit);
    CommandState = u"ユニット選択";
}

// The action is not used: dismissing is a free choice of the summoner.
void DismissSummons(Unit& unit) {
    GUI::GUILocked lock;
    const auto outcome = Qel::RaiseEvent(u"使用", {MainPilotID(unit), u"召喚解除"});
    // A cancel as well as an ended stage keeps the summons, and either flag is cleared so that it
    // does not reach the next command.
    if (outcome != Qel::EventOutcome::GoOn) {
        Qel::IsScenarioFinished = Qel::IsCanceled = false;
        return;
    }
    unit.DismissServant();
    Qel::RaiseEvent(u"使用後", {MainPilotID(unit.CurrentForm()), u"召喚解除"});
    Qel::IsScenarioFinished = Qel::IsCanceled = false;
}

// Runs 使用, then the command's own label, then 使用後, and decides from the change in UsedAction how
// the unit's action ends. usedBefore has to be sampled before the first event, since each of them
// may spend actions.
void RunUserCommand(int index, Unit& unit, int usedBefore) {
    GUI::GUILocked lock;
    const Text caption = GUI::UnitCommandItemCaption(index);
    switch (Qel::RaiseEvent(u"使用", {MainPilotID(unit), caption})) {
        case Qel::EventOutcome::Finished: Qel::IsScenarioFinished = false; return;
        case Qel::EventOutcome::Cancelled:
            // The action is spent all the same.
            Qel::IsCanceled = false;
            lock.Keep();
            WaitCommand(false);
            return;
        case Qel::EventOutcome::GoOn: break;
    }
    // Item 25 uses slot 1 and item 34 slot 10, the same offset with which ShowUserCommands stores
    // the labels.
    Qel::RaiseEvent(UnitCommandLabels[index - 24]);
    // Only a cancel is acted on here: a command that ended the stage still has its 使用後.
    if (Qel::IsCanceled) {
        Qel::IsCanceled = false;
        CancelCommand();
        return;
    }
    // Read again because the command's script may have changed the unit's form or emptied its
    // crew; without a pilot there is nobody to name in 使用後.
    Unit& current = unit.CurrentForm();
    if (current.CountPilot() > 0) Qel::RaiseEvent(u"使用後", {MainPilotID(current), caption});
    if (Qel::IsScenarioFinished) {
        Qel::IsScenarioFinished = false;
        return;
    }
    if (current.CountPilot() > 0) Status::DisplayUnitStatus(current, 0);
    // A script that spent an action itself, say from 0 to 1, ends in WaitCommand(true). A moved
    // unit whose script spent none still has to end with WaitCommand(false), as it may not move
    // again; an unmoved one goes back to unit selection.
    if (current.UsedAction > usedBefore) {
        if (Qel::IsCanceled) {
            Qel::IsCanceled = false;
            return;
        }
        lock.Keep();
        SelectedUnit = &current;
        WaitCommand(true);
    } else if (IsAfterMove()) {
        lock.Keep();
        SelectedUnit = &current;
        WaitCommand(false);
    } else {
        CommandState = u"ユニット選択";
    }
}

}  // namespace

// The selected unit's used actions are noted before anything runs, for RunUserCommand to compare.
// Items 14 to 17 and 20 lie within kStarters but hold null there, so they fall through to the
// later branches, and 25 on lies beyond its end.
void UnitCommand(int index) {
    PrevCommand = SelectedCommand;
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    const int usedBefore = unit->UsedAction;
    if (index == 0) {
        if (IsAfterMove()) {
            DoEvents();
            return;
        }
        ByCaption(0, u"移動範囲", ShowMoveRangeCommand, StartMoveCommand);
    } else if (index == 4) {
        ByCaption(4, u"射程範囲", ShowAttackRangeCommand, StartAttackCommand);
    } else if (index >= 0 && index < static_cast<int>(std::size(kStarters)) && kStarters[index] != nullptr) {
        kStarters[index]();
    } else if (index >= 14 && index <= 17) {
        ChangeArea(index, *unit);
    } else if (index == 20) {
        DismissSummons(*unit);
    } else if (index >= 25 && index <= 34) {
        RunUserCommand(index, *unit, usedBefore);
    } else if (index == 35) {
        Wait();
    } else if (IsAfterMove()) {
        DoEvents();
    }
}

}  // namespace qel::Commands
