// The crew's level of 超能力: the main pilot, half the second seat and half one support, held to
// the unit's psychic drive.
#include <gtest/gtest.h>

#include "pilot_fixture.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

// Keeps pilots and their definitions short: Psychic writes the definition, and Join puts a further
// crew member aboard after Seat has filled the first place.
class PsychicTest : public PilotTest {
protected:
    // Level 0 leaves the skill out of the definition altogether instead of writing it with a zero,
    // so such a pilot stands for one who lacks it.
    static Pilot& Psychic(TextView name, double level) {
        return level > 0 ? Make(name, 10, 40, {{u"超能力", level}}) : Make(name, 10, 40);
    }
    // Both links, pilot to unit and unit to pilot, stand before Update runs, so the pilot is
    // brought up to date as a member of the crew.
    static void Join(Unit& unit, Pilot& pilot, bool asSupport = false) {
        pilot.Unit = &unit;
        if (asSupport) {
            unit.AddSupport(pilot);
        } else {
            unit.AddPilot(pilot);
        }
        pilot.Update();
    }
};

TEST_F(PsychicTest, TheSecondSeatAddsHalfAndTheDriveHoldsTheSum) {
    struct Case {
        TextView unit;
        double main, second;
        double level, unlimited;
    };
    // Worked through: 2 + 3 / 2 = 3.5, which a unit without a drive keeps; 1 + 1 / 2 = 1.5 lies
    // under the drive's 2 and is not lifted to it.
    const Case cases[] = {
        {u"ガンタンク", 3, 0, 3, 3}, {u"ガンタンク", 2, 3, 3.5, 3.5},
        {u"念動機", 2, 3, 2, 3.5},                                 // held to the drive's level 2
        {u"念動機", 1, 1, 1.5, 1.5}, {u"変換機", 2, 3, 3.5, 3.5},  // an aura converter holds only the aura
    };
    int made = 0;
    for (const Case& c : cases) {
        // The counter goes into both pilot names, so no case meets a definition that an earlier
        // one wrote with another level.
        ++made;
        Unit& unit = Seat(c.unit, Psychic(Concat(u"一号", made), c.main));
        Join(unit, Psychic(Concat(u"二号", made), c.second));
        const auto name = ToUtf8(c.unit);
        EXPECT_EQ(unit.PsychicLevel(), c.level) << name << " " << c.main << "+" << c.second;
        EXPECT_EQ(unit.PsychicLevel(true), c.unlimited) << name;
        EXPECT_EQ(unit.AuraLevel(true), 0) << name;
    }
}

TEST_F(PsychicTest, OneSupportAddsHalfTheAdditionalOneFirst) {
    Unit& plain = Seat(u"ジム", Psychic(u"一号", 2));
    EXPECT_EQ(plain.PsychicLevel(), 2);
    Join(plain, Psychic(u"支援", 3), true);
    // 2 + 3 / 2 = 3.5. Counting this level 5 as well would give 6.
    Join(plain, Psychic(u"二人目", 5), true);
    EXPECT_EQ(plain.PsychicLevel(), 3.5) << "only the first support counts";

    Define(u"念動補佐", 40, {{u"超能力", 4}});
    Unit& helped = Seat(u"念動補佐機", Psychic(u"三号", 2));
    // The additional support brings 4 / 2 = 2, so 2 + 2 = 4; the seated support alone would give
    // 3.5, and both together 5.5.
    Join(helped, Psychic(u"四号", 3), true);
    EXPECT_EQ(helped.PsychicLevel(), 4) << "the additional support's half replaces the first support's";
    ASSERT_NE(helped.AdditionalSupport(), nullptr);
    EXPECT_EQ(helped.AdditionalSupport()->Name(), u"念動補佐");
}

TEST_F(PsychicTest, ConditionsOfTheUnitGrantAndRaiseTheMainPilotsLevel) {
    Unit& unit = Seat(u"ジム", Psychic(u"一号", 0));
    EXPECT_EQ(unit.PsychicLevel(), 0);
    unit.AddCondition(u"超能力付加", -1, 2);
    EXPECT_EQ(unit.PsychicLevel(), 2);
    // The strengthening adds to the granted level: 2 + 1.5 = 3.5, though the pilot has no level of
    // his own.
    unit.AddCondition(u"超能力強化", -1, 1.5);
    EXPECT_EQ(unit.PsychicLevel(), 3.5);
}

TEST_F(PsychicTest, NobodyAboardHasNoLevel) {
    // The question must be answered without MainPilot, which ends the program for a unit that
    // nobody sits in.
    Unit& empty = *Units::Add(u"念動機", 0, Side::Ally);
    EXPECT_EQ(empty.PsychicLevel(), 0);
    EXPECT_EQ(empty.PsychicLevel(true), 0);
}

}  // namespace
}  // namespace qel::units_tests
