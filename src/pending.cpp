// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "battle/attack.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "rules/availability.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "stage/stage_flow.h"
#include "units/unit.h"

namespace qel {

namespace GUI {
void RunMainLoop() {}
// The menu as the main window lays it out before any unit changes it.
Text UnitCommandItemCaption(int index) { return index == 7 ? Text{u"アビリティ"} : Text{}; }
}  // namespace GUI

namespace Qel {
// The phase cycle comes with the units that take part in it.
void StartTurn(TextView) {}
void LoadData(TextView) {}
void RestoreData(TextView, bool) {}

}  // namespace Qel

namespace InterMission {
void RunInterMission(bool) {}
// Without the intermission there is no status screen to be in.
bool InStatusCommand() { return false; }
// Without the intermission no upgrade can be bought.
int RankUpCost(Unit&) { return 999999999; }
int MaxRank(Unit& unit) { return unit.Rank(); }
}  // namespace InterMission

}  // namespace qel
