// The steps that one defensive check borrows from another topic: the area defences of nearby
// allies, and the features that follow the barriers (conversion, beam absorption, shield, fusion).
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// Who strikes whom with what: the part of a defensive check that every step reads.
struct DefenceCase {
    Unit& attacker;
    int w;
    Unit& defender;
    /// The defender's square.
    int tx;
    int ty;
    TextView attackMode;
    TextView defMode;
    bool beQuiet;
};

/// A nearby ally's "広域阻止" stops the attack before any hit is rolled.
bool IsStoppedByAreaInterception(const DefenceCase& hit, int dmg);

/// A nearby ally's area barrier, field or protection: true when the attack is nullified (or
/// absorbed by the protector); otherwise `dmg` may be lower and `msg` longer.
bool IsNullifiedByAreaBarriers(const DefenceCase& hit, int& dmg, Text& msg);

/// "変換": part of the damage becomes the defender's energy.
void ConvertDamageToEnergy(const DefenceCase& hit, int dmg);
/// "ビーム吸収": a beam heals the defender instead; true when it did.
bool IsBeamAbsorbed(const DefenceCase& hit, int dmg, TextView msg);
/// "盾": lowers `dmg` and wears the shield; true when nothing of the hit is left.
bool IsStoppedByPhysicalShield(const DefenceCase& hit, int& dmg);
/// "融合": the defender takes the attack in; true when it did.
bool IsFused(const DefenceCase& hit, int dmg, TextView msg);

}  // namespace qel
