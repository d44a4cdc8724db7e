// Terrain multipliers of weapons and of the unit's own ranks.
#include "rules/terrain_adaption.h"

#include "rules_fixture.h"

namespace qel::rules_tests {
namespace {

using Adaption = RulesTest;

TEST_F(Adaption, WeaponMultiplierFollowsHowTheWeaponReachesItsTarget) {
    struct Case {
        TextView unit;
        Area standing;
        int w;
        TextView target;
        double multiplier;
    };
    const Case cases[] = {
        // Fired from ground of rank "B": the lower rank counts.
        {u"砲台機", Area::Ground, Rifle, u"空中", 1.0},
        {u"標準機", Area::Ground, Rifle, u"空中", 1.2},
        {u"標準機", Area::Underground, Rifle, u"地上", 0},
        {u"陸戦機", Area::Air, Rifle, u"地上", 0},
        // The surface is the water letter's only when that letter is "A"; else the ground's ("C").
        {u"標準機", Area::Ground, SurfaceGun, u"水上", 0.8},
        {u"標準機", Area::Ground, WaterGun, u"水上", 1.2},
        {u"標準機", Area::Ground, SurfaceGun, u"水中", 1.2},
        // A blow takes the unit to the target: no air rank, no blow, unless it leaps.
        {u"陸戦機", Area::Ground, Sabre, u"空中", 0},
        {u"陸戦機", Area::Ground, JumpSlash, u"空中", 0.8},
        {u"跳躍機", Area::Ground, Sabre, u"地上", 1.0},
        {u"跳躍機", Area::Ground, Rifle, u"地上", 0},
        {u"標準機", Area::Ground, Rifle, u"地中", 0},
        {u"標準機", Area::Ground, Sabre, u"地中", 0},
        // No area, such as that of a unit off the map, counts as rank "A".
        {u"陸戦機", Area::Air, Rifle, u"", 1.2},
    };
    for (const Case& c : cases) {
        Unit& unit = Make(c.unit);
        unit.Area = c.standing;
        EXPECT_DOUBLE_EQ(WeaponAdaption(unit, c.w, c.target), c.multiplier)
            << ToUtf8(c.unit) << " " << c.w << " " << ToUtf8(c.target);
    }
}

TEST_F(Adaption, OptionsChooseTheColumn) {
    struct Case {
        bool shifted, eased;
        double rankB, rankS;
    };
    for (const Case& c : {Case{false, false, 1.0, 1.4}, Case{true, false, 0.8, 1.2}, Case{false, true, 1.0, 1.2},
                          Case{true, true, 0.9, 1.1}}) {
        ClearOptions();
        if (c.shifted) DefineOption(u"地形適応修正繰り下げ");
        if (c.eased) DefineOption(u"地形適応修正緩和");
        EXPECT_DOUBLE_EQ(WeaponAdaption(Make(u"砲台機"), Rifle, u"空中"), c.rankB) << c.shifted << c.eased;
        EXPECT_DOUBLE_EQ(AdaptionMultiplier(5), c.rankS);
        EXPECT_EQ(AdaptionMultiplier(0), 0);
        EXPECT_EQ(AdaptionMultiplier(6), 0);
    }
}

TEST_F(Adaption, HitRateOptionLeavesPowerTheWeaponsOwnRank) {
    DefineOption(u"地形適応命中率修正");
    EXPECT_DOUBLE_EQ(WeaponAdaption(Make(u"砲台機"), Rifle, u"空中"), 1.2);
    Unit& grounded = Make(u"陸戦機");
    grounded.Area = Area::Air;
    EXPECT_EQ(WeaponAdaption(grounded, Rifle, u"地上"), 0);
}

TEST_F(Adaption, ABonusLiftsAUnitsRankToAAtMost) {
    struct Case {
        TextView unit, pilot;
        int idx, bonus;
        double multiplier;
    };
    const Case cases[] = {
        {u"標準機", u"一般兵(ザコ)", 1, 1, 1.2}, {u"砲台機", u"一般兵(ザコ)", 2, 0, 1.0},
        {u"砲台機", u"一般兵(ザコ)", 2, 1, 1.2}, {u"砲台機", u"一般兵(ザコ)", 2, 3, 1.2},
        {u"万能機", u"エース(ザコ)", 1, 1, 1.4}, {u"万能機", u"エース(ザコ)", 1, 0, 1.4},
        {u"陸戦機", u"一般兵(ザコ)", 1, 1, 0.6}, {u"標準機", u"一般兵(ザコ)", 1, -4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(AdaptionMod(Make(c.unit, c.pilot), c.idx, c.bonus), c.multiplier)
            << ToUtf8(c.unit) << c.idx << c.bonus;
    }
}

}  // namespace
}  // namespace qel::rules_tests
