// Stand-ins for functions whose owners are not written yet. The engine is complete when this file is gone.
#include <algorithm>

#include "commands/services.h"
#include "data/system_data.h"
#include "data/weapon_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "rules/availability.h"
#include "rules/hit.h"
#include "rules/support_attack.h"
#include "rules/weapon_power.h"
#include "script/event_data.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel {

namespace GUI {
void CreateMainForm() {}
void SetupMainForm() {}
void HideMainForm() {}
void SetMainFormFullScreen(bool) {}
void SetAutoDefenseMark(bool) {}
void LockGUI() {}
void UnlockGUI() {}
void RedrawScreen(bool) {}
void RefreshView() {}
void ShowMainForm() {}
bool IsMainFormVisible() { return true; }
Window* MainForm() { return nullptr; }
Rect MainViewArea() { return {0, 0, 480, 480}; }
const Surface* UnitPanelImage(const Unit&) { return nullptr; }
void RunMainLoop() {}
// The menu as the main window lays it out before any unit changes it.
Text UnitCommandItemCaption(int index) { return index == 7 ? Text{u"アビリティ"} : Text{}; }
void RefreshScreen(bool) {}
int HScrollMax() { return Map::MapWidth; }
int VScrollMax() { return Map::MapHeight; }
void SetViewPointerHand(bool) {}
bool IsViewPointerHand() { return false; }
}  // namespace GUI

// The battle rules come later: until then a weapon has its written power and can always be used,
// and nothing hits, harms or helps.
int WeaponPower(Unit& unit, int weapon, TextView) { return unit.Weapon(weapon).Power; }
bool IsWeaponAvailable(Unit&, int, TextView) { return true; }
bool IsWeaponUseful(Unit&, int, TextView) { return true; }
bool IsCombinationAttackAvailable(Unit&, int, bool) { return true; }
bool IsTargetWithinRange(Unit&, int, Unit&) { return true; }
bool IsAbilityAvailable(Unit&, int, TextView) { return true; }
bool IsAbilityUseful(Unit&, int, TextView) { return true; }
bool IsCombinationAbilityAvailable(Unit&, int, bool) { return true; }
int HitProbability(Unit&, int, Unit&, bool) { return 0; }
int CriticalProbability(Unit&, int, Unit&, bool) { return 0; }
int Damage(Unit&, int, Unit&, bool) { return 0; }
Unit* LookForSupportAttack(Unit&, Unit*) { return nullptr; }

namespace Sound {
bool InitDirectMusic() { return true; }
Text BGMName(TextView) { return {}; }
void StartBGM(TextView, bool) {}
void StopBGM(bool) {}
void ResetMidiFolderCache() {}
void FinalizeSound() {}
void PlayWave(TextView) {}
void ChangeBGM(TextView) {}
Text SearchMidiFile(TextView) { return {}; }
}  // namespace Sound

namespace Qel {
void StartTurn(TextView) {}
void LoadData(TextView) {}
void RestoreData(TextView, bool) {}
void ReleaseGameState() {}

}  // namespace Qel

// No rosters to purge yet.
namespace Commands {
void PurgeRosters() {}
}  // namespace Commands

namespace InterMission {
void RunInterMission(bool) {}
}  // namespace InterMission

namespace Status {
void DisplayGlobalStatus() {}
}  // namespace Status

// The pilots and the rest of the unit's upkeep come with the world's next pieces: until then no
// pilot is in play and a unit keeps what it was given.
namespace Pilots {
Pilot* Add(TextView, int, Side, TextView) { return nullptr; }
Pilot* Item(KeyOrPosition) { return nullptr; }
void UpdateSupportMod(Unit*) {}
}  // namespace Pilots

const Text& Pilot::Name() const {
    static const Text none;
    return none;
}
Text Pilot::Nickname(bool) const { return {}; }
Text Pilot::KanaName() const { return {}; }
Text Pilot::Bitmap(bool) const { return {}; }
Text Pilot::Personality() const { return {}; }
bool Pilot::HasMana() const { return false; }
void Pilot::SetLevel(int) {}
void Pilot::SetExp(std::int64_t) {}
void Pilot::SetMorale(int) {}
bool Pilot::IsSkillAvailable(Symbol) const { return false; }
double Pilot::SkillLevel(NameOrPosition, TextView) const { return 0; }
void Pilot::Update() {}
void Pilot::UpdateSupportMod() {}

int UnitParameters::MaxHP() const { return std::max(1, StoredMaxHP); }
int UnitParameters::MaxEN() const { return std::max(5, StoredMaxEN); }
void Unit::Update(bool) {}
void Unit::Rest() {}
void Unit::FullRecover() {}
void Unit::Escape(TextView) {}
Text Unit::Nickname0() { return Name(); }
bool Unit::IsNecessarySkillSatisfied(TextView, const class Pilot*) { return true; }

}  // namespace qel
