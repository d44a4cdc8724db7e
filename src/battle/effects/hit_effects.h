// What a hit does beyond its damage: special effects, knock-back and its kin, automatic counters
// and additional attacks. `criticalType` collects the words of the effects that took hold, each
// with a leading blank.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The special effects of weapon `w` on `target`; true when any took hold.
bool CauseEffect(Unit& attacker, int w, Unit& target, Text& msg, Text& criticalType, TextView defMode, bool willDie);

/// Knock-back raises `dmg` when the slide is stopped.
bool CheckBlowAttack(Unit& attacker, int w, Unit& target, int& dmg, Text& msg, TextView attackMode, TextView defMode,
                     Text& criticalType);
bool CheckDrawAttack(Unit& attacker, int w, Unit& target, Text& msg, TextView defMode, Text& criticalType);
bool CheckTeleportAwayAttack(Unit& attacker, int w, Unit& target, Text& msg, TextView defMode, Text& criticalType);
bool CheckMetamorphAttack(Unit& attacker, int w, Unit& target, TextView defMode);

/// Counter features of the defender that was hit; `target` follows its current form.
void CheckAutoAttack(Unit& attacker, int w, Unit*& target, TextView attackMode, TextView defMode, int dmg,
                     bool beQuiet);
/// Additional attacks after the attack; `target` follows its current form.
void CheckAdditionalAttack(Unit& attacker, int w, Unit*& target, bool beQuiet, TextView attackMode, TextView defMode,
                           int dmg);

/// The unit blows itself up, hitting its neighbours.
void SuicidalExplosion(Unit& unit, bool isEvent);

}  // namespace qel
