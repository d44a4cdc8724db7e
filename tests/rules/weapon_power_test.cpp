// The power of a weapon: its own attributes, the pilot, the terrain, and the author's formulas.
#include "rules/weapon_power.h"

#include "rules_fixture.h"
#include "units/pilot.h"

namespace qel::rules_tests {
namespace {

using Power = RulesTest;

// An empty area gives the weapon's own 2000 even with Shooting and morale both at 150.
// kInitialPower brings in the pilot but no terrain factor, and a named ground puts × 1.2 on top.
TEST_F(Power, PilotAndTerrainJoinOnlyWhenAnAreaIsNamed) {
    struct Case {
        int w;
        TextView area;
        // moraleMod counts together with morale: 100 and 10 give 2000 × 110 ÷ 100 = 2200.
        int infight, shooting, morale, moraleMod;
        int power;
    };
    const Case cases[] = {
        {Rifle, u"", 100, 150, 150, 0, 2000},
        {Rifle, kInitialPower, 100, 100, 100, 0, 2000},
        {Rifle, u"地上", 100, 100, 100, 0, 2400},
        // 2000 × 120 ÷ 100 = 2400, × 130 ÷ 100 = 3120, × 1.2 = 3744.
        {Rifle, u"地上", 100, 120, 130, 0, 3744},
        {Rifle, kInitialPower, 100, 100, 100, 10, 2200},
        // A blow counts the pilot's close combat.
        {Sabre, kInitialPower, 90, 100, 100, 0, 1800},
        // Both statistics: 2000 × 201 ÷ 200, not 2000 × 100 ÷ 100.
        {DualArts, kInitialPower, 101, 100, 100, 0, 2010},
    };
    for (const Case& c : cases) {
        Unit& unit = Make(u"標準機");
        Pilot& pilot = *unit.MainPilot();
        pilot.Infight = c.infight;
        pilot.Shooting = c.shooting;
        pilot.SetMoraleRaw(c.morale);
        pilot.MoraleMod = c.moraleMod;
        EXPECT_EQ(WeaponPower(unit, c.w, c.area), c.power) << c.w << " " << ToUtf8(c.area);
    }
}

// The option turns the morale percentage into half the morale plus 50, so 130 counts as 115, while
// 100 would still count as 100.
TEST_F(Power, LowMoraleEffectHalvesWhatMoraleAdds) {
    DefineOption(u"気力効果小");
    Unit& unit = Make(u"標準機");
    unit.MainPilot()->Shooting = 120;
    unit.MainPilot()->SetMoraleRaw(130);
    // 2400 × (65 + 50) ÷ 100 = 2760, × 1.2.
    EXPECT_EQ(WeaponPower(unit, Rifle, u"地上"), 3312);
}

TEST_F(Power, ResolveStrikesHarderFromAQuarterOfHPDown) {
    Unit& unit = Make(u"標準機", u"カク(ザコ)");
    // 751 is one point above the bound and 750 lies on it, so the bound itself already strikes
    // harder: 2000 × 1.2 = 2400.
    unit.SetHP(751);
    EXPECT_EQ(WeaponPower(unit, Rifle, kInitialPower), 2000);
    unit.SetHP(750);
    EXPECT_EQ(WeaponPower(unit, Rifle, kInitialPower), 2400);
    // HP is still 750, but an empty area leaves out the pilot's part, and this bonus with it.
    EXPECT_EQ(WeaponPower(unit, Rifle, u""), 2000);
    // The option cuts the bonus from 20 to 10 percent: 2000 × 1.1 = 2200.
    DefineOption(u"ダメージ倍率低下");
    EXPECT_EQ(WeaponPower(unit, Rifle, kInitialPower), 2200);
}

TEST_F(Power, VigourAndSpentEnergyAddToTheStoredPower) {
    Unit& unit = Make(u"標準機");
    unit.SetHP(1500);
    EXPECT_EQ(WeaponPower(unit, Ram, u""), 1050);
    // Fixed power keeps the vigour, and the rank "A" factor leaves it as it is.
    EXPECT_EQ(WeaponPower(unit, FixedVigour, u""), 1050);
    EXPECT_EQ(WeaponPower(unit, FixedVigour, u"地上"), 1050);
    // (100 − 10) × 2 on top; nothing when the shot cannot be paid.
    EXPECT_EQ(WeaponPower(unit, EnergyGun, u""), 1180);
    // 5 EN is less than the cost of 10. The extra is dropped whole and never turns negative, as (5
    // − 10) × 2 would by making 990.
    unit.SetEN(5);
    EXPECT_EQ(WeaponPower(unit, EnergyGun, u""), 1000);
}

// On the ground 標準機 gets × 1.0 here, where its Rifle gets × 1.2. The lower column is used with or
// without the shifting option, so the shifted rows equal the plain ones.
TEST_F(Power, FixedPowerIgnoresThePilotAndReadsTheShiftedColumn) {
    struct Case {
        TextView unit;
        bool shifted, eased;
        int power;
    };
    // 砲台機 fires from ground of rank "B".
    const Case cases[] = {
        {u"標準機", false, false, 2000}, {u"標準機", true, false, 2000}, {u"標準機", false, true, 2000},
        {u"砲台機", false, false, 1600}, {u"砲台機", true, false, 1600}, {u"砲台機", false, true, 1800},
        {u"砲台機", true, true, 1800},
    };
    for (const Case& c : cases) {
        // An option set by one row must not reach the next: easing left over from the third row
        // would turn the fourth row's 1600 into 1800.
        ClearOptions();
        if (c.shifted) DefineOption(u"地形適応修正繰り下げ");
        if (c.eased) DefineOption(u"地形適応修正緩和");
        Unit& unit = Make(c.unit);
        // If the pilot counted, 150 would raise 2000 to 3000 before any terrain.
        unit.MainPilot()->Shooting = 150;
        EXPECT_EQ(WeaponPower(unit, FixedGun, u"地上"), c.power) << ToUtf8(c.unit) << c.shifted << c.eased;
    }
    Unit& unit = Make(u"標準機");
    // Fixed power is no lower bound; the terrain can still bring it to 0.
    EXPECT_EQ(WeaponPower(unit, FixedGun, u"地中"), 0);
}

TEST_F(Power, ATroopFightsWithTheStrengthItHasLeft) {
    Unit& troop = Make(u"部隊機");
    troop.SetHP(1500);
    // The strength left belongs to the weapon's own power, so it counts with an empty area too.
    // Fixed power, in the next check, stays whole at the same HP.
    EXPECT_EQ(WeaponPower(troop, Rifle, u""), 1500);
    EXPECT_EQ(WeaponPower(troop, FixedGun, u""), 2000);
    // 2000 × 66.67 = 133333, ÷ 100.
    troop.SetHP(1000);
    EXPECT_EQ(WeaponPower(troop, Rifle, u""), 1333);
    // The terrain product is rounded and not cut off: 1333 × 1.2 = 1599.6 gives 1600.
    EXPECT_EQ(WeaponPower(troop, Rifle, u"地上"), 1600);
}

TEST_F(Power, AMapAttackFiresItsPowerFixedAtTheStart) {
    Unit& unit = Make(u"標準機");
    // With a named area the map weapon starts from this stored figure, 5000 × 1.2 = 6000. An empty
    // area still answers the weapon's own 1000, and the Rifle never reads the figure.
    unit.lngMapAttackPower = 5000;
    EXPECT_EQ(WeaponPower(unit, MapGun, u"地上"), 6000);
    EXPECT_EQ(WeaponPower(unit, MapGun, u"空中"), 6000);
    EXPECT_EQ(WeaponPower(unit, MapGun, u""), 1000);
    EXPECT_EQ(WeaponPower(unit, Rifle, u"地上"), 2400);
}

TEST_F(Power, AuthorsFormulasReplaceThePilotAndTerrainSteps) {
    // 攻撃値 changes its meaning between the two formulas: in the first it is the pilot's statistic,
    // in the second the result of the first.
    LoadFormulas(u"攻撃補正\n武器威力 + 攻撃値\n\n攻撃地形補正\n攻撃値 * 地形適応 + 0.5\n");
    Unit& unit = Make(u"砲台機");
    Pilot& pilot = *unit.MainPilot();
    // The two statistics differ so that each result shows which one the weapon read.
    pilot.Infight = 91;
    pilot.Shooting = 120;
    // Morale is the formula's business.
    pilot.SetMoraleRaw(150);
    EXPECT_EQ(WeaponPower(unit, Rifle, kInitialPower), 2120);
    EXPECT_EQ(WeaponPower(unit, Sabre, kInitialPower), 2091);
    // The mean of 91 and 120 is 105.5 and enters the formula as 105. Adding the fraction first and
    // rounding 2105.5 to even would give 2106.
    EXPECT_EQ(WeaponPower(unit, DualArts, kInitialPower), 2105);
    // Rank "B" against the air: 2120 × 1.0 + 0.5 rounds to the even 2120.
    EXPECT_EQ(WeaponPower(unit, Rifle, u"空中"), 2120);
    // An empty area passes by both formulas.
    EXPECT_EQ(WeaponPower(unit, Rifle, u""), 2000);
}

}  // namespace
}  // namespace qel::rules_tests
