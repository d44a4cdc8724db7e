// The player's commands: the state machine that the clicks on the map view drive, the unit and
// map command menus, and the commands that their items start and that a click on a square ends.
#pragma once

namespace qel::Commands {

// The machine.

/// The next step in the current command state; `byCancel` for the right button, and when a step
/// back re-opens a menu.
void ProceedCommand(bool byCancel = false);
/// One step back in the current command state.
void CancelCommand();
/// An item (from 0) of the unit command menu.
void UnitCommand(int index);
/// An item (from 0) of the map command menu.
void MapCommand(int index);
/// Ends the selected unit's action: counts it unless `withoutAction`, raises 接触, 進入 and
/// 行動終了, and returns the machine to ユニット選択 with the screen unlocked.
void WaitCommand(bool withoutAction = false);

// Commands that a unit menu item starts.

void StartMoveCommand();
void ShowMoveRangeCommand();
void StartTeleportCommand();
void StartJumpCommand();
void StartTalkCommand();
void StartAttackCommand();
void ShowAttackRangeCommand();
void StartRepairCommand();
void StartSupplyCommand();
/// `byItem` for the abilities of items.
void StartAbilityCommand(bool byItem);
void ChargeCommand();
void SpecialPowerCommand();
void TransformCommand();
void SplitCommand();
void CombineCommand();
void HyperModeCommand();
void NormalModeCommand();
void StartLaunchCommand();
void OrderCommand();
void ExchangeFormCommand();
void FeatureListCommand();
void WeaponListCommand();
void AbilityListCommand();

// Commands that a click on a square finishes.

void FinishMoveCommand();
void FinishTeleportCommand();
void FinishJumpCommand();
void FinishMapAttackCommand();
void FinishMapAbilityCommand();
void FinishLaunchCommand();
void FinishOrderCommand();
void FinishAttackCommand();
void FinishAbilityCommand();
void FinishTalkCommand();
void FinishRepairCommand();
void FinishSupplyCommand();
void FinishSpecialPowerCommand();

// Commands of the map menu.

void EndTurnCommand();
void SuspendCommand();
void UnitListCommand();
void SearchSpecialPowerCommand();
void GlobalMapCommand();
void RestartCommand();
void QuickLoadCommand();
void QuickSaveCommand();

/// Lets the main window's clicks, keys and menus reach the machine.
void InstallMainWindowPort();

}  // namespace qel::Commands
