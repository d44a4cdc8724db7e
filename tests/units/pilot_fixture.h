// Pilots made from definitions written in the test, on top of the small world of the unit tests.
#pragma once

#include <initializer_list>

#include "base/text.h"
#include "data/pilot_data.h"
#include "units_fixture.h"

namespace qel {
class Pilot;
class Unit;
}  // namespace qel

namespace qel::units_tests {

class PilotTest : public UnitsTest {
protected:
    struct Skill {
        TextView name;
        double level = kDefaultLevel;
        TextView data = {};
        int acquiredAt = 1;
    };

    /// A definition with every statistic at 100 and adaption AAAA.
    static PilotData& Define(TextView name, int sp = 40, std::initializer_list<Skill> skills = {},
                             TextView pilotClass = u"汎用");
    /// A pilot of a fresh definition at that level.
    static Pilot& Make(TextView name, int level = 1, int sp = 40, std::initializer_list<Skill> skills = {});
    /// A unit of the world's definitions with the pilot seated, as boarding would seat it.
    static Unit& Seat(TextView unitName, Pilot& pilot);
};

}  // namespace qel::units_tests
