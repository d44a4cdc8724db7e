// Units for the weapon and defence choices. Their weapons hit for their power (固), so that a
// test's figures follow from the data; every unit stands on the ground with 3000 HP and 100 EN.
#pragma once

#include "rules_fixture.h"

namespace qel::rules_tests {

class ChoiceTest : public RulesTest {
protected:
    ChoiceTest();

    /// A unit of that definition at (x, y) on `side`, with a generic pilot, or "援護兵(ザコ)" (joins
    /// the attacks of units beside him) or "剣士(ザコ)" (parries at level 4).
    static Unit& Put(TextView name, Side side, int x, int y, TextView pilot = u"一般兵(ザコ)");
    /// The same with a named pilot who reads the battle well (tactics 199).
    static Unit& PutVeteran(TextView name, Side side, int x, int y);
    /// Off the map again, so that the next case of a table starts on a clear field.
    static void TakeOff(Unit& unit);
};

}  // namespace qel::rules_tests
