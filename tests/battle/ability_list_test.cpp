// The figures of a unit's abilities as the rules read them: the EN of one use after the pilot's
// mastery and the unit's savings, the uses at a boss rank, the least range and attribute levels.
#include "ability_fixture.h"
#include "harness/answers.h"
#include "units/unit.h"

namespace qel::ability_tests {
namespace {

/// The abilities of 術機, 省エネ機 and 超省エネ機, in their order.
enum CasterAbility {
    FireBall = 1,
    Spark,
    Flame,
    SecretArt,
    Blaze,
    Mending,
    Spare,
    KeepAway,
    HalfStep,
    FarOff,
    Riddle,
    Broken,
};

using AbilityFigures = AbilityTest;

TEST_F(AbilityFigures, OneUseCostsTheEnergyLeftByMasteryAndSavings) {
    struct Case {
        TextView unit;
        TextView pilot;  // empty: no crew
        int ability;
        int cost;
    };
    const Case cases[] = {
        {u"術機", u"術士(ザコ)", FireBall, 14},   // 20 × 0.7
        {u"術機", u"術士(ザコ)", Spark, 4},       // never below 5, but never above what it was
        {u"術機", u"術士(ザコ)", Flame, 5},       // 6 × 0.7 = 4.2, raised to 5
        {u"術機", u"術士(ザコ)", SecretArt, 13},  // spell 20 × 0.7 = 14, then technique 14 × 0.9 = 12.6
        {u"術機", u"大魔導(ザコ)", FireBall, 6},    {u"術機", u"大魔導(ザコ)", Blaze, 8},  // 7.5 to the even 8
        {u"術機", u"見習(ザコ)", Blaze, 22},                                               // 22.5 to the even 22
        {u"術機", u"半端(ザコ)", FireBall, 20},      // a level between the rows changes nothing
        {u"術機", u"術士(ザコ)", Mending, 20},       // no spell, no mastery
        {u"省エネ機", u"術士(ザコ)", FireBall, 10},  // 14 × 0.7 = 9.8
        {u"省エネ機", u"", FireBall, 14},            // without crew only the savings
        {u"超省エネ機", u"術士(ザコ)", Mending, 2},  // twelve levels of savings leave a tenth
    };
    for (const Case& c : cases) {
        Unit& unit = c.pilot.empty() ? Unmanned(c.unit, 3, 3) : Crewed(c.unit, c.pilot, 3, 3);
        EXPECT_EQ(unit.AbilityENConsumption(c.ability), c.cost)
            << ToUtf8(c.unit) << " " << ToUtf8(c.pilot) << " " << c.ability;
    }
}

TEST_F(AbilityFigures, ABossHasMoreUsesAndKeepsItsShareLeft) {
    Unit& unit = Unmanned(u"術機", 3, 3);
    struct Case {
        int bossRank;
        int ability;
        int uses;
    };
    const Case cases[] = {
        {0, Mending, 5}, {1, Mending, 6}, {2, Mending, 7}, {1, Spare, 4}, {5, Spare, 6},
    };
    for (const Case& c : cases) {
        unit.SetBossRank(c.bossRank);
        EXPECT_EQ(unit.MaxStock(c.ability), c.uses) << c.bossRank << " " << c.ability;
    }
    // Half of eight uses is still half at a maximum of five: 2.5 goes to the even 2.
    unit.SetBossRank(3);
    unit.SetStock(Mending, 4);
    unit.SetBossRank(0);
    EXPECT_EQ(unit.Stock(Mending), 2);
    unit.SetStock(Mending, -1);
    EXPECT_EQ(unit.Stock(Mending), 0);
}

TEST_F(AbilityFigures, TheLeastRangeGrowsByItsLevelUpToTheGreatest) {
    Unit& unit = Unmanned(u"術機", 3, 3);
    EXPECT_EQ(unit.AbilityMinRange(FireBall), 0);
    EXPECT_EQ(unit.AbilityMinRange(KeepAway), 2);
    EXPECT_EQ(unit.AbilityMinRange(HalfStep), 2);
    EXPECT_EQ(unit.AbilityMinRange(FarOff), 3);
}

TEST_F(AbilityFigures, LevelsAreReadEvenAfterAModifierAndAMalformedOneIsReported) {
    Unit& unit = Unmanned(u"術機", 3, 3);
    EXPECT_EQ(unit.AbilityLevel(Riddle, u"難"), 3);
    EXPECT_FALSE(unit.IsAbilityClassifiedAs(Riddle, u"術"));
    EXPECT_EQ(unit.AbilityLevel(Riddle, u"術"), 2);
    EXPECT_FALSE(unit.IsSpellAbility(Riddle));
    EXPECT_EQ(unit.AbilityLevel(Riddle, u"小"), 0);
    Text shown;
    ScriptedAnswers answers{scripted::CloseErrorWindow(&shown)};
    EXPECT_EQ(unit.AbilityLevel(Broken, u"難"), 0);
    EXPECT_EQ(shown, u"術機のアビリティ「壊れ」の属性「難」のレベル指定が不正です");
}

}  // namespace
}  // namespace qel::ability_tests
