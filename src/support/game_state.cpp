#include "support/game_state.h"

#include <algorithm>

namespace qel::Qel {

void IncrMoney(std::int64_t amount) {
    Money = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Money} + amount, 0, kMaxMoney));
}

}  // namespace qel::Qel
