// Orders to a unit that acts on its own under the computer: the action mode that its next
// actions follow. Giving an order uses no action.
#include <vector>

#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "player/commands.h"
#include "shell/gui_lock.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "status/status_panel.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

enum OrderRow { kFree = 1, kMoveTo, kAttack, kEscort, kReturn };

// The unit answers first to the one that charms it, then to the one that summoned it.
Unit* Lord(const Unit& unit) { return unit.Master != nullptr ? unit.Master : unit.Summoner; }

std::vector<Text> OrderRows(const Unit& unit) {
    std::vector<Text> rows{Text{}, u"自由：自由に行動させる", u"移動：指定した位置に移動", u"攻撃：指定した敵を攻撃",
                           u"護衛：指定したユニットを護衛"};
    if (unit.Master != nullptr)
        rows.emplace_back(u"帰還：主人の所に戻る");
    else if (unit.Summoner != nullptr)
        rows.emplace_back(u"帰還：召喚主の所に戻る");
    return rows;
}

// A mode names a unit by its main pilot; a unit without a crew cannot be named and the order
// is not given.
void FollowUnit(Unit& unit, Unit* leader) {
    if (leader != nullptr && leader->CountPilot() > 0) unit.SetMode(leader->MainPilot()->ID);
}

void OrderGiven(Unit& unit) {
    CommandState = u"ユニット選択";
    Status::DisplayUnitStatus(unit, 0);
}

void AwaitTarget(TextView command) {
    SelectedCommand = command;
    GUI::MaskScreen();
    CommandState = u"ターゲット選択";
}

void AwaitUnitOf(Unit& unit, TextView command, TextView party) {
    Map::AreaWithUnit(party);
    Map::MaskData(unit.X, unit.Y) = Map::kOutOfArea;
    AwaitTarget(command);
}

}  // namespace

void OrderCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    GUI::GUILocked lock;
    // Every order can be given: no mark of an earlier list may disable one.
    GUI::ListItemFlag.clear();
    switch (GUI::ListBox(u"命令", OrderRows(*unit), u"行動パターン")) {
        case kFree:
            unit->SetMode(u"通常");
            OrderGiven(*unit);
            break;
        case kMoveTo:
            Map::MaskData.Fill(Map::kInArea);
            AwaitTarget(u"移動命令");
            break;
        case kAttack: AwaitUnitOf(*unit, u"攻撃命令", u"味方の敵"); break;
        case kEscort: AwaitUnitOf(*unit, u"護衛命令", u"味方"); break;
        case kReturn:
            FollowUnit(*unit, Lord(*unit));
            OrderGiven(*unit);
            break;
        default: CancelCommand(); break;
    }
}

void FinishOrderCommand() {
    Unit* unit = SelectedUnit;
    if (unit == nullptr) return;
    if (SelectedCommand == u"移動命令")
        unit->SetMode(Concat(SelectedX, u" ", SelectedY));
    else
        FollowUnit(*unit, SelectedTarget);
    if (Status::DisplayedUnit == unit) Status::DisplayUnitStatus(*unit, 0);
    GUI::RedrawScreen();
    CommandState = u"ユニット選択";
}

}  // namespace qel::Commands
