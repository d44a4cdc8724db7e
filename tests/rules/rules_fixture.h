// A small world for the battle rules: units with a spread of weapons and terrain ranks, pilots
// whose statistics the tests set, a 10 × 10 map and the scenario's options and formulas.
#pragma once

#include <gtest/gtest.h>

#include "base/text.h"
#include "units/unit.h"

namespace qel::rules_tests {

/// The weapons of every test unit, in their order.
enum Weapon {
    Rifle = 1,
    Sabre,
    JumpSlash,
    FixedGun,
    SurfaceGun,
    WaterGun,
    Ram,
    DualArts,
    MapGun,
    FixedVigour,
    EnergyGun,
    Feat,
    Feint,
    Assault,
    Riposte,
    Quad,
    Volley,
    Sacrifice,
    Charged,
    Spirited,
    SleepShot,
    SealedShot,
    LevelShot,
    FireShot,
    Piercer
};

class RulesTest : public testing::Test {
protected:
    RulesTest();
    ~RulesTest() override;

    /// An allied unit of that definition on the ground at (5, 5), with a generic pilot aboard: every
    /// statistic 100, morale 100.
    static Unit& Make(TextView unit, TextView pilot = u"一般兵(ザコ)");
    /// The same without a pilot.
    static Unit& Unmanned(TextView unit);
    /// Stands the unit on the map at (x, y).
    static void Place(Unit& unit, int x, int y);
    static void DefineOption(TextView name);
    static void ClearOptions();
    /// The scenario's battle formulas, as battle.txt would hold them.
    static void LoadFormulas(TextView content);
};

}  // namespace qel::rules_tests
