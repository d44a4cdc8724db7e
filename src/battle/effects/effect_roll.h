// What the effects of a hit share: the roll that decides whether one takes hold, the pilot whose
// name and skills an effect uses, and the other form that a change of shape turns into.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;
class Pilot;

/// The chance in percent that an effect of weapon `w` takes hold on `target`: certain while the
/// attacker is under 特殊効果発動, else the weapon's effect rate against the target's reaction.
int EffectRate(Unit& attacker, int w, Unit& target, TextView defMode);

/// Draws one die; the effect takes hold when the rate reaches it.
bool RollEffect(int rate);

/// The commander's shown name; empty for a unit with nobody aboard.
Text CommanderNickname(Unit& unit);

/// The linked form of that name, made when it is defined but missing; null when no such unit is
/// defined, which the callers take as a form that cannot stand anywhere.
Unit* DefinedOtherForm(Unit& unit, TextView name);

/// The unit cannot be pushed, pulled or thrown by a hit: the largest size, a piece of terrain,
/// a unit that cannot move at all, or the attacker itself.
bool IsImmovable(Unit& attacker, Unit& target);

/// The square a moving effect counts from: the chosen point of a map attack that throws (Ｍ投),
/// else the attacker's square.
struct Origin {
    int x;
    int y;
};
Origin MoveOrigin(Unit& attacker, int w);

}  // namespace qel
