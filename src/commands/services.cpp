/*
 * Trims the three rosters in turn: units first, then pilots, then items.
 */
#include "commands/services.h"

#include "units/items_roster.h"
#include "units/pilots_roster.h"
#include "units/units_roster.h"

namespace qel::Commands {

void PurgeRosters() {
    Units::Clean();
    Pilots::Clean();
    Items::Update();
}

}  // namespace qel::Commands
