// A carrier sends out one of the units it carries: the unit leaves from the carrier's square and
// goes on as the selected unit, with its after-move menu.
#include <vector>

#include "base/general_lib.h"
#include "battle_fx/unit_animations.h"
#include "map/map_grid.h"
#include "player/commands.h"
#include "player/move_steps.h"
#include "script/expression.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/unit_images.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// Byte widths of the columns, as the heading lays them out.
constexpr int kUnitColumn = 25;
constexpr int kPilotColumn = 17;
constexpr int kLevelColumn = 2;
constexpr int kHPColumn = 12;
constexpr int kENColumn = 8;

// A unit without a crew keeps its pilot's columns blank.
Text LaunchRow(Unit& unit) {
    Pilot* pilot = unit.CountPilot() > 0 ? unit.MainPilot() : nullptr;
    return Concat(RightPaddedString(unit.Nickname0(), kUnitColumn),
                  RightPaddedString(pilot != nullptr ? pilot->Nickname() : Text{}, kPilotColumn),
                  LeftPaddedString(pilot != nullptr ? ToText(pilot->Level()) : Text{}, kLevelColumn), u" ",
                  RightPaddedString(Concat(unit.HP(), u"/", unit.MaxHP()), kHPColumn),
                  RightPaddedString(Concat(unit.EN(), u"/", unit.MaxEN()), kENColumn));
}

Text LaunchHeading() {
    return Concat(u"ユニット名               パイロット       Lv ", RightPaddedString(Expression::Term(u"ＨＰ"), 8),
                  Expression::Term(u"ＥＮ"));
}

// The rows, their units and, for a unit with no action left, a row that cannot be chosen.
std::vector<Text> ListCarriedUnits(const Unit& carrier) {
    std::vector<Text> rows{Text{}};
    GUI::ListItemID = {Text{}};
    GUI::ListItemFlag = {false};
    for (int i = 1; i <= carrier.CountUnitOnBoard(); ++i) {
        Unit& carried = *carrier.UnitOnBoard(i);
        rows.push_back(LaunchRow(carried));
        GUI::ListItemID.push_back(carried.ID);
        GUI::ListItemFlag.push_back(carried.Action() <= 0);
    }
    return rows;
}

void ForgetListRows() {
    GUI::ListItemID = {Text{}};
    GUI::ListItemFlag.clear();
}

// A unit that has not been on the map yet shares the picture of a unit of its name when it would
// look the same, else gets its own.
void GivePicture(Unit& launched) {
    if (launched.BitmapID != 0) return;
    Unit* model = Units::Item(launched.Name());
    if (model == nullptr || model->Party0() != launched.Party0() || model->BitmapID == 0 ||
        model->Bitmap() != launched.Bitmap()) {
        launched.BitmapID = GUI::MakeUnitBitmap(launched);
    } else {
        launched.BitmapID = model->BitmapID;
    }
}

// The carrier stands on its square again once the unit has left it.
void RestoreCarrier(Unit& carrier, Unit& launched) {
    PrevUnitX = carrier.X;
    PrevUnitY = carrier.Y;
    carrier.UnloadUnit(launched.ID);
    Map::SetUnitAtPoint(carrier.X, carrier.Y, &carrier);
    GUI::PaintUnitBitmap(carrier);
}

}  // namespace

void StartLaunchCommand() {
    Unit* carrier = SelectedUnit;
    if (carrier == nullptr) return;
    const std::vector<Text> rows = ListCarriedUnits(*carrier);
    GUI::TopItem = 1;
    const int chosen = GUI::ListBox(u"ユニット選択", rows, LaunchHeading(), u"カーソル移動");
    Unit* launched = chosen > 0 ? Units::Item(GUI::ListItemID[static_cast<std::size_t>(chosen)]) : nullptr;
    if (launched == nullptr) {
        ForgetListRows();
        CancelCommand();
        return;
    }
    SelectedCommand = u"発進";
    SelectedTarget = launched;
    launched->X = carrier->X;
    launched->Y = carrier->Y;
    AreaOfLaunch(*launched);
    GUI::Center(carrier->X, carrier->Y);
    GivePicture(*launched);
    GUI::MaskScreen();
    ForgetListRows();
    if (CommandState == u"コマンド選択") CommandState = u"ターゲット選択";
}

void FinishLaunchCommand() {
    Unit* carrier = SelectedUnit;
    Unit* launched = SelectedTarget;
    if (carrier == nullptr || launched == nullptr) return;
    GUI::GUILocked lock;
    const int x = SelectedX;
    const int y = SelectedY;
    if (const Unit* occupant = Map::UnitAtPoint(x, y); occupant != nullptr) {
        if (!AgreesToEnter(*launched, *occupant, MoveKind::Jump)) {
            lock.Release();
            CancelCommand();
            return;
        }
    }
    SayFirstDefined(*launched, {Concat(u"発進(", launched->Name(), u")"), Text{u"発進"}});
    SpecialEffect(*launched, u"発進", launched->Name());
    PrevUnitArea = Text{ToWord(launched->Area)};
    PrevUnitEN = launched->EN();
    const UnitStatus aboard = launched->Status;
    launched->Status = UnitStatus::Deployed;
    launched->Move(x, y);
    if (launched->X == carrier->X && launched->Y == carrier->Y) {
        // It could not combine with the unit there and never left: it stays aboard.
        launched->Status = aboard;
        lock.Release();
        CancelCommand();
        return;
    }
    RestoreCarrier(*carrier, *launched);
    SelectedUnit = launched;
    if (Map::UnitAtPoint(x, y) == launched) {
        CommandState = u"移動後コマンド選択";
        lock.Release();
        ProceedCommand(false);
        return;
    }
    // It landed in another carrier or combined there; the launch counts no action of its own.
    GUI::RedrawScreen();
    CommandState = u"ユニット選択";
}

}  // namespace qel::Commands
