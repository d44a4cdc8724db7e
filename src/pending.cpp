// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "ai/com.h"
#include "ai/computer_attack.h"
#include "battle/attack.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "player/commands.h"
#include "rules/availability.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "stage/stage_flow.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel {

namespace Commands {
// The commands that the menus start and the clicks finish; until each is written it gives the
// player back the map.
namespace {
void BackToTheMap() {
    CommandState = u"ユニット選択";
    GUI::RedrawScreen();
    GUI::UnlockGUI();
}
}  // namespace
void StartMoveCommand() { BackToTheMap(); }
void ShowMoveRangeCommand() { BackToTheMap(); }
void StartTeleportCommand() { BackToTheMap(); }
void StartJumpCommand() { BackToTheMap(); }
void StartTalkCommand() { BackToTheMap(); }
void ShowAttackRangeCommand() { BackToTheMap(); }
void StartRepairCommand() { BackToTheMap(); }
void StartSupplyCommand() { BackToTheMap(); }
void ChargeCommand() { BackToTheMap(); }
void SpecialPowerCommand() { BackToTheMap(); }
void TransformCommand() { BackToTheMap(); }
void SplitCommand() { BackToTheMap(); }
void CombineCommand() { BackToTheMap(); }
void HyperModeCommand() { BackToTheMap(); }
void NormalModeCommand() { BackToTheMap(); }
void StartLaunchCommand() { BackToTheMap(); }
void OrderCommand() { BackToTheMap(); }
void ExchangeFormCommand() { BackToTheMap(); }
void FeatureListCommand() { BackToTheMap(); }
void WeaponListCommand() { BackToTheMap(); }
void AbilityListCommand() { BackToTheMap(); }
void FinishMoveCommand() { BackToTheMap(); }
void FinishTeleportCommand() { BackToTheMap(); }
void FinishJumpCommand() { BackToTheMap(); }
void FinishMapAttackCommand() { BackToTheMap(); }
void FinishMapAbilityCommand() { BackToTheMap(); }
void FinishLaunchCommand() { BackToTheMap(); }
void FinishOrderCommand() { BackToTheMap(); }
void FinishAbilityCommand() { BackToTheMap(); }
void FinishTalkCommand() { BackToTheMap(); }
void FinishRepairCommand() { BackToTheMap(); }
void FinishSupplyCommand() { BackToTheMap(); }
void FinishSpecialPowerCommand() { BackToTheMap(); }
void UnitListCommand() { BackToTheMap(); }
void SearchSpecialPowerCommand() { BackToTheMap(); }
void GlobalMapCommand() { BackToTheMap(); }
void StartAbilityCommand(bool) { BackToTheMap(); }
}  // namespace Commands

namespace COM {
// Until the computer decides, its units only wait.
void OperateUnit() {}
bool TryMapAttack(bool&) { return false; }
int CountMapAttackTargets(int, int, int, int, int) { return 0; }
void TryUseSpecialPower(Pilot&) {}
bool IsSpecialPowerEffectUseful(const SpecialPowerData&, TextView) { return false; }
void TryHyperMode() {}
bool TryTransformForBattle() { return false; }
bool TryTransformForMove() { return false; }
bool TryRepair(bool&, Unit*) { return false; }
bool TryRecoveryAbility(bool&, Unit*) { return false; }
bool TryMapRecoveryAbility(bool&) { return false; }
void TrySelfSupportAbility() {}
bool TrySummonAbility() { return false; }
int DistanceToNearestEnemy(Unit&) { return 1000; }
}  // namespace COM

namespace InterMission {
void RunInterMission(bool) {}
// Without the intermission there is no status screen to be in.
bool InStatusCommand() { return false; }
// Without the intermission no upgrade can be bought.
int RankUpCost(Unit&) { return 999999999; }
int MaxRank(Unit& unit) { return unit.Rank(); }
}  // namespace InterMission

}  // namespace qel
