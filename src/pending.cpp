// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "battle/abilities/map_ability.h"
#include "battle/attack.h"
#include "battle/map_attack.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "rules/availability.h"
#include "rules/weapon_choice.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"
#include "support/error_report.h"
#include "units/unit.h"

namespace qel {

namespace GUI {
void RunMainLoop() {}
// The menu as the main window lays it out before any unit changes it.
Text UnitCommandItemCaption(int index) { return index == 7 ? Text{u"アビリティ"} : Text{}; }
}  // namespace GUI

namespace Qel {
// The ends of the game come with the start-up and shut-down of the program.
void GameClear() { TerminateQel(); }
void GameOver() { TerminateQel(); }
void ExitGame() { TerminateQel(); }
// The phase cycle comes with the units that take part in it.
void StartTurn(TextView) {}

}  // namespace Qel

namespace InterMission {
void RunInterMission(bool) {}
// Without the intermission there is no status screen to be in.
bool InStatusCommand() { return false; }
}  // namespace InterMission

namespace Status {
void DisplayGlobalStatus() {}
void DisplayUnitStatus(Unit&, int) {}
void ClearUnitStatus() {}
}  // namespace Status

// Map weapons and map abilities come with the battle: until then they reach nobody.
void MapAttack(Unit&, int, int, int, bool) {}
void ExecuteMapAbility(Unit&, int, int, int, bool) {}

// The computer's choice of weapon comes with the computer side: until then it finds none.
namespace COM {
WeaponChoice SelectWeapon(Unit&, Unit&, TextView) { return {}; }
}  // namespace COM

}  // namespace qel
