// The armour and resistance features of a defending unit: what covers a hit, and how much.
#pragma once

#include "base/symbol.h"
#include "base/text.h"

namespace qel {

class Unit;
class Pilot;

/// The sum over the target's features of that name ("アーマー" or "レジスト") that cover the
/// weapon's attributes and whose morale is met: `perLevel` × level plus the skill bonus of each,
/// rounded at each addition. `commander` is the target's main pilot, or null.
int DefenceFeatureSum(Unit& target, const Pilot* commander, Symbol feature, TextView weaponClass, int perLevel);

}  // namespace qel
