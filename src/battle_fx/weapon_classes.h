// What a weapon without effects of its own looks like to the automatic effects: what the unit
// holds, how many strikes are shown, and the colours of beams and elements. Each reads only the
// weapon's shown name and attribute letters (and the strike count the attribute level).
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

namespace Effect {

/// The weapon the unit visibly holds, or empty. Also asked with an item's name or class word and
/// no letters.
Text WeaponType(TextView name, TextView classes);

/// The number of strikes that the automatic attack, hit and sound effects show for weapon `w`.
int CountAttack(Unit& unit, int w);

/// The weapon is drawn as a beam. `colour` receives the beam's colour word when the name gives one,
/// and keeps the colour already chosen otherwise.
bool BeamColor(TextView name, TextView classes, Text& colour);

/// One colour kanji (赤 青 緑 黒 黄 桃 白 橙), or empty.
Text ElementColor(TextView name, TextView classes);

}  // namespace Effect
}  // namespace qel
