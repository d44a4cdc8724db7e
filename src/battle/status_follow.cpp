/*
 * Redraws the status panel when the unit it shows took part in a fight. Null fighters are skipped,
 * and comparing current forms also matches a panel that still shows a form the unit has left.
 */
#include "battle/status_follow.h"

#include "base/dice.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel {
namespace {

bool IsFighter(std::initializer_list<Unit*> fighters, Unit& unit) {
    for (Unit* fighter : fighters) {
        if (fighter && (fighter == &unit || &fighter->CurrentForm() == &unit.CurrentForm())) return true;
    }
    return false;
}

}  // namespace

void FollowFightersOnStatus(std::initializer_list<Unit*> fighters) {
    Unit* shown = View().DisplayedUnit();
    if (!shown || !IsFighter(fighters, *shown)) return;
    Unit& now = shown->CurrentForm();
    if (!IsDeployed(now)) {
        View().ClearUnitStatus();
        return;
    }
    const int diceAt = RndIndex;
    View().DisplayUnitStatus(now);
    RndIndex = diceAt;
}

}  // namespace qel
