// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include "battle/attack.h"
#include "battle/defence/defences.h"
#include "battle/effects/hit_effects.h"
#include "battle_fx/auto_effects.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "rules/availability.h"
#include "rules/support_attack.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "stage/stage_flow.h"
#include "status/attribute_names.h"
#include "status/status_panel.h"
#include "units/unit.h"

namespace qel {

namespace GUI {
void RunMainLoop() {}
// The menu as the main window lays it out before any unit changes it.
Text UnitCommandItemCaption(int index) { return index == 7 ? Text{u"アビリティ"} : Text{}; }
}  // namespace GUI

// The abilities and support attacks come with the battle: until then every ability can be used,
// and nobody joins an attack.
bool IsAbilityAvailable(Unit&, int, TextView) { return true; }
bool IsAbilityUseful(Unit&, int, TextView) { return true; }
bool IsCombinationAbilityAvailable(Unit&, int, bool) { return true; }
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
}  // namespace InterMission

namespace Status {
void DisplayGlobalStatus() {}
void DisplayUnitStatus(Unit&, int) {}
void ClearUnitStatus() {}
}  // namespace Status

// Combination attacks come with the battle: until then nobody joins one.
std::vector<Unit*> CombinationPartner(Unit&, TextView, int, int, int, bool) { return {}; }
bool IsCombinationAttackAvailable(Unit&, int, bool) { return false; }

namespace Help {
Text AttributeName(const Unit*, TextView, bool) { return {}; }
}  // namespace Help

namespace Effect {
// The automatic animations and classic sounds: until they come, nothing is shown or heard.
void PrepareWeaponAnimation(Unit&, int) {}
void AttackAnimation(Unit&, int) {}
void HitAnimation(Unit&, int, Unit&, int) {}
void PrepareWeaponSound(Unit&, int) {}
void AttackSound(Unit&, int) {}
void HitSound(Unit&, int, Unit&, int) {}
void DodgeEffect(Unit&, int) {}
void ParryEffect(Unit&, int, Unit&) {}
bool BeamColor(TextView, TextView, Text&) { return false; }
Text ElementColor(TextView, TextView) { return {}; }
}  // namespace Effect

// The attack exchange and its defences and effects.
void Attack(Unit&, int, Unit&, TextView, TextView, bool) {}
bool CheckDodgeFeature(Unit&, int, Unit*&, int, int, TextView, TextView, int, bool) { return false; }
bool CheckParryFeature(Unit&, int, Unit*&, int, int, TextView, TextView, int, Text&, bool) { return false; }
bool CheckDefenseFeature(Unit&, int, Unit*&, int, int, TextView, TextView, int&, Text&, bool, bool&) { return false; }
bool CheckDummyFeature(Unit&, int, Unit&, bool) { return false; }
void CheckShieldFeature(Unit&, int, Unit&, int, bool, bool&, bool&) {}
bool IsSameFeatureKind(TextView, TextView) { return false; }
bool CauseEffect(Unit&, int, Unit&, Text&, Text&, TextView, bool) { return false; }
bool CheckBlowAttack(Unit&, int, Unit&, int, Text&, TextView, TextView, Text&) { return false; }
bool CheckDrawAttack(Unit&, int, Unit&, Text&, TextView, Text&) { return false; }
bool CheckTeleportAwayAttack(Unit&, int, Unit&, Text&, TextView, Text&) { return false; }
bool CheckMetamorphAttack(Unit&, int, Unit&, TextView) { return false; }
void CheckAutoAttack(Unit&, int, Unit*&, TextView, TextView, int, bool) {}
void CheckAdditionalAttack(Unit&, int, Unit*&, bool, TextView, TextView, int) {}
void SuicidalExplosion(Unit&, bool) {}
int MaxSupportAttack(Unit&) { return 0; }
int MaxSupportGuard(Unit&) { return 0; }
int MaxSyncAttack(Unit&) { return 0; }
int MaxCounterAttack(Unit&) { return 0; }
Unit* LookForSupportGuard(Unit&, Unit&, int) { return nullptr; }
Unit* LookForAttackHelp(Unit&, int, int) { return nullptr; }
Unit* LookForGuardHelp(Unit&, Unit&, int, bool) { return nullptr; }
int LookForSupport(Unit&, int, int, bool) { return 0; }

}  // namespace qel
