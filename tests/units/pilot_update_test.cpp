/*
 * Pilots are built through the fixture, given skills, a unit or neighbours, and the figures worked
 * out for them are compared with numbers computed by hand. HitMod and DodgeMod carry what the
 * pilot, its crew and its unit contribute; HitMod2, DodgeMod2 and MoraleMod carry what comes from
 * units nearby on the map, and Hit is the base plus both layers. A test that changes crew, status,
 * morale or neighbours afterwards calls Update or UpdateSupportMod before it reads the result.
 */
#include <gtest/gtest.h>

#include "harness/printers.h"
#include "map/map_grid.h"
#include "pilot_fixture.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel::units_tests {
namespace {

using PilotUpdateTest = PilotTest;

TEST_F(PilotUpdateTest, StatisticsGrowWithTheLevel) {
    Pilot& plain = Make(u"ケン", 10);
    EXPECT_EQ(plain.InfightBase, 110);
    EXPECT_EQ(plain.HitBase, 120);
    EXPECT_EQ(plain.Infight, 110);
    // One level of the skill is worth 10 points at pilot level 10: 130 against the 120 of ケン.
    EXPECT_EQ(Make(u"リョウ", 10, 40, {{u"命中成長", 1}}).HitBase, 130);

    // The option has to be defined before ジョウ is made, because his statistics are read straight
    // from Make. It costs him 5 points against the 110 of ケン at the same level.
    DefineGlobal(u"Option(攻撃力低成長)");
    EXPECT_EQ(Make(u"ジョウ", 10).InfightBase, 105);
}

TEST_F(PilotUpdateTest, OwnSkillsAddToHitAndDodge) {
    const std::pair<PilotTest::Skill, int> cases[] = {
        {{u"念力", 0}, 0}, {{u"念力", 1}, 5}, {{u"超反応", 2}, 4}, {{u"悟り"}, 10}, {{u"サイボーグ"}, 5},
    };
    for (const auto& [skill, bonus] : cases) {
        Pilot& pilot = Make(u"ケン", 1, 40, {skill});
        EXPECT_EQ(pilot.HitMod, bonus) << ToUtf8(skill.name);
        EXPECT_EQ(pilot.DodgeMod, bonus) << ToUtf8(skill.name);
        // The next case makes ケン anew, and the roster refuses a second living pilot of that name.
        Pilots::Clear();
    }
}

TEST_F(PilotUpdateTest, TheCrewSupportsTheMainPilotOfASortiedUnit) {
    Pilot& main = Make(u"ケン");
    Unit& unit = Seat(u"ガンタンク", main);
    Pilot& helper = Make(u"リョウ", 1, 40, {{u"サポート", 2}, {u"命中サポート", 1}});
    // The link between pilot and unit has two ends, and both are set by hand: the pilot's pointer
    // here, the unit's crew list below.
    helper.Unit = &unit;
    unit.AddPilot(helper);

    main.Update();
    EXPECT_EQ(main.HitMod, 0);
    unit.Status = UnitStatus::Deployed;
    main.Update();
    // The general support gives 2 × 3 = 6 to both values, and the hit support adds 1 × 2 = 2 to
    // the hit alone, so 8 and 6.
    EXPECT_EQ(main.HitMod, 8);
    EXPECT_EQ(main.DodgeMod, 6);
}

TEST_F(PilotUpdateTest, TheGeneralAndTheSpecialSupportAreRoundedApart) {
    Pilot& main = Make(u"ケン");
    Unit& unit = Seat(u"ガンタンク", main);
    // 3 × 0.5 = 1.5 rounds to 2, then 2 + 2 × 0.75 = 3.5 rounds to 4; added together they would give 3.
    Pilot& helper = Make(u"リョウ", 1, 40, {{u"サポート", 0.5}, {u"命中サポート", 0.75}});
    helper.Unit = &unit;
    unit.AddPilot(helper);
    unit.Status = UnitStatus::Deployed;
    main.Update();
    EXPECT_EQ(main.HitMod, 4);
    // Dodge gets the general support alone: 1.5, rounded to 2.
    EXPECT_EQ(main.DodgeMod, 2);
}

TEST_F(PilotUpdateTest, TheUnitsBoostsCountFromTheirMorale) {
    Pilot& pilot = Make(u"ケン");
    Unit& unit = Seat(u"ジム", pilot);
    // The 130 in the condition's data is the morale from which the boost counts. It is inclusive:
    // 120 gives nothing, exactly 130 gives the 5 points.
    unit.AddCondition(u"命中強化付加", UnitCondition::kPermanent, 1, u"命中強化 130");
    unit.Update();
    pilot.SetMorale(120);
    pilot.Update();
    EXPECT_EQ(pilot.HitMod, 0);
    pilot.SetMorale(130);
    pilot.Update();
    EXPECT_EQ(pilot.HitMod, 5);
}

TEST_F(PilotUpdateTest, TheUnitChangesTheAdaptionButNeverRaisesItToS) {
    struct Case {
        TextView own, change, want;
    };
    // Letters and steps are paired by position. In the last case S stays S, B would pass A but
    // stops there, C climbs two steps to A, and D climbs two to B.
    const Case cases[] = {
        {u"AABA", u"1 1 1 1", u"AAAA"}, {u"AABA", u"-1 0 0 0", u"BABA"}, {u"SBCD", u"2 2 2 2", u"SAAB"}};
    for (const Case& c : cases) {
        Define(u"ケン").Adaption = Text{c.own};
        Pilot& pilot = *Pilots::Add(u"ケン", 1, Side::Ally);
        Unit& unit = Seat(u"ジム", pilot);
        unit.AddCondition(u"パイロット地形適応変更付加", UnitCondition::kPermanent, kDefaultLevel, c.change);
        unit.Update();
        pilot.Update();
        EXPECT_EQ(pilot.Adaption, c.want) << ToUtf8(c.change);
        // Without this the next Add would find a living ケン and return null, which the loop
        // dereferences.
        Pilots::Clear();
    }
}

TEST_F(PilotUpdateTest, WithoutAMapOnlyTheFirstTwoLayersCount) {
    Pilot& pilot = Make(u"ケン", 10);
    // Stale values are planted in the map layer, so that the zeros below prove a reset and not
    // just an untouched field.
    pilot.HitMod2 = 30;
    pilot.MoraleMod = 8;
    Map::MapFileName.clear();
    pilot.UpdateSupportMod();
    EXPECT_EQ(pilot.HitMod2, 0);
    EXPECT_EQ(pilot.MoraleMod, 0);
    EXPECT_EQ(pilot.Hit, pilot.HitBase + pilot.HitMod);
}

// The map name is shared state that decides whether UpdateSupportMod looks at neighbours at all,
// so it is set for the test's lifetime and emptied again afterwards.
class SupportNearbyTest : public PilotTest {
protected:
    SupportNearbyTest() { Map::MapFileName = u"test.map"; }
    ~SupportNearbyTest() override { Map::MapFileName.clear(); }

    // The position is written twice, into the unit and into the grid, and the two must agree. No
    // support is computed here: the caller runs UpdateSupportMod once the neighbours stand.
    static Pilot& Deploy(TextView name, int x, int y, std::initializer_list<Skill> skills) {
        Pilot& pilot = Make(name, 1, 40, skills);
        Unit& unit = Seat(u"ジム", pilot);
        unit.Status = UnitStatus::Deployed;
        unit.X = x;
        unit.Y = y;
        Map::UnitGrid(x, y) = &unit;
        return pilot;
    }
};

TEST_F(SupportNearbyTest, ACommanderOfHigherRankWithinRangeRaisesHitAndDodge) {
    Pilot& soldier = Deploy(u"ケン", 3, 3, {{u"階級", 3}});
    Deploy(u"リョウ", 4, 4, {{u"階級", 5}, {u"指揮", 2}});
    soldier.UpdateSupportMod();
    EXPECT_EQ(soldier.HitMod2, 10);
    EXPECT_EQ(soldier.DodgeMod2, 10);
    EXPECT_EQ(soldier.Hit, soldier.HitBase + soldier.HitMod + 10);

    // This pair stands far enough from the first that the commander of rank 5 does not reach it.
    // Equal rank, 3 against 3, gives no bonus.
    Pilot& peer = Deploy(u"ジョウ", 8, 8, {{u"階級", 3}});
    Deploy(u"ユウ", 8, 9, {{u"階級", 3}, {u"指揮", 2}});
    peer.UpdateSupportMod();
    EXPECT_EQ(peer.HitMod2, 0);
}

TEST_F(SupportNearbyTest, TrustAddsMoraleByItsTotal) {
    DefineGlobal(u"Option(信頼補正)");
    DefineGlobal(u"Option(信頼補正重複)");
    Pilot& pilot = Deploy(u"ケン", 3, 3, {});
    Deploy(u"リョウ", 3, 4, {});
    Deploy(u"ジョウ", 4, 3, {});
    // The key runs from the pilot being updated to the other one. The levels 1 and 2 are summed to
    // 3, and that total yields the 10 points of morale.
    Expression::SetVariableAsLong(u"関係:ケン:リョウ", 1);
    Expression::SetVariableAsLong(u"関係:ケン:ジョウ", 2);
    pilot.UpdateSupportMod();
    EXPECT_EQ(pilot.MoraleMod, 10);
}

}  // namespace
}  // namespace qel::units_tests
