// Definitions for the tests of a unit's parameters, weapons and items: units with weapons, rank-ups
// and hard points, and items for every equipment part.
#pragma once

#include "units/unit.h"
#include "units_fixture.h"

namespace qel::units_tests {

class UnitParamsTest : public UnitsTest {
protected:
    UnitParamsTest();
    ~UnitParamsTest() override;

    /// A unit of that definition at that rank, for the allied side.
    static Unit& Make(TextView name, int rank = 0);
    /// The same with a pilot aboard.
    static Unit& Manned(TextView name, TextView pilot = u"ケイ");
    /// A new item of that definition, carried by nobody.
    static class Item& NewItem(TextView name);
};

}  // namespace qel::units_tests
