// The working values of one battle, shared by its steps.
#pragma once

#include <vector>

#include "base/text.h"
#include "battle/sequence/battle_sequence.h"

namespace qel {

class Unit;

/// A unit whose losses the after-battle events report, with its HP / MaxHP before it was hit.
struct WatchedUnit {
    Unit* unit = nullptr;
    double hpRatio = 0;
};

struct BattleState {
    const BattlePolicy& policy;
    bool moved = false;
    Unit* attacker = nullptr;
    Unit* target = nullptr;
    /// The attacker's weapon and the defender's counter weapon with their names at the start.
    int w = 0;
    Text weaponName;
    int tw = -1;
    Text counterName;
    bool usableAfterMove = false;
    std::vector<Unit*> partners;
    /// The reaction word, or "先制攻撃" once the defender has struck first.
    Text defenceMode;
    /// The defender struck with a weapon that destroys its user.
    bool defenderSelfDestructs = false;
    /// The attacker struck with such a weapon.
    bool attackerSelfDestructs = false;
    bool syncSupportDone = false;
    WatchedUnit attackerSide;
    WatchedUnit targetSide;
    /// Who covered the target from the main attack.
    WatchedUnit mainGuard;
    int targetX = 0;
    int targetY = 0;
    /// Money gained by the battle, for the effects that last until an enemy falls.
    int money = 0;

    bool IsPlayer() const { return policy.side == BattleSide::Player; }
    Unit& Attacker();
    Unit& Target();
};

double HPRatio(const Unit& unit);

// The steps, each in its own file.

/// The support attacker, the strikes and their order.
void RunStrikes(BattleState& s);
/// "射程外" from a unit whose weapon does not reach.
void ShowOutOfRange(Unit& unit);
/// Experience, money and the end of effects that last for the battle.
void GiveBattleRewards(BattleState& s);
/// The events of the units hit, of the weapons used and of a target moved.
BattleEnd RaiseAfterBattleEvents(BattleState& s);
/// The music of the player's attack once the events before it have run.
void PlayPlayerBattleMusic(Unit& attacker, Unit& target, TextView weaponName);
/// The music of the computer's attack, and of the allied defender's counter weapon.
void PlayComputerBattleMusic(Unit& actor, Unit& target);
void PlayCounterWeaponMusic(Unit& target, int tw);

}  // namespace qel

namespace qel {

/// The player's battle screen: every unit darkened but those who fight.
void ShowPlayerBattleScreen(BattleState& s);
/// The computer's attack: the view on the actor with its weapon's range.
void ShowComputerAttackRange(BattleState& s);
void ShowComputerBattleScreen(BattleState& s);
/// The message window with the two units' panels, in the side's order.
void OpenBattleWindow(BattleState& s);

}  // namespace qel
