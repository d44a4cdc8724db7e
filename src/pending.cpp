// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "battle/attack.h"
#include "battle_fx/effect.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/system_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "rules/availability.h"
#include "rules/support_attack.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"
#include "units/unit.h"

namespace qel {

namespace GUI {
void RunMainLoop() {}
// The menu as the main window lays it out before any unit changes it.
Text UnitCommandItemCaption(int index) { return index == 7 ? Text{u"アビリティ"} : Text{}; }
}  // namespace GUI

// The support attacks come with the battle: until then nobody joins an attack.
Unit* LookForSupportAttack(Unit&, Unit*) { return nullptr; }

namespace Qel {
// The phase cycle comes with the units that take part in it.
void StartTurn(TextView) {}
void LoadData(TextView) {}
void RestoreData(TextView, bool) {}

}  // namespace Qel

namespace InterMission {
void RunInterMission(bool) {}
// Without the intermission there is no status screen to be in.
bool InStatusCommand() { return false; }
// Without the intermission no upgrade can be bought.
int RankUpCost(Unit&) { return 999999999; }
int MaxRank(Unit& unit) { return unit.Rank(); }
}  // namespace InterMission

namespace Status {
void DisplayGlobalStatus() {}
void DisplayUnitStatus(Unit&, int) {}
void ClearUnitStatus() {}
}  // namespace Status

// The battle's presentation comes with the battle messages: until then nothing is said or shown.
void PilotMessage(Unit&, TextView, TextView) {}
bool IsMessageDefined(Unit&, TextView, bool) { return false; }
void PlayMessage(Unit&, Pilot*, Text&, TextView) {}
void PlayDialog(Unit&, const Dialog&, TextView) {}
bool IsSysMessageDefined(Unit&, TextView, TextView) { return false; }
void SysMessage(Unit&, TextView, TextView, TextView) {}
Text SpecialEffectData(Unit&, TextView, TextView) { return {}; }
bool IsSpecialEffectDefined(Unit&, TextView, TextView) { return false; }
Text AnimationData(Unit&, TextView, TextView, bool) { return {}; }
bool IsAnimationDefined(Unit&, TextView, TextView, bool) { return false; }
void PlayAnimation(Unit&, TextView, TextView, bool) {}
void SpecialEffect(Unit&, TextView, TextView, bool) {}
namespace Effect {
void ShowAnimation(TextView) {}
void PrepareWeaponEffect(Unit&, int) {}
void AttackEffect(Unit&, int) {}
void HitEffect(Unit&, int, Unit&, int) {}
void CriticalEffect(TextView, int, bool) {}
void AbsorbEffect(Unit&, int, Unit&) {}
void ShieldDefenseEffect(Unit&) {}
void NegateEffect(Unit&, Unit&, int, TextView, int, TextView, TextView, int, TextView, bool) {}
void DieAnimation(Unit&) {}
void ExplodeAnimation(TextView, int, int) {}
}  // namespace Effect

// The attack exchange and its defences and effects.
void Attack(Unit&, int, Unit&, TextView, TextView, bool) {}
int MaxSupportAttack(Unit&) { return 0; }
int MaxSupportGuard(Unit&) { return 0; }
int MaxSyncAttack(Unit&) { return 0; }
int MaxCounterAttack(Unit&) { return 0; }
Unit* LookForSupportGuard(Unit&, Unit&, int) { return nullptr; }
Unit* LookForAttackHelp(Unit&, int, int) { return nullptr; }
Unit* LookForGuardHelp(Unit&, Unit&, int, bool) { return nullptr; }
int LookForSupport(Unit&, int, int, bool) { return 0; }

}  // namespace qel
