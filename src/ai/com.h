// The computer's side: what an enemy, neutral or NPC unit does when its turn to act comes. The
// unit is Commands::SelectedUnit throughout; after anything that may raise an event the caller
// tests Qel::IsScenarioFinished and Qel::IsCanceled.
#pragma once

#include "base/text.h"

namespace qel {
class Pilot;
class Unit;
struct SpecialPowerData;
}  // namespace qel

namespace qel::COM {

/// One action of Commands::SelectedUnit, decided and carried out.
void OperateUnit();

// Map attacks.

/// Fires a map weapon when one is worth it; true when it did (the action is then over). `moved`
/// selects the weapons usable after moving.
bool TryMapAttack(bool& moved);
/// The units inside the rectangle (x1, y1)-(x2, y2), clipped to the map and on unmasked squares,
/// that weapon `weapon` of the acting unit counts as targets; 0 when an ally would be hit.
int CountMapAttackTargets(int weapon, int x1, int y1, int x2, int y2);

// Special powers.

/// Lets `pilot` of the acting unit use the special powers it finds useful now.
void TryUseSpecialPower(Pilot& pilot);
/// The power has an effect of type `effect` that is not already in force on the acting unit.
bool IsSpecialPowerEffectUseful(const SpecialPowerData& power, TextView effect);

// Forms.

/// Enters hyper mode when it is worth it; Commands::SelectedUnit is the current form afterwards.
void TryHyperMode();
/// Changes to the form that fights best here; true when it transformed.
bool TryTransformForBattle();
/// Changes to the form that moves best toward (Commands::SelectedX, Commands::SelectedY); true
/// when it transformed.
bool TryTransformForMove();

// Repair, recovery, self-support and summons.

/// Repairs a damaged ally (only `given` when it is set); true when it did. `moved` becomes true
/// when the unit moved to reach it.
bool TryRepair(bool& moved, Unit* given);
/// Uses a healing ability on an ally (only `given` when it is set); true when it did.
bool TryRecoveryAbility(bool& moved, Unit* given);
/// Uses a healing map ability; true when it did, or when an event during it stopped the action.
bool TryMapRecoveryAbility(bool& moved);
/// Uses the abilities that strengthen the unit itself.
void TrySelfSupportAbility();
/// Uses a summoning ability; true when it did, or when its event stopped the action.
bool TrySummonAbility();

// The nearest enemy.

/// The distance in rows and columns to SearchNearestEnemy's unit; 1000 when there is none.
int DistanceToNearestEnemy(Unit& unit);

}  // namespace qel::COM
