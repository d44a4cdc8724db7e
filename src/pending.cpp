// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include <algorithm>

#include "commands/services.h"
#include "support/game_state.h"

namespace qel {

// No rosters and no main window yet: nothing to purge or lay out.
void Commands::PurgeRosters() {}
void Commands::LayOutMainWindow() {}

// The money stays within its bounds; the stage flow owns it.
void Qel::IncrMoney(std::int64_t amount) {
    const std::int64_t money = static_cast<std::int64_t>(Money) + amount;
    Money = static_cast<int>(std::clamp<std::int64_t>(money, 0, kMaxMoney));
}

}  // namespace qel

#include "stage/start_scenario.h"

namespace qel {
// The phase cycle comes with the units that take part in it.
void Qel::StartTurn(TextView) {}
}  // namespace qel

#include "rules/weapon_power.h"
#include "units/unit.h"

namespace qel {
// The battle rules will add the bonuses of the target's area; until then the power that the
// unit's update stored.
int WeaponPower(Unit& unit, int w, TextView) { return unit.Slot(w).power; }
}  // namespace qel
