// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "commands/services.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "script/event_data.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"
#include "support/game_state.h"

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
void StartTurn(TextView) {}
void LoadData(TextView) {}
void RestoreData(TextView, bool) {}
void ReleaseGameState() {}
}  // namespace Qel

namespace InterMission {
void RunInterMission(bool) {}
}  // namespace InterMission

// No rosters and no main window yet: nothing to purge or lay out.
namespace Commands {
void PurgeRosters() {}
void LayOutMainWindow() {}
}  // namespace Commands

namespace Status {
void DisplayGlobalStatus() {}
}  // namespace Status

}  // namespace qel
