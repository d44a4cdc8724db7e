// The end of a game: nothing of it may reach the next one that the same process plays.
#include "map/map_grid.h"
#include "script/events.h"
#include "script/variables.h"
#include "stage/stage_flow.h"
#include "units/items_roster.h"
#include "units/pilots_roster.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::Qel {
namespace {

void ForgetSelections() {
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
    Commands::SelectedPilot = nullptr;
    View().ClearUnitStatus();
    Map::UnitGrid.Fill(nullptr);
}

void ForgetVariables() {
    Event::GlobalVariableList.Clear();
    Event::LocalVariableList.Clear();
    Event::SelectedUnitForEvent = nullptr;
    Event::SelectedTargetForEvent = nullptr;
}

}  // namespace

void ReleaseGameState() {
    ForgetSelections();
    ForgetVariables();
    Units::Clear();
    Pilots::Clear();
    Items::Clear();
    // Nothing holds a unit, pilot or item any longer, so the retired ones can go as well.
    Units::ReleaseRetired();
    Pilots::ReleaseRetired();
    Items::ReleaseRetired();
}

}  // namespace qel::Qel
