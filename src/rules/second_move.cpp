/*
 * Grants the extra move by the unit's state, its main pilot's 遊撃 skill and the movement spent.
 */
#include "rules/second_move.h"

#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {

bool MayMoveAgain(Unit& unit, bool usableAfterMove) {
    if (!IsDeployed(unit) || !usableAfterMove || unit.CountPilot() == 0) return false;
    const Pilot* pilot = unit.MainPilot();
    // At speed 4 a spent cost of 7 passes, 8 does not.
    return pilot != nullptr && pilot->IsSkillAvailable(u"遊撃") && Commands::SelectedUnitMoveCost < 2 * unit.Speed();
}

}  // namespace qel
