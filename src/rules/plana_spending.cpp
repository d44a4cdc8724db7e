#include "rules/plana_spending.h"

#include "base/numbers.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel {

void SpendPlana(Unit& unit, int cost) {
    if (unit.CountPilot() == 0) return;
    Pilot& pilot = *unit.MainPilot();
    const double hpShare = unit.HP() * 100.0 / unit.MaxHP();
    const double enShare = unit.MaxEN() > 0 ? unit.EN() * 100.0 / unit.MaxEN() : 0;
    pilot.SetPlana(pilot.Plana() - cost);
    unit.SetHP(RoundToInt(unit.MaxHP() * hpShare / 100));
    unit.SetEN(RoundToInt(unit.MaxEN() * enShare / 100));
}

}  // namespace qel
