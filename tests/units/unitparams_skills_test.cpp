// The necessary-skill language and the parameters in force.
#include "unitparams_fixture.h"
#include "units/pilot.h"

namespace qel::units_tests {
namespace {

using NecessarySkills = UnitParamsTest;
using UnitValues = UnitParamsTest;

TEST_F(NecessarySkills, TermsAndAlternatives) {
    Unit& unit = Manned(u"試作機");
    // Read from the pilot and not written out, so the two level cases stay exactly at and one
    // above the limit if the definition changes.
    const int infight = unit.MainPilot()->InfightBase;
    struct Case {
        Text list;
        bool holds;
    };
    // Terms parted by spaces must all hold, and an empty list demands nothing. ランクLv1 fails
    // because the unit is made at rank 0, and a level far below zero does not make up for a skill
    // the pilot lacks.
    const Case cases[] = {
        {u"", true},
        {Concat(u"格闘Lv", infight), true},
        {Concat(u"格闘Lv", infight + 1), false},
        {u"!暴走状態", true},
        {u"暴走状態", false},
        {u"試作機 ケイ", true},
        {u"存在しない or 試作機 ケイ", true},
        {u"存在しない or 試作機 存在しない", false},
        {u"ケイ or 存在しない", true},
        {u"存在しない OR 存在しない", false},
        {u"ランクLv1", false},
        {u"アイテム", true},
        {u"自動反撃", false},
        {u"当て身技Lv-20000", false},
    };
    for (const Case& c : cases) EXPECT_EQ(unit.IsNecessarySkillSatisfied(c.list), c.holds) << ToUtf8(c.list);

    // The same term held in the table above: setting the condition is enough to turn the answer
    // round.
    unit.AddCondition(u"暴走", -1);
    EXPECT_FALSE(unit.IsNecessarySkillSatisfied(u"!暴走状態"));
}

// Lv5 of HP means five tenths of the maximum: 1500 of 3000 passes, and 1499 is not rounded up.
// Morale counts from 100 in steps of 10, so Lv2 needs 120.
TEST_F(NecessarySkills, HPAndMoraleAreCountedInTenths) {
    Unit& unit = Manned(u"試作機");
    unit.SetHP(1500);
    EXPECT_TRUE(unit.IsNecessarySkillSatisfied(u"ＨＰLv5"));
    unit.SetHP(1499);
    EXPECT_FALSE(unit.IsNecessarySkillSatisfied(u"ＨＰLv5"));
    unit.MainPilot()->SetMorale(119);
    EXPECT_FALSE(unit.IsNecessarySkillSatisfied(u"気力Lv2"));
    unit.MainPilot()->SetMorale(120);
    EXPECT_TRUE(unit.IsNecessarySkillSatisfied(u"気力Lv2"));
}

TEST_F(NecessarySkills, AnUnmannedUnitKnowsNoSkillName) {
    Unit& unit = Make(u"試作機");
    // The unit's own name satisfies a term when a pilot is aboard, as the first table shows, but
    // not here.
    EXPECT_FALSE(unit.IsNecessarySkillSatisfied(u"試作機"));
    EXPECT_TRUE(unit.IsNecessarySkillSatisfied(u"アイテム"));
}

TEST_F(NecessarySkills, AnOrChainRunningPastTheEndEndsTheProgram) {
    Unit& unit = Manned(u"試作機");
    // The list is rejected although its first term, ケイ, holds on its own. The message quotes the
    // unit and the complete list.
    EXPECT_THROW(unit.IsNecessarySkillSatisfied(u"ケイ or 試作機 or"), ProgramExit);
    EXPECT_EQ(view.errors.back(), u"試作機に対する必要技能「ケイ or 試作機 or」が不正です");
}

TEST_F(UnitValues, SettersHoldHPAndENWithinTheirMaxima) {
    Unit& unit = Make(u"試作機");
    unit.SetHP(999999);
    EXPECT_EQ(unit.HP(), 3000);
    unit.SetEN(-5);
    EXPECT_EQ(unit.EN(), 0);
    // Even with stored maxima of 0 the computed ones have a floor: 5 for EN and 1 for HP.
    unit.StoredMaxEN = 0;
    unit.StoredMaxHP = 0;
    EXPECT_EQ(unit.MaxEN(), 5);
    EXPECT_EQ(unit.MaxHP(), 1);
}

TEST_F(UnitValues, ConditionsChangeArmourAndMovement) {
    Unit& unit = Make(u"試作機");
    unit.AddCondition(u"石化", -1);
    // 石化 doubles the base armour of 1000. It is removed again before the next step so that the
    // effects do not mix.
    EXPECT_EQ(unit.Armor(ReferenceMode::Base), 2000);
    unit.DeleteCondition0(u"石化");
    unit.AddCondition(u"装甲劣化", -1);
    unit.AddCondition(u"凍結", -1);
    // 装甲劣化 and 凍結 together leave a quarter of 1000.
    EXPECT_EQ(unit.Armor(), 250);
    EXPECT_EQ(unit.Mobility(ReferenceMode::Modifier), 0);

    EXPECT_EQ(unit.Speed(), 3);
    unit.AddCondition(u"移動力ＤＯＷＮ", 1);
    EXPECT_EQ(unit.Speed(), 1);
    unit.DeleteCondition0(u"移動力ＤＯＷＮ");
    unit.Status = UnitStatus::Deployed;
    unit.Area = Area::Air;
    // At 4 EN the unit cannot move in the air, yet the same EN leaves it its full 3 on the ground.
    unit.SetEN(4);
    EXPECT_EQ(unit.Speed(), 0);
    unit.Area = Area::Ground;
    EXPECT_EQ(unit.Speed(), 3);
}

TEST_F(UnitValues, TerrainAdaptionOfUnitAndPilot) {
    Unit& unit = Manned(u"試作機");
    unit.strAdaption = u"ABCD";
    unit.MainPilot()->Adaption = u"BB-S";
    // The letters count A 4, B 3, C 2, D 1 and "-" 0, and the lower of unit and pilot decides: A
    // with B gives 3, D with S gives 1.
    EXPECT_EQ(unit.Adaption(1), 3);
    EXPECT_EQ(unit.Adaption(2), 3);
    EXPECT_EQ(unit.Adaption(3), 0);
    EXPECT_EQ(unit.Adaption(4), 1);
    // Under this option A with B rises from 3 to 4, but a "-" on one side still yields 0. A unit
    // without a pilot goes by its own letter.
    DefineGlobal(u"Option(地形適応総和計算)");
    EXPECT_EQ(unit.Adaption(1), 4);
    EXPECT_EQ(unit.Adaption(3), 0);
    EXPECT_EQ(Make(u"試作機").Adaption(1), 4);
}

}  // namespace
}  // namespace qel::units_tests
