// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include <algorithm>

#include "commands/services.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "platform/files.h"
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
#include "support/folders.h"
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
void RedrawScreen() {}
void RunMainLoop() {}
void CloseMessageForm() {}
void HideListBox() {}
void InitPicBuf() {}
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
// Data folders: the folder search is simple enough to stand here until the loaders arrive.
Text SearchDataFolder(TextView name) {
    for (const Text& root : SearchRoots()) {
        const Text folder = Concat(root, u"Data\\", name, u"\\");
        if (IsFolder(folder)) return folder;
    }
    return {};
}
void IncludeData(TextView) {}
void ReloadScenarioData() {}
// The money stays within its bounds; the stage flow owns it.
void IncrMoney(std::int64_t amount) {
    const std::int64_t money = static_cast<std::int64_t>(Money) + amount;
    Money = static_cast<int>(std::clamp<std::int64_t>(money, 0, kMaxMoney));
}
void LoadAliasFile(TextView) {}
void LoadSpecialPowerFile(TextView) {}
void LoadItemFile(TextView) {}
void LoadTerrainFile(TextView) {}
void LoadBattleConfigFile(TextView) {}
void ReleaseDefinitions() {}
void StartTurn(TextView) {}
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

// No rosters and no main window yet: nothing to purge or lay out.
namespace Commands {
void PurgeRosters() {}
void LayOutMainWindow() {}
}  // namespace Commands

namespace Status {
void DisplayGlobalStatus() {}
}  // namespace Status

}  // namespace qel
