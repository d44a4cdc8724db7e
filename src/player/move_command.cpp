// A walk: the range of the unit's speed, then the square chosen in it. The second move that a
// skill allows after an attack or an ability ends here too.
#include "map/map_grid.h"
#include "map/movement_range.h"
#include "player/commands.h"
#include "player/move_steps.h"
#include "shell/gui_lock.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

bool IsSecondMove() { return SelectedCommand == u"再移動"; }

}  // namespace

void StartMoveCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    SelectedCommand = MoveWord(MoveKind::Walk);
    Map::AreaInSpeed(*unit, false);
    AwaitSquareInRange(*unit);
}

void FinishMoveCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    GUI::GUILocked lock;
    KeepStartingPlace(*unit);
    const int x = SelectedX;
    const int y = SelectedY;
    if (const Unit* occupant = Map::UnitAtPoint(x, y); occupant != nullptr && occupant != unit) {
        if (!AgreesToEnter(*unit, *occupant, MoveKind::Walk)) {
            lock.Release();
            CancelCommand();
            return;
        }
    }
    unit->Move(x, y);
    if (Map::UnitAtPoint(x, y) == unit) {
        // The second move always ends the action, also for a unit that had not moved before its
        // attack: otherwise the after-move menu would offer it a second attack.
        if (IsSecondMove() || SelectedUnitMoveCost > 0) {
            SelectedUnitMoveCost += Map::TotalMoveCost(x, y);
            lock.Keep();
            WaitCommand(false);
            return;
        }
        SelectedUnitMoveCost = Map::TotalMoveCost(x, y);
        CommandState = u"移動後コマンド選択";
        lock.Release();
        ProceedCommand(false);
        return;
    }
    if (StayedBehind(*unit)) {
        lock.Release();
        CancelCommand();
        return;
    }
    FinishLandingOrCombining(*unit, x, y, MoveKind::Walk);
}

}  // namespace qel::Commands
