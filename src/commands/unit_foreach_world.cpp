#include "commands/unit_foreach_world.h"

#include "rules/list_figures.h"
#include "script/events.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

/// A pilot that commands a unit from outside its first seat stands for that unit's first pilot.
bool IsListed(Pilot& pilot) {
    if (!pilot.Alive || pilot.Away) return false;
    Unit* unit = pilot.Unit;
    if (!unit || unit->CountPilot() == 0) return true;
    return !(unit->MainPilot() == &pilot && &unit->Pilot(1) != &pilot);
}

double PilotKey(Pilot& pilot, TextView key) {
    if (key == u"レベル") return pilot.Level() * 500.0 + pilot.Exp();
    return PilotFigure(pilot, key).value_or(0);
}

double UnitKey(Unit& unit, TextView key) { return UnitFigure(unit, key).value_or(0); }

}  // namespace

std::vector<Text> RosterForEachWorld::UnitSetOf(TextView who, TextView statuses, std::vector<int>& places) {
    const UnitFormFilter filter{who, statuses};
    std::vector<Text> set;
    set.reserve(static_cast<std::size_t>(Units::Count()));
    places.reserve(set.capacity());
    // Every unit's main pilot is asked for, in roster order, whatever the form names: the question
    // may board or create a pilot. Asking and filtering in one walk does the same as the roster
    // walk and then the filter, since the filter changes nothing.
    for (int position = 1; position <= Units::Count(); ++position) {
        Unit& unit = Units::At(position);
        // The side and the status are read before the question, which may change the crew.
        const TextView party = ToWord(unit.Party0());
        const TextView status = ToWord(unit.Status);
        const Pilot* commander = CommanderOf(unit);
        const TextView pilotId = commander != nullptr ? TextView{commander->ID} : TextView{};
        if (!filter.Admits(party, status, pilotId)) continue;
        set.push_back(unit.ID);
        places.push_back(position);
    }
    return set;
}

std::vector<ListedEntry> RosterForEachWorld::PilotList(TextView key) {
    std::vector<ListedEntry> entries;
    // Only the order by name needs the readings, which may run script.
    const bool byName = key == u"名称";
    for (int position = 1; position <= Pilots::Count(); ++position) {
        Pilot& pilot = Pilots::At(position);
        if (!IsListed(pilot)) continue;
        entries.push_back({pilot.ID, byName ? pilot.KanaName() : Text{}, byName ? 0 : PilotKey(pilot, key)});
    }
    return entries;
}

std::vector<ListedEntry> RosterForEachWorld::UnitList(TextView key) {
    std::vector<ListedEntry> entries;
    const bool byName = key == u"名称";
    for (int position = 1; position <= Units::Count(); ++position) {
        Unit& unit = Units::At(position);
        if (!IsOnMapOrStored(unit) && unit.Status != UnitStatus::Waiting) continue;
        entries.push_back({unit.ID, byName ? unit.KanaName() : Text{}, byName ? 0 : UnitKey(unit, key)});
    }
    return entries;
}

void RosterForEachWorld::SelectUnit(TextView id, int place) {
    // A unit that has left the roster leaves the pass without a subject, rather than giving it
    // the previous pass's unit again. One that has moved is found by its identifier.
    Event::SelectedUnitForEvent = Units::Item2(id, place);
}

void InstallRosterForEachWorld() {
    static RosterForEachWorld world;
    SetForEachWorld(&world);
}

}  // namespace qel::Commands
