// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "commands/services.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "rules/combination.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/tool_tip.h"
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
Window* MainForm() { return nullptr; }
Rect MainViewArea() { return {0, 0, 480, 480}; }
const Surface* UnitPanelImage(const Unit&) { return nullptr; }
void RunMainLoop() {}
void Center(int, int) {}
void RefreshScreen(bool) {}
int HScrollMax() { return Map::MapWidth; }
int VScrollMax() { return Map::MapHeight; }
void SetViewPointerHand(bool) {}
bool IsViewPointerHand() { return false; }
bool IsListBoxVisible() { return false; }
int ListBoxTopIndex() { return 0; }
void ShowToolTip(TextView) {}
void HideToolTip() {}
void HideListBox() {}
// Until the list window exists, every list is answered with its first row, so that no script waits for ever.
int ListBox(TextView, const std::vector<Text>& items, TextView, TextView) { return items.size() > 1 ? 1 : 0; }
int TimedListBox(TextView, const std::vector<Text>& items, TextView, int) { return items.size() > 1 ? 1 : 0; }
void EnlargeListBoxHeight() {}
void ReduceListBoxHeight() {}
void MoveCursorPos(TextView) {}
void RestoreCursorPos() {}
}  // namespace GUI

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
}  // namespace Status

// Combination attacks come with the battle: until then nobody joins one.
std::vector<Unit*> CombinationPartner(Unit&, TextView, int, int, int, bool) { return {}; }
bool IsCombinationAttackAvailable(Unit&, int, bool) { return false; }

}  // namespace qel
