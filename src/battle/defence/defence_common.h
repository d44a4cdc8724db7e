// What every defensive feature shares: the special powers that govern them all, the reading of a
// feature's data words, the costs, and the refresh of the message window's unit panels.
#pragma once

#include "base/symbol.h"
#include "base/text.h"

namespace qel {

class Unit;

/// "特殊防御発動": every chance-based defence of the unit succeeds.
bool IsUnderSpecialDefence(const Unit& defender);

/// The defender may dodge or parry at all: the attacker's sure hit does not forbid it (unless the
/// defender's special defence overrides it), the defender is not defenceless and it can act.
bool MayDodgeOrParry(const Unit& attacker, const Unit& defender);

/// The weapon ("無") or the attacker ("防御能力無効化") switches off blocks, reflections, barriers
/// and absorbing features.
bool GoesThroughDefences(const Unit& attacker, int w);

/// Data word `n` as a whole number; `defaultValue` when it is missing or not numeric.
int DataNumber(TextView data, int n, int defaultValue = 0);

/// The morale of the unit's main pilot; 0 for a unit with nobody aboard.
int MoraleOf(Unit& unit);

/// The level of a skill of the unit's main pilot; 0 for a unit with nobody aboard.
double MainPilotSkillLevel(Unit& unit, Symbol skill);

/// The feature's data word lists the weapon's attributes (an empty word or "全" lists all).
bool Covers(Unit& owner, TextView attributes, const Unit& attacker, int w);

/// Takes the cost from the unit's energy.
void SpendEN(Unit& unit, int cost);

/// The message window's panels show the change: both units, or the attacker alone when it is
/// struck by its own reflected weapon.
void RefreshPanels(Unit& attacker, Unit& defender, TextView attackMode);

/// The unit's shown name of the feature when it has the feature and shows its name; else empty.
/// `withLevel` keeps a level part of the name.
Text ShownFeatureName(const Unit& unit, Symbol feature, bool withLevel);

/// "word(name)", the form in which a defence names the feature that acted.
Text Situation(TextView word, TextView name);

}  // namespace qel
