// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "ai/com.h"
#include "ai/computer_attack.h"
#include "battle/attack.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "player/commands.h"
#include "rules/availability.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "stage/stage_flow.h"
#include "stage/unit_list_layout.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {

namespace Commands {
// The commands that the menus start and the clicks finish; until each is written it gives the
// player back the map.
namespace {
void BackToTheMap() {
    CommandState = u"ユニット選択";
    GUI::RedrawScreen();
    GUI::UnlockGUI();
}
}  // namespace
}  // namespace Commands

namespace COM {
// Until the computer's steps are written, they do nothing.
}  // namespace COM

namespace Event {
// Until the status screens lay their list out, the screen is only drawn again.
void MakeUnitList(TextView) { GUI::RedrawScreen(); }
}  // namespace Event

namespace InterMission {
void ExchangeUnitCommand() {}
void ExchangeItemCommand(Unit*, TextView) {}
void ExchangeFormCommand() {}
}  // namespace InterMission

}  // namespace qel
