// The command state machine: what a click on the map view does in each state, and the step back.
#include "base/numbers.h"
#include "map/map_grid.h"
#include "platform/input.h"
#include "player/command_menus_build.h"
#include "player/commands.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/ports.h"
#include "shell/command_menus.h"
#include "shell/main_window.h"
#include "shell/status_boxes.h"
#include "shell/view_pictures.h"
#include "support/game_state.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

bool IsState(TextView state) { return CommandState == state; }

// The flag only: the scroll bars keep their state while a click is handled.
void SetLocked(bool locked) {
    // The calls name ScreenPort explicitly, which bypasses virtual dispatch and runs its own
    // functions even where the screen object overrides them.
    if (locked)
        Script::Screen().Script::ScreenPort::LockGUI();
    else
        Script::Screen().Script::ScreenPort::UnlockGUI();
}

struct Square {
    int x;
    int y;
};
// The result may lie outside the map, so callers test IsInside before they read the mask or the
// grid.
Square SquareUnderMouse() {
    return {GUI::PixelToMapX(RoundToInt(GUI::MouseX)), GUI::PixelToMapY(RoundToInt(GUI::MouseY))};
}

// What the player may not know about a unit of the other side.
bool IsInformationHidden(Unit& unit) {
    // The scenario option hides only enemy and neutral units not yet identified. The condition and
    // the feature tested last hide a unit of any side.
    const Side side = unit.Party0();
    if ((side == Side::Enemy || side == Side::Neutral) && Expression::IsOptionDefined(u"ユニット情報隠蔽") &&
        !unit.IsConditionSatisfied(u"識別済み")) {
        return true;
    }
    return unit.IsConditionSatisfied(u"ユニット情報隠蔽") || unit.IsFeatureAvailable(u"ダミーユニット");
}

// The menu is chosen from, or closed; a choice made while the cancel button went down is a cancel.
void ShowMenu(GUI::MenuKind kind, double dy) {
    // The lock is lifted before the menu opens, because the choice is made inside PopUpMenu.
    // Without a choice the function returns and the command state stays as it was.
    SetLocked(false);
    const std::optional<int> chosen = GUI::PopUpMenu(kind, GUI::MouseX, GUI::MouseY + dy);
    if (!chosen) return;
    const KeyState cancel = PollKey(GUI::RButtonID);
    // True when the button was pressed and let go again since the last poll. ProceedCommand polls
    // once at its start, so an older press does not count.
    if (cancel.pressedSinceLastPoll && !cancel.held) {
        CancelCommand();
    } else if (kind == GUI::MenuKind::UnitCommand) {
        UnitCommand(*chosen);
    } else {
        MapCommand(*chosen);
    }
}

// In the wide layout the global status comes up at the top, on the half the pointer is not on.
void ShowStatusPanelAwayFromMouse() {
    // With a width of 1000 and the pointer at 300, the panel starts at 760; with the pointer at
    // 700 it starts at 5.
    const int left = GUI::MainPixelWidth / 2.0 > GUI::MouseX ? GUI::MainPixelWidth - 240 : 5;
    GUI::ShowStatusPanel({left, 10});
}

void Select(bool byCancel) {
    SelectedUnit = nullptr;
    SelectedUnitMoveCost = 0;
    const Square square = SquareUnderMouse();
    // A click outside the map leaves the unit null, and so opens the map menu just like a click on
    // an empty square.
    if (Map::IsInside(square.x, square.y)) SelectedUnit = Map::UnitAtPoint(square.x, square.y);
    if (SelectedUnit == nullptr) {
        SelectedX = square.x;
        SelectedY = square.y;
        BuildMapCommandMenu();
        CommandState = u"マップコマンド";
        SetLocked(false);
        if (byCancel && !Map::MapFileName.empty() && GUI::NewGUIMode) ShowStatusPanelAwayFromMouse();
        ShowMenu(GUI::MenuKind::MapCommand, 6);
        return;
    }
    Unit& unit = *SelectedUnit;
    Event::SelectedUnitForEvent = &unit;
    SelectedWeapon = 0;
    SelectedTargetWeapon = 0;
    SelectedAbility = 0;
    if (!byCancel) {
        CommandState = u"コマンド選択";
        // Calls back into the machine with the new state, which opens the unit menu within the
        // same click.
        ProceedCommand(false);
        return;
    }
    if (!IsInformationHidden(unit)) {
        // The ability list comes up only for a unit that has abilities and no weapon. With
        // neither, the weapon list is used. The command state is not changed on this path.
        if (unit.CountWeapon() > 0 || unit.CountAbility() == 0)
            WeaponListCommand();
        else
            AbilityListCommand();
    }
    SetLocked(false);
}

// An allied unit without actions left shows its menu above the pointer whichever button was used.
double UnitMenuOffset(bool byCancel) {
    Unit* unit = SelectedUnit;
    if (unit != nullptr && unit->Party() == Side::Ally && !unit->IsConditionSatisfied(u"非操作") && unit->Action() == 0)
        return -5;
    // The offset is added to the pointer's height, so negative values put the menu above it.
    return byCancel ? 5 : -6;
}

void OpenUnitMenu(bool byCancel) {
    const double offset = UnitMenuOffset(byCancel);
    // A false result means there is no menu to show, and the click ends here.
    if (BuildUnitCommandMenu()) ShowMenu(GUI::MenuKind::UnitCommand, offset);
}

// After a walk the menu comes back until the player chooses or cancels.
void OpenAfterMoveMenu(bool byCancel) {
    BuildAfterMoveMenu();
    if (byCancel) {
        ShowMenu(GUI::MenuKind::UnitCommand, 5);
        return;
    }
    // The loop ends as soon as a choice changes the state or the command, or a cancel takes the
    // move back. After a teleport, jump or launch the command is not the walk, so the menu is
    // shown once.
    do {
        ShowMenu(GUI::MenuKind::UnitCommand, -6);
        DoEvents();
    } while (IsState(u"移動後コマンド選択") && SelectedCommand == u"移動");
}

struct Finisher {
    TextView command;
    void (*finish)();
};
// These commands need only the square in SelectedX and SelectedY, so they also run on an empty
// one. A command word belongs in one table only: this one is searched first and would hide an
// entry in the other.
constexpr Finisher kSquareFinishers[] = {
    {u"移動", FinishMoveCommand},
    {u"再移動", FinishMoveCommand},
    {u"テレポート", FinishTeleportCommand},
    {u"ジャンプ", FinishJumpCommand},
    {u"マップ攻撃", FinishMapAttackCommand},
    {u"マップアビリティ", FinishMapAbilityCommand},
    {u"マップアイテム", FinishMapAbilityCommand},
    {u"発進", FinishLaunchCommand},
    {u"移動命令", FinishOrderCommand},
};
// These commands act on a unit and run only after SelectedTarget has been set. The orders are
// split: the move order takes a square, the attack and guard orders a unit, though all end in the
// same function.
constexpr Finisher kUnitFinishers[] = {
    {u"攻撃", FinishAttackCommand},
    {u"アビリティ", FinishAbilityCommand},
    {u"アイテム", FinishAbilityCommand},
    {u"会話", FinishTalkCommand},
    {u"修理", FinishRepairCommand},
    {u"補給", FinishSupplyCommand},
    {u"スペシャルパワー", FinishSpecialPowerCommand},
    {u"攻撃命令", FinishOrderCommand},
    {u"護衛命令", FinishOrderCommand},
};

// The table is taken by reference, so its length is known at compile time. Null means that the
// current command is not in this table.
template <std::size_t N>
const Finisher* FindFinisher(const Finisher (&table)[N]) {
    for (const Finisher& finisher : table) {
        if (finisher.command == SelectedCommand) return &finisher;
    }
    return nullptr;
}

// An ability whose minimum range is 0 may be used on the unit's own square; one that starts at 1
// may not. The caller has already made sure that SelectedUnit is not null.
bool AcceptsOwnSquare() {
    static constexpr TextView kAbilityCommands[] = {u"アビリティ", u"マップアビリティ", u"アイテム", u"マップアイテム"};
    for (TextView command : kAbilityCommands) {
        if (SelectedCommand == command) return SelectedUnit->AbilityMinRange(SelectedAbility) <= 0;
    }
    return SelectedCommand == u"移動命令";
}

void TargetClick() {
    const Square square = SquareUnderMouse();
    // Clicks off the map or outside the area are ignored, and the state goes on waiting.
    if (!Map::IsInside(square.x, square.y) || Map::MaskData(square.x, square.y) == Map::kOutOfArea) return;
    SelectedX = square.x;
    SelectedY = square.y;
    if (SelectedUnit != nullptr && square.x == SelectedUnit->X && square.y == SelectedUnit->Y &&
        SelectedCommand != u"スペシャルパワー" && !AcceptsOwnSquare()) {
        return;
    }
    if (const Finisher* finisher = FindFinisher(kSquareFinishers)) {
        finisher->finish();
        return;
    }
    Unit* target = Map::UnitAtPoint(square.x, square.y);
    if (target == nullptr) return;
    // The finishers take no arguments, so the target must be stored before one is called.
    SelectedTarget = target;
    if (const Finisher* finisher = FindFinisher(kUnitFinishers)) finisher->finish();
}

// The click only confirms: SelectedX and SelectedY keep the point chosen before, whichever square
// of the area is clicked now.
void ConfirmationClick() {
    const Square square = SquareUnderMouse();
    if (!Map::IsInside(square.x, square.y) || Map::MaskData(square.x, square.y) == Map::kOutOfArea) return;
    if (SelectedCommand == u"マップ攻撃")
        FinishMapAttackCommand();
    else
        FinishMapAbilityCommand();
}

}  // namespace

void ProceedCommand(bool byCancel) {
    // In view mode clicks start no command; a cancel click leaves the mode and does nothing else.
    if (ViewMode) {
        if (byCancel) ViewMode = false;
        return;
    }
    SetLocked(true);
    // Both flags are cleared so that what an event left from an earlier command does not stop this
    // one.
    Qel::IsScenarioFinished = false;
    Qel::IsCanceled = false;
    // The result is dropped on purpose: the poll uses up earlier presses of the cancel button, so
    // ShowMenu sees only those made from here on.
    PollKey(GUI::RButtonID);
    if (IsState(u"ユニット選択") || IsState(u"マップコマンド")) {
        Select(byCancel);
    } else if (IsState(u"コマンド選択")) {
        OpenUnitMenu(byCancel);
    } else if (IsState(u"移動後コマンド選択")) {
        OpenAfterMoveMenu(byCancel);
    } else if (IsState(u"ターゲット選択") || IsState(u"移動後ターゲット選択")) {
        TargetClick();
    } else if (IsState(u"マップ攻撃使用") || IsState(u"移動後マップ攻撃使用")) {
        ConfirmationClick();
    }
    SetLocked(false);
}

}  // namespace qel::Commands
