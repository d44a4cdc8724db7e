// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "script/event_data.h"
#include "script/expression.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/picture_cache.h"
#include "shell/sound.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"

namespace qel {

namespace GUI {
void CreateMainForm() {}
void SetupMainForm() {}
void HideMainForm() {}
void SetMainFormFullScreen(bool) {}
void SetAutoDefenseMark(bool) {}
void LockGUI() {}
void UnlockGUI() {}
void RedrawScreen() {}
void RunMainLoop() {}
void CloseMessageForm() {}
void HideListBox() {}
void InitPicBuf() {}
}  // namespace GUI

namespace Sound {
Text BGMName(TextView) { return {}; }
void StartBGM(TextView, bool) {}
void StopBGM(bool) {}
void ResetMidiFolderCache() {}
void FinalizeSound() {}
}  // namespace Sound

namespace Event {
void InitEventData() {}
}  // namespace Event

namespace Expression {
Text GetValueAsString(TextView, bool) { return {}; }
}  // namespace Expression

namespace Qel {
void LoadAliasFile(TextView) {}
void LoadSpecialPowerFile(TextView) {}
void LoadItemFile(TextView) {}
void LoadTerrainFile(TextView) {}
void LoadBattleConfigFile(TextView) {}
void ReleaseDefinitions() {}
void StartScenario(TextView) {}
void LoadData(TextView) {}
void RestoreData(TextView, bool) {}
void ReleaseGameState() {}
}  // namespace Qel

namespace Map {
void InitMap() {}
}  // namespace Map

namespace InterMission {
void RunInterMission(bool) {}
}  // namespace InterMission

namespace Status {
void DisplayGlobalStatus() {}
}  // namespace Status

}  // namespace qel
