/*
 * Keeps the money within its limits and converts old unit IDs.
 */
#include "support/game_state.h"

#include <algorithm>

namespace qel::Qel {

void IncrMoney(std::int64_t amount) {
    // Added in 64 bits, so a sum beyond int is clamped, not wrapped.
    const std::int64_t money = std::clamp<std::int64_t>(std::int64_t{Money} + amount, 0, kMaxMoney);
    Money = static_cast<int>(money);
}

Text ConvertUnitID(TextView id) {
    if (Contains(id, u':')) return Text{id};
    std::size_t digits = id.size();
    while (digits > 0 && IsDigit(id[digits - 1])) --digits;
    // "Unit12" becomes "Unit:12".
    return Concat(id.substr(0, digits), u':', id.substr(digits));
}

}  // namespace qel::Qel
