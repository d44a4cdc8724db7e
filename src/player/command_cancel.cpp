// One step back in the command state.
#include "data/weapon_data.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "map/move_areas.h"
#include "map/movement_range.h"
#include "player/commands.h"
#include "player/move_steps.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// The state is set before ProceedCommand, which picks its handler by it and so opens the unit menu
// again. Passing true places that menu as for a cancel click.
void BackToTheMenu(Unit& unit) {
    CommandState = u"コマンド選択";
    Status::DisplayUnitStatus(unit, 0);
    GUI::RedrawScreen(false);
    ProceedCommand(true);
}

// The move is taken back: square, area and EN as before it.
void TakeBackTheMove(Unit& unit) {
    CommandState = u"ターゲット選択";
    unit.Area = UnitArea::FromWord(PrevUnitArea);
    unit.Move(PrevUnitX, PrevUnitY, true, true);
    // Written after Move, so the saved EN is the value that stands.
    unit.SetENRaw(PrevUnitEN);
    Unit* standing = Map::UnitAtPoint(PrevUnitX, PrevUnitY);
    if (standing != nullptr && standing != &unit) {
        // After a launch the carrier stands there again and the launched unit is back aboard.
        SelectedTarget = &unit;
        GUI::PaintUnitBitmap(unit);
        SelectedUnit = standing;
    } else if (!GUI::NewGUIMode) {
        Status::DisplayUnitStatus(unit, 0);
    }
    // The move no longer counts as made; OfferSecondMove raises its entry event only for a cost
    // above 0.
    SelectedUnitMoveCost = 0;
    // The command that made the move is started again, so the player is back at choosing its
    // destination. A launch only has the launched unit's picture repainted.
    if (SelectedCommand == u"移動")
        StartMoveCommand();
    else if (SelectedCommand == u"テレポート")
        StartTeleportCommand();
    else if (SelectedCommand == u"ジャンプ")
        StartJumpCommand();
    else if (SelectedCommand == u"発進" && SelectedTarget != nullptr)
        GUI::PaintUnitBitmap(*SelectedTarget);
}

// The area shown behind the menu is the one the move was chosen from, so it has to be computed
// from the square before the move, not from where the unit stands now.
void BackToTheAfterMoveMenu(Unit& unit) {
    CommandState = u"移動後コマンド選択";
    Status::DisplayUnitStatus(unit, 0);
    const int a = unit.X;
    const int b = unit.Y;
    // AreaInSpeed and AreaInTeleport are given the unit and no square, so its coordinates are set
    // back for the calls. Only the two fields change, and the unit is not moved on the map. They
    // must be restored before ProceedCommand opens the menu.
    unit.X = PrevUnitX;
    unit.Y = PrevUnitY;
    if (PrevCommand == u"移動")
        Map::AreaInSpeed(unit, false);
    else if (PrevCommand == u"テレポート")
        Map::AreaInTeleport(unit, 0);
    else if (PrevCommand == u"ジャンプ")
        Map::AreaInSpeed(unit, true);
    else if (PrevCommand == u"発進" && SelectedTarget != nullptr)
        AreaOfLaunch(*SelectedTarget);
    unit.X = a;
    unit.Y = b;
    // The move command becomes current again: OpenAfterMoveMenu tests it in its loop, and a
    // further cancel reads it in TakeBackTheMove.
    SelectedCommand = PrevCommand;
    if (Map::IsInside(a, b)) Map::MaskData(a, b) = Map::kInArea;
    GUI::MaskScreen();
    ProceedCommand(true);
}

void BackToThePoint(Unit& unit) {
    // Each confirmation state returns to the target state of its own kind, so whether the unit has
    // moved is not lost.
    CommandState = CommandState == u"マップ攻撃使用" ? u"ターゲット選択" : u"移動後ターゲット選択";
    const bool attack = SelectedCommand == u"マップ攻撃";
    const int minimum = attack ? unit.Weapon(SelectedWeapon).MinRange : unit.AbilityMinRange(SelectedAbility);
    const int maximum = attack ? unit.WeaponMaxRange(SelectedWeapon) : unit.AbilityMaxRange(SelectedAbility);
    const bool straight = attack ? unit.IsWeaponClassifiedAs(SelectedWeapon, u"Ｍ直")
                                 : unit.IsAbilityClassifiedAs(SelectedAbility, u"Ｍ直");
    const bool moving = attack ? unit.IsWeaponClassifiedAs(SelectedWeapon, u"Ｍ移")
                               : unit.IsAbilityClassifiedAs(SelectedAbility, u"Ｍ移");
    if (straight)
        Map::AreaInCross(unit.X, unit.Y, minimum, maximum);
    else if (moving)
        Map::AreaInReachablePoint(unit, maximum);
    else
        Map::AreaInRange(unit.X, unit.Y, maximum, minimum, u"すべて");
    GUI::MaskScreen();
}

}  // namespace

void CancelCommand() {
    Unit* unit = SelectedUnit;
    // Handled before the null test because closing the menu needs no unit.
    if (CommandState == u"コマンド選択") {
        CommandState = u"ユニット選択";
        SelectedCommand.clear();
        if (GUI::NewGUIMode) Status::ClearUnitStatus();
        return;
    }
    if (unit == nullptr) return;
    if (CommandState == u"ターゲット選択") {
        // A second move has no menu to return to: declining it ends the unit's action.
        if (SelectedCommand == u"再移動")
            WaitCommand(false);
        else
            BackToTheMenu(*unit);
    } else if (CommandState == u"移動後コマンド選択") {
        TakeBackTheMove(*unit);
    } else if (CommandState == u"移動後ターゲット選択") {
        BackToTheAfterMoveMenu(*unit);
    } else if (CommandState == u"マップ攻撃使用" || CommandState == u"移動後マップ攻撃使用") {
        BackToThePoint(*unit);
    }
}

}  // namespace qel::Commands
