// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "commands/services.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "rules/availability.h"
#include "rules/hit.h"
#include "rules/support_attack.h"
#include "rules/weapon_power.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "stage/stage_flow.h"
#include "status/attribute_names.h"
#include "status/status_panel.h"
#include "units/unit.h"

namespace qel {

namespace GUI {
void RunMainLoop() {}
// The menu as the main window lays it out before any unit changes it.
Text UnitCommandItemCaption(int index) { return index == 7 ? Text{u"アビリティ"} : Text{}; }
}  // namespace GUI

// The battle rules come later: until then every weapon and ability can be used, and nothing
// hits, harms or helps.
bool IsWeaponAvailable(Unit&, int, TextView) { return true; }
bool IsWeaponUseful(Unit&, int, TextView) { return true; }
bool IsCombinationAttackAvailable(Unit&, int, bool) { return true; }
bool IsTargetWithinRange(Unit&, int, Unit&) { return true; }
bool IsAbilityAvailable(Unit&, int, TextView) { return true; }
bool IsAbilityUseful(Unit&, int, TextView) { return true; }
bool IsCombinationAbilityAvailable(Unit&, int, bool) { return true; }
int HitProbability(Unit&, int, Unit&, bool) { return 0; }
int CriticalProbability(Unit&, int, Unit&, bool) { return 0; }
int Damage(Unit&, int, Unit&, bool) { return 0; }
Unit* LookForSupportAttack(Unit&, Unit*) { return nullptr; }

namespace Qel {
// The phase cycle comes with the units that take part in it.
void StartTurn(TextView) {}
void LoadData(TextView) {}
void RestoreData(TextView, bool) {}

}  // namespace Qel

// No rosters to purge yet.
namespace Commands {
void PurgeRosters() {}
}  // namespace Commands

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

// The battle rules will add the bonuses of the target's area; until then the power that the
// unit's update stored.
int WeaponPower(Unit& unit, int w, TextView) { return unit.Slot(w).power; }

namespace Help {
Text AttributeName(const Unit*, TextView, bool) { return {}; }
}  // namespace Help

}  // namespace qel
