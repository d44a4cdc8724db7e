/*
 * Builds pilots from definitions written in code and seats them in units, working on the shared
 * definition list and rosters, so whatever one call leaves there the next one meets.
 */
#include "pilot_fixture.h"

#include "data/pilot_data_list.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::units_tests {

PilotData& PilotTest::Define(TextView name, int sp, std::initializer_list<Skill> skills, TextView pilotClass) {
    PilotDataList& definitions = Qel::PilotDefList();
    // Replaced as a whole, so skills from an earlier call do not pile up.
    if (definitions.IsDefined2(name)) definitions.Delete(name);
    PilotData& data = definitions.Add(name);
    data.Name = Text{name};
    data.SetNickname(name);
    data.Sex = u"男性";
    data.Class = Text{pilotClass};
    data.Adaption = u"AAAA";
    data.Infight = data.Shooting = data.Hit = data.Dodge = data.Technique = data.Intuition = 100;
    data.SP = sp;
    for (const Skill& skill : skills) data.AddSkill(skill.name, skill.level, skill.data, skill.acquiredAt);
    return data;
}

Pilot& PilotTest::Make(TextView name, int level, int sp, std::initializer_list<Skill> skills) {
    Define(name, sp, skills);
    return *Pilots::Add(name, level, Side::Ally);
}

Unit& PilotTest::Seat(TextView unitName, Pilot& pilot) {
    Unit& unit = *Units::Add(unitName, 0, Side::Ally);
    pilot.Unit = &unit;
    unit.AddPilot(pilot);
    // Comes last, when pilot and unit already know each other, so the unit can count in what is
    // worked out.
    pilot.Update();
    return unit;
}

}  // namespace qel::units_tests
