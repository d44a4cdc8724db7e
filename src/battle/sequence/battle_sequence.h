// One attack of a chosen weapon on a chosen unit, from the defender's reaction to the events after
// the battle: the player's attacks and the computer's run the same routine, and a policy says
// where the two sides differ.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// How the defender meets the attack: its counter weapon (above 0; 0 = it has weapons but none
/// reaches; -1 = no counter) and "防御", "回避" or empty.
struct Reaction {
    int counterWeapon = -1;
    Text defence;
    /// The weapon the defender would have countered with before it chose to defend: its name is
    /// the counter weapon's name that the events before the battle see.
    int namedWeapon = -1;
};

/// Who attacks: the side decides the rules of the reaction, the screen, the rewards and the stops.
enum class BattleSide { Player, Computer };

/// Where the player's and the computer's battles part ways.
struct BattlePolicy {
    BattleSide side = BattleSide::Player;
    /// The supporter is looked for only while Commands::UseSupportAttack is set.
    bool supportAttackSwitch = true;
    /// The main attack tests 憑依 against the target's stored party rather than its effective one.
    bool possessionUsesStoredParty = true;
    /// A counter weapon that no longer reaches is chosen again; otherwise it becomes 0.
    bool reChooseCounterOutOfRange = true;
    /// A target whose effective side is 味方 never counters after the main attack.
    bool alliesNeverCounter = true;
    /// After the counter, an attacker or target left as 他形態 is replaced by its current form.
    bool replaceOtherFormAfterCounter = false;
    /// The message window shows the attacker first (else the target first).
    bool attackerFirstInWindow = false;
    /// The flag that stopped the battle is cleared here; else it is left for the caller.
    bool clearsStopFlags = true;
    /// The forms changed automatically by hyper mode are checked once the battle is over.
    bool checksAutoForms = true;
    /// The defender's reaction; the counter weapon is checked and named by the sequence.
    Reaction (*chooseReaction)(Unit& attacker, int w, Unit& target, const std::vector<Unit*>& partners) = nullptr;
};

/// The player's side: every defender reacts by the computer's choice.
BattlePolicy PlayerBattlePolicy();
/// The computer's side, with the reaction of the defender given by the caller.
BattlePolicy ComputerBattlePolicy(Reaction (*chooseReaction)(Unit&, int, Unit&, const std::vector<Unit*>&));

/// The reaction that the computer chooses for any defender: its counter weapon, then its defence.
Reaction ChosenReaction(Unit& attacker, int w, Unit& target, const std::vector<Unit*>& partners);

enum class BattleEnd {
    /// The battle ran to its end (or its after-events were skipped): the action goes on.
    Completed,
    /// A cancel before the strikes: the attack still uses up the unit's action.
    Cancelled,
    /// An event ended the stage or cancelled the rest: stop at once.
    Stopped,
    /// The stage ended in the event of the target's side: stop at once, the interface still
    /// locked for the stage flow.
    StoppedLocked,
};

/// Commands::SelectedUnit attacks Commands::SelectedTarget with weapon Commands::SelectedWeapon.
/// `moved` asks for weapons usable after moving. The caller ends the action or moves again.
BattleEnd RunBattleSequence(const BattlePolicy& policy, bool moved);

/// The money for destroying a unit of that value, with the attacker's 獲得資金増加 and 資金獲得,
/// in 64 bits and never above the cap. `capSkillGain` is off for an allied summoned unit, whose
/// 資金獲得 is rounded before its whole-number division.
int MoneyForVictory(Unit& earner, int value, bool capSkillGain = true);

/// The attacker's own music: with `withWeaponMusic` the 武器ＢＧＭ of the weapon first, then its
/// ＢＧＭ, its pilot's, the default.
Text AttackerMusic(Unit& attacker, TextView weaponName, bool withWeaponMusic);
/// The file that the first 武器ＢＧＭ naming the weapon gives; empty when none is found.
Text WeaponMusic(Unit& unit, TextView weaponName);

/// A summoned unit that fights for the allied side.
bool IsAlliedSummon(Unit& unit);

}  // namespace qel
