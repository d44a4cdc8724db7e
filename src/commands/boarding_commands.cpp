// Ride and GetOff: pilots board and leave units by the story. A run of Ride lines that name the
// same kind of unit seats successive pilots in different units of that kind.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/errors.h"
#include "commands/conventions.h"
#include "commands/registry.h"
#include "commands/unit_arguments.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "script/events.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

// What Ride remembers between lines for the life of the program: the unit name of its last
// boarding by name, and the pilots it has seated under that name since.
Text lastRideUnitName;
std::vector<Text> lastRidePilotIDs;

int SeatsAskedFor(const Unit& unit) { return unit.Data == nullptr ? 0 : std::abs(unit.Data->PilotNum); }

/// Makes room in the unit's seats without taking it off the map.
void EmptyFirstSeat(Unit& unit) {
    if (Pilot* first = unit.FirstPilot()) first->GetOff(true);
}

void RideSubject(Pilot& pilot) {
    Unit* unit = Event::SelectedUnitForEvent;
    if (unit == nullptr || pilot.Unit == unit) return;
    if (unit->CountPilot() == SeatsAskedFor(*unit) && !pilot.IsSupport(*unit)) EmptyFirstSeat(*unit);
    pilot.GetOff();
    pilot.Ride(*unit);
}

std::vector<Unit*> RideCandidates(TextView unitName, Side side) {
    std::vector<Unit*> candidates;
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Name() == unitName && unit->Party0() == side && unit->Status != UnitStatus::Discarded)
            candidates.push_back(unit);
    }
    return candidates;
}

bool HasFreeSeatFor(Unit& unit, const Pilot& pilot) {
    if (pilot.IsSupport(unit) && !unit.IsFeatureAvailable(u"ダミーユニット")) return true;
    Unit& form = unit.CurrentForm();
    return form.CountPilot() < SeatsAskedFor(form);
}

/// A unit whose commander was not seated by the Ride lines just before this one.
bool IsCommandedByEarlierRider(Unit& unit) {
    Unit& form = unit.CurrentForm();
    if (form.CountPilot() == 0) return false;
    const Pilot* main = form.MainPilot();
    if (main == nullptr) return false;
    const auto earlier = lastRidePilotIDs.end() - (lastRidePilotIDs.empty() ? 0 : 1);
    return std::find(lastRidePilotIDs.begin(), earlier, main->ID) != earlier;
}

void RideByName(Pilot& pilot, TextView written) {
    if (pilot.Unit != nullptr && (pilot.Unit->Name() == written || pilot.Unit->ID == written)) return;
    pilot.GetOff();
    Unit* named = Units::Item(written);
    if (named == nullptr) throw ScriptError{u"ユニット名が間違っています"};
    if (named->ID == written) {
        pilot.Ride(named->CurrentForm());
        return;
    }
    Text unitName{written};
    if (const UnitData* data = Qel::UnitDefList().Item(written)) unitName = data->Name;
    if (unitName != lastRideUnitName) {
        lastRideUnitName = unitName;
        lastRidePilotIDs.clear();
    }
    lastRidePilotIDs.push_back(pilot.ID);

    const std::vector<Unit*> candidates = RideCandidates(unitName, pilot.Party);
    for (Unit* unit : candidates) {
        if (!HasFreeSeatFor(*unit, pilot)) continue;
        pilot.Ride(unit->CurrentForm());
        return;
    }
    for (Unit* unit : candidates) {
        if (IsCommandedByEarlierRider(*unit)) continue;
        EmptyFirstSeat(unit->CurrentForm());
        pilot.Ride(unit->CurrentForm());
        return;
    }
    if (candidates.empty()) throw ScriptError{Concat(pilot.Name(), u"が乗り込むための", unitName, u"が存在しません")};
    EmptyFirstSeat(candidates.front()->CurrentForm());
    pilot.Ride(candidates.front()->CurrentForm());
    lastRidePilotIDs = {pilot.ID};
}

int ExecRide(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::Ride);
    Pilot& pilot = *line.GetArgAsPilot(2);
    if (count == 2) {
        RideSubject(pilot);
    } else {
        RideByName(pilot, line.GetArgAsString(3));
    }
    return NextLine(line);
}

int ExecGetOff(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::GetOff);
    Unit* unit = UnitOrSubject(line, count, 2, UnitRead::Quiet);
    if (unit == nullptr || unit->CountPilot() == 0) return NextLine(line);
    // Out of the grid while the crew leaves, so that the support around it is counted without it.
    const bool deployed = unit->Status == UnitStatus::Deployed;
    if (deployed) {
        Map::ClearUnitAtPoint(unit->X, unit->Y, *unit);
        Pilots::UpdateSupportMod(unit);
    }
    unit->Pilot(1).GetOff(true);
    if (unit->Status == UnitStatus::Deployed) Map::SetUnitAtPoint(unit->X, unit->Y, unit);
    return NextLine(line);
}

constexpr Command kBoardingCommands[] = {
    {CmdId::Ride, ExecRide},
    {CmdId::GetOff, ExecGetOff},
};

}  // namespace

void RegisterBoardingCommands() { RegisterCommands(kBoardingCommands); }

}  // namespace qel::Commands
