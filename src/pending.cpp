// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include <algorithm>

#include "commands/services.h"
#include "support/game_state.h"

namespace qel {

// The money stays within its bounds; the stage flow owns it.
void Qel::IncrMoney(std::int64_t amount) {
    const std::int64_t money = static_cast<std::int64_t>(Money) + amount;
    Money = static_cast<int>(std::clamp<std::int64_t>(money, 0, kMaxMoney));
}

// No rosters and no main window yet: nothing to purge or lay out.
void Commands::PurgeRosters() {}
void Commands::LayOutMainWindow() {}

}  // namespace qel
