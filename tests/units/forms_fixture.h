// Units that change form, combine, carry and rest, on a small map of plain land with a strip of
// sea, for the tests of forms, placement, upkeep, experience and saves.
#pragma once

#include "units/unit.h"
#include "units_fixture.h"

namespace qel::units_tests {

class FormsTest : public UnitsTest {
protected:
    FormsTest();
    ~FormsTest() override;

    /// A unit of that definition with one pilot of that name aboard.
    static Unit& Crewed(TextView unitName, TextView pilotName, int level = 10, Side side = Side::Ally);
    /// The same, standing on (x, y).
    static Unit& Deployed(TextView unitName, TextView pilotName, int x, int y, Side side = Side::Ally);
    static void Seat(Unit& unit, TextView pilotName, int level = 10);
    /// Column 10 of the map is sea; a map file name marks it loaded.
    static void LoadMap();
};

}  // namespace qel::units_tests
