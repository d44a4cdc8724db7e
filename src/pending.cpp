// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "commands/services.h"
#include "intermission/intermission.h"
#include "rules/weapon_power.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"
#include "units/unit.h"

namespace qel {

namespace GUI {
void CreateMainForm() {}
void SetupMainForm() {}
void HideMainForm() {}
void SetMainFormFullScreen(bool) {}
void SetAutoDefenseMark(bool) {}
void LockGUI() {}
void UnlockGUI() {}
void RedrawScreen(bool) {}
void RefreshView() {}
void ShowMainForm() {}
bool IsMainFormVisible() { return true; }
void RunMainLoop() {}
void CloseMessageForm() {}
void HideListBox() {}
}  // namespace GUI

namespace Sound {
bool InitDirectMusic() { return true; }
Text BGMName(TextView) { return {}; }
void StartBGM(TextView, bool) {}
void StopBGM(bool) {}
void ResetMidiFolderCache() {}
void FinalizeSound() {}
}  // namespace Sound

namespace Qel {
// The phase cycle comes with the units that take part in it.
void StartTurn(TextView) {}
void LoadData(TextView) {}
void RestoreData(TextView, bool) {}

}  // namespace Qel

// No rosters yet: nothing to purge.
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
}  // namespace Status

// The battle rules will add the bonuses of the target's area; until then the power that the
// unit's update stored.
int WeaponPower(Unit& unit, int w, TextView) { return unit.Slot(w).power; }

}  // namespace qel
