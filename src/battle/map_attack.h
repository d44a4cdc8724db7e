// Weapons and abilities that act on an area of the map: the area, the order of its units, the one
// presentation for the whole attack, an exchange or a use per unit, and what is paid and given out
// afterwards.
#pragma once

namespace qel {

class Unit;

/// Fires map weapon `w` of `unit` at square (tx, ty): one exchange in the mode "マップ攻撃" per unit
/// of the area, nearest first, with the events, experience and money of the attack. `isEvent` is
/// set when a script makes the unit attack: then no event is raised and nothing is given out.
/// Leaves `Qel::IsScenarioFinished` set when an event it raised ended the stage.
void MapAttack(Unit& unit, int w, int tx, int ty, bool isEvent = false);

/// Uses area ability `a` of `unit` aimed at square (tx, ty) on every unit of the area that it would
/// change, nearest first. `isEvent` as for `MapAttack`.
void ExecuteMapAbility(Unit& unit, int a, int tx, int ty, bool isEvent = false);

}  // namespace qel
