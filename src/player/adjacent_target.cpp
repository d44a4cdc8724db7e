/*
 * Marks the squares around the selected unit, narrows them by the rule, and leaves the command
 * state waiting for a target. The area mask carries the result between the steps: the range call
 * fills it, the filter takes squares out, and MaskScreen follows once it is final.
 */
#include "player/adjacent_target.h"

#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "shell/list_box.h"
#include "shell/map_view.h"
#include "status/status_panel.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// Column by column, and within a column row by row, as the pointer choices count on.
void KeepOnlySuitableNeighbours(const AdjacentTargetRule& rule, Unit& user) {
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            if (Map::MaskData(x, y) != Map::kInArea) continue;
            Unit* neighbour = Map::UnitAtPoint(x, y);
            if (neighbour == nullptr) continue;
            // Empty squares were skipped above, so only occupied ones are ever taken out.
            if (!rule.suits(user, *neighbour)) Map::MaskData(x, y) = Map::kOutOfArea;
        }
    }
}

void PointAtTheLikelyTarget(const AdjacentTargetRule& rule, Unit& user) {
    if (!Qel::AutoMoveCursor) return;
    Unit* target = rule.pointAt(user);
    if (target == nullptr) return;
    GUI::MoveCursorPos(u"ユニット選択", target);
    if (target != &user || rule.showEvenTheUser) Status::DisplayUnitStatus(*target, 0);
}

}  // namespace

void StartAdjacentTargetCommand(const AdjacentTargetRule& rule) {
    Unit* user = SelectedUnit;
    if (user == nullptr) return;
    SelectedCommand = Text{rule.command};
    Map::AreaInRange(user->X, user->Y, 1, 1, rule.party);
    KeepOnlySuitableNeighbours(rule, *user);
    // Set after the filter, so the user's own square is in the area whatever the rule said of it.
    Map::MaskData(user->X, user->Y) = Map::kInArea;
    GUI::MaskScreen();
    PointAtTheLikelyTarget(rule, *user);
    CommandState = CommandState == u"コマンド選択" ? u"ターゲット選択" : u"移動後ターゲット選択";
}

}  // namespace qel::Commands
