/*
 * Compares the engine's global state with itself and returns one line of text for each
 * contradiction, so an empty result means that none was found. GridAndRosterFaults follows the
 * links between squares, units and pilots in both directions, and BoundFaults compares current
 * values with their limits. RandomPlayer runs the bounds at every answer, but reports the links
 * only between two actions. Its Report tells kinds of fault apart by the first characters of the
 * text without digits, so the opening words chosen here decide which faults count as one kind.
 */
#include "play/invariants.h"

#include <algorithm>

#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::soak {
namespace {

// Adds the IDs of the seated pilots, which helps to tell apart units that share an ID; an empty
// unit gives its ID alone.
std::string NameOf(const Unit& unit) {
    std::string name = ToUtf8(unit.ID);
    for (const Pilot* pilot : unit.Seats().Snapshot()) name += " " + ToUtf8(pilot->ID);
    return name;
}

std::string At(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// Both ends are allowed: with 0..3, the value 3 passes and 4 is reported. If high is below low, no
// value passes, so callers must order the ends where that can happen.
void CheckRange(std::vector<std::string>& faults, const std::string& what, int value, int low, int high) {
    if (value >= low && value <= high) return;
    faults.push_back(what + " = " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
                     std::to_string(high));
}

}  // namespace

std::vector<std::string> GridAndRosterFaults() {
    std::vector<std::string> faults;
    const std::vector<Unit*> units = Units::Snapshot();
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            const Unit* unit = Map::UnitGrid(x, y);
            if (unit == nullptr) continue;
            // Only the address is compared here, and the loop moves on before anything is read
            // through a pointer that the roster does not know.
            if (std::find(units.begin(), units.end(), unit) == units.end()) {
                faults.push_back("the square " + At(x, y) + " holds a unit that is in no roster");
                continue;
            }
            // A unit left behind on a second square is caught here, since its X and Y can match
            // only one of them.
            if (unit->Status != UnitStatus::Deployed || unit->X != x || unit->Y != y) {
                faults.push_back("the square " + At(x, y) + " holds " + NameOf(*unit) + ", " +
                                 ToUtf8(ToWord(unit->Status)) + " at " + At(unit->X, unit->Y));
            }
        }
    }
    // A pilot aboard a unit sits in it, among its crew or its supports.
    for (Pilot* pilot : Pilots::Snapshot()) {
        Unit* unit = pilot->Unit;
        // A pilot whose unit is not in the roster is passed over, again without following the
        // pointer.
        if (unit == nullptr || std::find(units.begin(), units.end(), unit) == units.end()) continue;
        const auto seats = unit->Seats().Snapshot();
        const auto supports = unit->Supports().Snapshot();
        // A form answers the additional pilot or support that another of its forms took, without
        // taking it itself.
        const auto additional = [pilot](const Unit& form) {
            return form.pltAdditionalPilot == pilot || form.pltAdditionalSupport == pilot;
        };
        bool aboard = std::find(seats.begin(), seats.end(), pilot) != seats.end() ||
                      std::find(supports.begin(), supports.end(), pilot) != supports.end() || additional(*unit);
        for (const Unit* form : unit->OtherForms()) aboard = aboard || additional(*form);
        if (!aboard) faults.push_back(ToUtf8(pilot->ID) + " is aboard " + NameOf(*unit) + " but not in its crew");
    }
    // The opposite direction to the loop above: a pilot seated in two units passes there, but its
    // Unit can name only one of them, so the other is reported here.
    for (Unit* unit : units) {
        for (const Pilot* pilot : unit->Seats().Snapshot()) {
            if (pilot->Unit != unit) {
                faults.push_back(ToUtf8(pilot->ID) + " sits in " + NameOf(*unit) + " (" + ToUtf8(ToWord(unit->Status)) +
                                 ") but is aboard " + (pilot->Unit ? NameOf(*pilot->Unit) : std::string{"nothing"}));
            }
        }
    }
    // Catches what the walk over the squares cannot: a deployed unit whose own square is empty, as
    // empty squares are skipped there.
    for (const Unit* unit : units) {
        if (unit->Status != UnitStatus::Deployed) continue;
        // The bounds come first, so that the grid is read only for squares on the map.
        if (!Map::IsInside(unit->X, unit->Y)) {
            faults.push_back(NameOf(*unit) + " is deployed off the map at " + At(unit->X, unit->Y));
        } else if (Map::UnitGrid(unit->X, unit->Y) != unit) {
            faults.push_back(NameOf(*unit) + " is deployed at " + At(unit->X, unit->Y) + " but its square holds " +
                             (Map::UnitGrid(unit->X, unit->Y) ? NameOf(*Map::UnitGrid(unit->X, unit->Y)) : "nobody"));
        }
    }
    return faults;
}

std::vector<std::string> BoundFaults() {
    std::vector<std::string> faults;
    for (Unit* unit : Units::Snapshot()) {
        // Units in any other status are not held to these limits.
        if (unit->Status != UnitStatus::Deployed && unit->Status != UnitStatus::Stored) continue;
        const std::string name = NameOf(*unit);
        CheckRange(faults, name + " HP", unit->HP(), 0, unit->MaxHP());
        CheckRange(faults, name + " EN", unit->EN(), 0, unit->MaxEN());
        for (int w = 1; w <= unit->CountWeapon(); ++w) {
            // With a maximum of 0 there is no count to compare, so the weapon is left out;
            // abilities are treated the same way below.
            if (unit->MaxBullet(w) > 0) {
                CheckRange(faults, name + " bullets of weapon " + std::to_string(w), unit->Bullet(w), 0,
                           unit->MaxBullet(w));
            }
        }
        for (int a = 1; a <= unit->CountAbility(); ++a) {
            if (unit->MaxStock(a) > 0) {
                CheckRange(faults, name + " uses of ability " + std::to_string(a), unit->Stock(a), 0,
                           unit->MaxStock(a));
            }
        }
    }
    for (Pilot* pilot : Pilots::Snapshot()) {
        if (pilot->Unit == nullptr) continue;
        const std::string name = ToUtf8(pilot->ID);
        // A scenario may set the ceiling below the floor; the morale then only has to lie between them.
        const int floor = std::min(pilot->MinMorale(), pilot->MaxMorale());
        // With a minimum of 120 and a maximum of 100, the accepted range is 100..120.
        CheckRange(faults, name + " morale", pilot->Morale(), floor, std::max(pilot->MinMorale(), pilot->MaxMorale()));
        CheckRange(faults, name + " SP", pilot->SP(), 0, pilot->MaxSP());
        // A negative maximum counts as 0, so a plana of 0 still passes; a range of 0..-1 would
        // report every value.
        CheckRange(faults, name + " plana", pilot->Plana(), 0, std::max(pilot->MaxPlana(), 0));
    }
    return faults;
}

}  // namespace qel::soak
