// The movement range and the weapon range of a unit that the player only looks at. Nothing
// changes; the cancel step closes the display and re-opens the menu.
#include <algorithm>

#include "map/area_shapes.h"
#include "map/movement_range.h"
#include "player/commands.h"
#include "rules/weapon_availability.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

void BeginDisplay(TextView command) {
    SelectedCommand = command;
    if (GUI::NewGUIMode) Status::ClearUnitStatus();
}

// Both displays follow the unit, also on a large map, as they show nothing else.
void ShowAroundTheUnit(Unit& unit) {
    GUI::Center(unit.X, unit.Y);
    GUI::MaskScreen();
    CommandState = u"ターゲット選択";
}

// Map weapons are aimed otherwise and leave the reach out.
int LongestReach(Unit& unit) {
    int reach = 0;
    for (int w = 1; w <= unit.CountWeapon(); ++w) {
        if (!IsWeaponAvailable(unit, w, u"ステータス") || unit.IsWeaponClassifiedAs(w, u"Ｍ")) continue;
        reach = std::max(reach, unit.WeaponMaxRange(w));
    }
    return reach;
}

}  // namespace

void ShowMoveRangeCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    BeginDisplay(u"移動範囲");
    Map::AreaInSpeed(*unit, false);
    ShowAroundTheUnit(*unit);
}

void ShowAttackRangeCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    BeginDisplay(u"射程範囲");
    Map::AreaInRange(unit->X, unit->Y, LongestReach(*unit), 1, Concat(ToWord(unit->Party()), u"の敵"));
    ShowAroundTheUnit(*unit);
}

}  // namespace qel::Commands
