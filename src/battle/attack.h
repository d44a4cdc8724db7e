// One attack of one weapon on one unit: the rolls, the lines and animations, the defences, the
// damage and its effects, destruction and the re-attack. Every battle of the engine goes through it.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// Weapon `w` of `attacker` strikes `target`. `attackMode` is "", "統率", "同時援護攻撃",
/// "援護攻撃", "カウンター", "先制攻撃", "マップ攻撃", "反射", "当て身技", "自動反撃" or
/// "追加攻撃"; `defMode` the target's reaction ("回避", "防御", "援護防御" or anything else).
/// Awards nothing and raises no event: the callers do.
void Attack(Unit& attacker, int w, Unit& target, TextView attackMode, TextView defMode, bool isEvent);

}  // namespace qel
