// Real units on the test terrain, for the searches that ask units about their features, sides and
// conditions rather than taking a prepared description.
#pragma once

#include <gtest/gtest.h>

#include "base/text.h"
#include "data/vocabulary.h"
#include "map_fixture.h"

namespace qel {
class Unit;
}

namespace qel::map_tests {

class UnitWorld : public testing::Test {
protected:
    UnitWorld();
    ~UnitWorld() override;

    /// A unit of the world's definitions with a pilot aboard, standing on (x, y).
    static Unit& Deploy(TextView name, int x, int y, Side side = Side::Ally);
    /// The same unit, kept off the map.
    static Unit& Make(TextView name, Side side = Side::Ally);
    /// Empties the roster and the map of units, for the next case of a table.
    static void ClearUnits();
    /// Defines a script option, such as ＺＯＣ, for this test.
    static void DefineOption(TextView name);
};

}  // namespace qel::map_tests
