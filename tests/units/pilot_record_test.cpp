/*
 * Checks the numbers a pilot keeps or derives: level and experience, SP, 霊力 and morale with their
 * bounds, values that come from skills, and names that a unit can alter. Some units bring an
 * additional pilot who commands in place of the seated one, and those tests set a value on one
 * pilot and read it on both. Rosters, definitions and script variables are global, so loops that
 * make ケン again and again clear the roster after each case.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "pilot_fixture.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

using PilotRecordTest = PilotTest;

TEST_F(PilotRecordTest, ExperienceMovesTheLevelByFiveHundredsWithinItsLimits) {
    struct Case {
        int level;
        // Wider than an int for the sake of the last case: 4'000'000'000'000 ÷ 500 is
        // 8,000,000,000 levels, more than 32 bits can hold.
        std::int64_t exp;
        bool beyondLimit;
        int wantLevel;
        int wantExp;
    };
    // 1200 is two levels and 200 left over, so 5 becomes 7. A negative amount borrows a level, 500
    // - 100 = 400, except at level 1, where it ends at 0. From 98, 1500 would lead to 101, but the
    // limit of 99 holds the level and leaves the experience at 500; with the option the limit is
    // 999.
    const Case cases[] = {
        {5, 1200, false, 7, 200},
        {5, -100, false, 4, 400},
        {1, -100, false, 1, 0},
        {98, 1500, false, 99, 500},
        {98, 1500, true, 101, 0},
        {998, 5000, true, 999, 500},
        // A huge amount is held at the limit instead of wrapping the level.
        {1, 4'000'000'000'000, false, 99, 500},
    };
    for (const Case& c : cases) {
        if (c.beyondLimit) DefineGlobal(u"Option(レベル限界突破)");
        Pilot& pilot = Make(u"ケン", c.level);
        pilot.SetExp(c.exp);
        EXPECT_EQ(pilot.Level(), c.wantLevel) << c.level << " + " << c.exp;
        EXPECT_EQ(pilot.Exp(), c.wantExp) << c.level << " + " << c.exp;
        Pilots::Clear();
        // Defining the variable is enough to lift the limit, so it has to go again: the last case
        // expects the ordinary limit of 99.
        if (c.beyondLimit) Expression::UndefineVariable(u"Option(レベル限界突破)");
    }
}

// From a base of 10, level 40 gives 10 + 2 × 40 = 90, level 41 one more, and level 100 gives 90 +
// 60 = 150, where growth stops. 追加レベル 10 counts on top of that, for 160. ＳＰ低成長 halves the growth,
// 10 + 40 = 50, and 135 fits 10 + 80 × 1.5 + 5.
TEST_F(PilotRecordTest, MaximumSPGrowsTwiceAsFastUpToLevelForty) {
    const std::pair<int, int> cases[] = {{40, 90}, {41, 91}, {100, 150}, {120, 150}};
    for (const auto& [level, want] : cases) {
        EXPECT_EQ(Make(u"ケン", level, 10).MaxSP(), want) << level;
        Pilots::Clear();
    }
    EXPECT_EQ(Make(u"ケン", 120, 10, {{u"追加レベル", 10}}).MaxSP(), 160);
    Pilots::Clear();
    EXPECT_EQ(Make(u"ケン", 40, 10, {{u"ＳＰ低成長"}}).MaxSP(), 50);
    Pilots::Clear();
    EXPECT_EQ(Make(u"ケン", 40, 10, {{u"ＳＰ高成長"}, {u"ＳＰＵＰ", 5}}).MaxSP(), 135);
}

TEST_F(PilotRecordTest, FullRecoveryFillsThePoolsAndSetsMorale) {
    Pilot& pilot = Make(u"ケン", 1, 10, {{u"霊力", 1}, {u"闘争本能", 2}});
    // 1 + 1.5 × 1 = 2.5, and a half goes to the even neighbour.
    EXPECT_EQ(pilot.MaxPlana(), 2);
    // No recovery is asked for in the test: a pilot just added to the roster already has full
    // pools.
    EXPECT_EQ(pilot.Plana(), 2);
    EXPECT_EQ(pilot.SP(), pilot.MaxSP());
    EXPECT_EQ(pilot.Morale(), 110);
}

TEST_F(PilotRecordTest, MoraleStaysWithinItsBounds) {
    Pilot& plain = Make(u"ケン");
    plain.SetMorale(200);
    EXPECT_EQ(plain.Morale(), 150);
    plain.SetMorale(10);
    EXPECT_EQ(plain.Morale(), 50);

    Pilot& bounded = Make(u"リョウ", 1, 40, {{u"気力上限", 130}, {u"気力下限", 70}});
    bounded.SetMorale(200);
    EXPECT_EQ(bounded.Morale(), 130);
    bounded.SetMorale(0);
    EXPECT_EQ(bounded.Morale(), 70);

    // With the ceiling below the floor a value between them stays, however often it is set.
    Pilot& inverted = Make(u"ジョウ", 1, 40, {{u"気力上限", 1}});
    // The ceiling is 1 and the floor 50, so only a value beyond both is moved: 200 goes down to 1
    // and 0 up to 50. Setting the result again catches a plain clamp, which would lift that 1 to
    // 50 the second time.
    for (const auto& [given, want] : {std::pair{30, 30}, {200, 1}, {1, 1}, {50, 50}, {0, 50}}) {
        inverted.SetMorale(given);
        EXPECT_EQ(inverted.Morale(), want) << given;
        inverted.SetMorale(inverted.Morale());
        EXPECT_EQ(inverted.Morale(), want) << given << " set again";
    }
}

// A definition with 0 SP gets no growth from the level either, and with no unit there is no first
// pilot whose pool could be used.
TEST_F(PilotRecordTest, APilotWithoutSPHasNoPoolOfItsOwn) {
    Pilot& pilot = Make(u"ケン", 10, 0);
    EXPECT_EQ(pilot.MaxSP(), 0);
    pilot.SetSP(50);
    EXPECT_EQ(pilot.SP(), 0);
}

// A higher 階級 does not always widen the command range: 6.5 gives 5 but 8 gives 3, and without 指揮
// there is none. For the tactician the 10 taken off matches the level and the 20 added matches 戦術
// at level 2.
TEST_F(PilotRecordTest, DerivedValuesFollowTheirSkills) {
    EXPECT_EQ(Make(u"ケン", 1, 40, {{u"指揮"}, {u"階級", 6.5}}).CommandRange(), 5);
    EXPECT_EQ(Make(u"リョウ", 1, 40, {{u"指揮"}, {u"階級", 8}}).CommandRange(), 3);
    EXPECT_EQ(Make(u"ジョウ", 1, 40, {{u"階級", 8}}).CommandRange(), 0);
    EXPECT_EQ(Make(u"ユウ", 30, 40, {{u"同調率", 20}, {u"同調率成長", 5}}).SynchroRate(), 20 + 45);
    Pilot& tactician = Make(u"ミナ", 10, 40, {{u"戦術", 2}});
    EXPECT_EQ(tactician.TacticalTechnique0(), tactician.TechniqueBase - 10 + 20);
    EXPECT_EQ(Make(u"サキ", 10, 40, {{u"耐久", 2}}).Defense(), 110);
}

TEST_F(PilotRecordTest, APilotInCommandInPlaceOfTheFirstSharesTheFirstPilotsPool) {
    Pilot& first = Make(u"ケン", 10, 100);
    Unit& unit = Seat(u"追加機", first);
    Pilot& guest = *unit.MainPilot();
    ASSERT_NE(&guest, &first);
    ASSERT_TRUE(guest.CommandsInPlaceOfFirstPilot());

    // Both have pools of their own: what is spent is spent from both, in proportion.
    first.SetSP0(first.MaxSP());
    // One call writes two pools. What passes to the first pilot is the share, so half of the
    // guest's maximum becomes half of the first pilot's own.
    guest.SetSP(guest.MaxSP() / 2);
    EXPECT_EQ(first.SP0(), first.MaxSP() / 2);
    EXPECT_EQ(guest.SP(), guest.MaxSP() / 2);
}

// Here there is only one pool. The grunt answers with the first pilot's maximum, and the 7 arrives
// there as an amount, not as a share.
TEST_F(PilotRecordTest, APilotWithoutSPSpendsTheFirstPilotsPool) {
    Pilot& first = Make(u"ケン", 10, 40);
    Unit& unit = Seat(u"雑兵機", first);
    Pilot& grunt = *unit.MainPilot();
    ASSERT_TRUE(grunt.CommandsInPlaceOfFirstPilot());
    EXPECT_EQ(grunt.MaxSP(), first.MaxSP());
    grunt.SetSP(7);
    EXPECT_EQ(first.SP0(), 7);
    EXPECT_EQ(grunt.SP(), 7);
}

// At level 20, SP is 40 + 2 × 20 = 80 and 霊力 1 + 1.5 × 20 = 31, and the raised ceiling allows
// morale 180. At level 5 the SP maximum is 40 + 10 = 50 and the ceiling skill is not yet acquired,
// so all three must come down at once.
TEST_F(PilotRecordTest, ALowerLevelBringsMoraleAndThePoolsWithinTheirNewBounds) {
    // 気力上限 comes at level 10; SP and 霊力 grow with the level.
    Pilot& pilot = Make(u"ケン", 20, 40, {{u"霊力", 1}, {u"気力上限", 200, {}, 10}});
    pilot.SetMorale(180);
    ASSERT_EQ(pilot.SP(), 80);
    ASSERT_EQ(pilot.Plana(), 31);
    pilot.SetLevel(5);
    EXPECT_EQ(pilot.Morale(), 150);
    EXPECT_EQ(pilot.SP(), pilot.MaxSP());
    EXPECT_EQ(pilot.SP(), 50);
    EXPECT_EQ(pilot.Plana(), pilot.MaxPlana());
}

// Two units name the same additional pilot, so one object serves both and ends at the level of the
// second crew. Without a cut its pools would stay as filled for level 30: for 念動補佐 that is 40 + 60
// = 100 SP against a maximum of 40 + 10 = 50.
TEST_F(PilotRecordTest, ANamedAdditionalCrewTakenAtALowerLevelKeepsItsPoolsWithinBounds) {
    Define(u"念動補佐", 40);
    Unit& veteran = Seat(u"追加機", Make(u"ミナ", 30, 40));
    Unit& rookie = Seat(u"追加機", Make(u"ソウ", 5, 40));
    Pilot& guest = *veteran.MainPilot();
    ASSERT_EQ(guest.SP(), guest.MaxSP());
    ASSERT_EQ(rookie.MainPilot(), &guest);
    EXPECT_EQ(guest.Level(), 5);
    EXPECT_LE(guest.SP0(), guest.MaxSP());

    Unit& helped = Seat(u"念動補佐機", Make(u"リョウ", 30, 40));
    Unit& helpedLater = Seat(u"念動補佐機", Make(u"ジョウ", 5, 40));
    Pilot& support = *helped.AdditionalSupport();
    ASSERT_EQ(support.SP(), support.MaxSP());
    ASSERT_EQ(helpedLater.AdditionalSupport(), &support);
    EXPECT_EQ(support.Level(), 5);
    EXPECT_LE(support.SP(), support.MaxSP());
}

// The status screens seat a pilot in a stand-in unit whose local variables name the real one.
TEST_F(PilotRecordTest, TheStatusSeatingUnitShowsTheNameOfTheUnitItsVariablesPointAt) {
    Pilot& pilot = Make(u"ケン");
    Define(u"ケン").SetNickname(u"Nickname()ケン");
    // Define has just replaced the definition this pilot was made from; setting the name again
    // makes the pilot take up the new one.
    pilot.SetName(u"ケン");
    Seat(u"ステータス表示用ダミーユニット", pilot);
    Unit& real = *Units::Add(u"愛称機", 0, Side::Ally);
    // Pointing nowhere, the definition's name stands as written.
    EXPECT_EQ(pilot.Nickname(true), u"Nickname()ケン");
    const Text order = Concat(u"搭乗順番[", pilot.ID, u"]");
    const Text seat = Concat(u"搭乗ユニット[", pilot.ID, u"]");
    Expression::DefineLocalVariable(order);
    // The unit's name for the pilot appears only when the order is 1 and the seat variable names a
    // unit. Order 1 with no unit named changes nothing, and neither does order 2 with the unit in
    // place.
    Expression::SetVariableAsLong(order, 1);
    Expression::DefineLocalVariable(seat);
    EXPECT_EQ(pilot.Nickname(true), u"Nickname()ケン");  // no unit named yet
    Expression::SetVariableAsString(seat, real.ID);
    EXPECT_EQ(pilot.Nickname(true), u"ケン隊長");
    Expression::SetVariableAsLong(order, 2);
    EXPECT_EQ(pilot.Nickname(true), u"Nickname()ケン");
}

TEST_F(PilotRecordTest, TheUnitsReadingReplacesThePlaceholderWhole) {
    Pilot& pilot = Make(u"ケン");
    Define(u"ケン").SetKanaName(u"けん");
    pilot.SetName(u"ケン");
    Unit& unit = Seat(u"ジム", pilot);
    EXPECT_EQ(pilot.KanaName(), u"けん");
    // The condition's data is a pattern: けん takes the place of $(読み仮名), signs and brackets
    // included, and さん stays behind it.
    unit.AddCondition(u"パイロット読み仮名付加", UnitCondition::kPermanent, kDefaultLevel, u"$(読み仮名)さん");
    unit.Update();
    EXPECT_EQ(pilot.KanaName(), u"けんさん");
}

}  // namespace
}  // namespace qel::units_tests
