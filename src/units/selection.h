// The selection: who is acting, on whom, with what and where. The player's commands, the computer
// side, battles, abilities, event commands, script expressions and the status window all read and
// write these directly. Units here are plain pointers into the roster and keep nothing alive.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;
class Pilot;

namespace Commands {

// The selection record.
inline Unit* SelectedUnit = nullptr;
inline Unit* SelectedTarget = nullptr;
/// The chosen square: destination of a move, point of a map attack.
inline int SelectedX = 0;
inline int SelectedY = 0;
/// 1-based weapon of SelectedUnit in use; 0 for none.
inline int SelectedWeapon = 0;
inline Text SelectedWeaponName;
/// The weapon SelectedTarget counters with; 0 or below when it defends or evades.
inline int SelectedTargetWeapon = 0;
inline Text SelectedTargetWeaponName;
/// "防御", "回避" or empty.
inline Text SelectedDefenseOption;
inline int SelectedAbility = 0;
inline Text SelectedAbilityName;
/// The pilot using a special power, and the power.
inline Pilot* SelectedPilot = nullptr;
inline Text SelectedSpecialPower;
/// Partners of the combination attack or ability in use, from index 1; index 0 holds none.
inline std::vector<Unit*> SelectedPartners{nullptr};
/// The move cost that SelectedUnit spent earlier in this action: a second move has only the rest.
inline int SelectedUnitMoveCost = 0;
/// The row chosen in the last list window, from 1; 0 when cancelled.
inline int SelectedListItem = 0;

// Battle participants.
inline bool UseSupportAttack = false;
inline bool UseSupportGuard = false;
inline Unit* AttackUnit = nullptr;
inline Unit* SupportAttackUnit = nullptr;
inline Unit* SupportGuardUnit = nullptr;
inline double SupportGuardUnitHPRatio = 0;
inline Unit* SupportGuardUnit2 = nullptr;
inline double SupportGuardUnitHPRatio2 = 0;

// The command machine.
/// "ユニット選択", "コマンド選択", "ターゲット選択" …; empty ignores clicks on the map.
inline Text CommandState;
/// "移動", "再移動", "攻撃" …
inline Text SelectedCommand;
inline bool IsWaitingClick = false;
inline bool ViewMode = false;

// What the player's commands keep between clicks.
inline int PrevUnitX = 0;
inline int PrevUnitY = 0;
inline Text PrevUnitArea;
inline int PrevUnitEN = 0;
inline bool IsAllySpecialPower = false;
inline Text PrevCommand;
/// Line numbers, as text, of the labels behind user commands of the unit and map menus; 1 to 10.
inline Text UnitCommandLabels[11];
inline Text MapCommandLabels[11];

/// One saved level of the selection.
struct SavedSelection {
    Unit* unit = nullptr;
    Unit* target = nullptr;
    Unit* unitForEvent = nullptr;
    Unit* targetForEvent = nullptr;
    int weapon = 0;
    Text weaponName;
    int targetWeapon = 0;
    Text targetWeaponName;
    Text defenseOption;
    int ability = 0;
    Text abilityName;
    int x = 0;
    int y = 0;
};
/// The saved levels; level k is element k - 1.
inline std::vector<SavedSelection> SelectionStack;
inline int SelectionStackIndex() { return static_cast<int>(SelectionStack.size()); }

/// Pushes the unit, target, the event's units, weapons, defence, ability and square.
void SaveSelections();
/// Pops them back; saved units come back as the forms now in use. Nothing on an empty stack.
void RestoreSelections();
/// Exchanges unit and target, their weapons and weapon names.
void SwapSelections();
/// Every reference to `old` in the selection, the event's units and every saved level becomes
/// `replacement`, for a unit object that another has replaced.
void ReplaceUnitInSelections(const Unit& old, Unit* replacement);
/// Forgets a unit that leaves the roster for good.
void ForgetUnitInSelections(const Unit& unit);

/// Pushes on construction and pops on destruction, however the scope is left, unless kept.
class [[nodiscard]] SelectionsSaved {
public:
    SelectionsSaved() { SaveSelections(); }
    SelectionsSaved(const SelectionsSaved&) = delete;
    SelectionsSaved& operator=(const SelectionsSaved&) = delete;
    ~SelectionsSaved() {
        if (restore_) RestoreSelections();
    }
    /// Leaves the selections as they stand for whoever takes over.
    void Keep() { restore_ = false; }

private:
    bool restore_ = true;
};

}  // namespace Commands
}  // namespace qel
