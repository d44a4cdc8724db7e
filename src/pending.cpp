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

namespace COM {
// Until the computer's steps are written, they do nothing.
}  // namespace COM

namespace InterMission {
void ExchangeUnitCommand() {}
void ExchangeItemCommand(Unit*, TextView) {}
void ExchangeFormCommand() {}
}  // namespace InterMission

}  // namespace qel
