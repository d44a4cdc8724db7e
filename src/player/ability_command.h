// What the ability commands and the map ability share.
#pragma once

namespace qel {
class Unit;
}

namespace qel::Commands {

/// A one-square ability may follow a move unless it is marked "Ｑ" without "Ｐ"; an ability of
/// any other reach only when marked "Ｐ".
bool IsAbilityUsableAfterMove(const Unit& unit, int a);

}  // namespace qel::Commands
