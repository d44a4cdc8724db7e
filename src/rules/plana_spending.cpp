/*
 * Takes HP and EN as percentages first, then lowers the 霊力, then writes both back against the
 * maxima read afresh; measured after SetPlana, the shares would already rest on the new maxima.
 */
#include "rules/plana_spending.h"

#include "base/numbers.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

void SpendPlana(Unit& unit, double cost) {
    if (unit.CountPilot() == 0) return;
    Pilot& pilot = *unit.MainPilot();
    const double hpShare = unit.MaxHP() > 0 ? unit.HP() * 100.0 / unit.MaxHP() : 0;
    const double enShare = unit.MaxEN() > 0 ? unit.EN() * 100.0 / unit.MaxEN() : 0;
    pilot.SetPlana(RoundToInt(pilot.Plana() - cost));
    unit.SetHP(RoundToInt(unit.MaxHP() * hpShare / 100));
    unit.SetEN(RoundToInt(unit.MaxEN() * enShare / 100));
}

}  // namespace qel
