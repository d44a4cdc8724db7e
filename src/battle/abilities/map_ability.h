// A map ability: one use of an ability over an area, with its targets, announcement, price and
// aftermath settled once for the whole area.
#pragma once

namespace qel {

class Unit;

/// Ability `a` of `unit` aimed at square (tx, ty). `isEvent` is set when a script started it.
void ExecuteMapAbility(Unit& unit, int a, int tx, int ty, bool isEvent = false);

}  // namespace qel
