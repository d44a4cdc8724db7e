// A small battlefield for the attack exchange: units with a spread of weapons on a 10 × 10 map,
// pilots of round statistics, the dice under the test's control and the narration written down.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/text.h"
#include "harness/answers.h"
#include "units/unit.h"

namespace qel::exchange_tests {

/// The weapons of every test unit, in their order.
enum Weapon {
    Rifle = 1,
    Triple,
    Glancing,
    Sacrifice,
    Missile,
    MegaBeam,
    BeamGun,
    Charge,
    FireStaff,
    Sabre,
    Killer,
    Bleeder,
    MapGun,
};

class ExchangeTest : public OffscreenTest {
protected:
    ExchangeTest();
    ~ExchangeTest() override;

    /// A unit of that definition on the ground at (x, y) with a generic pilot aboard: every
    /// statistic 100, morale 100.
    static Unit& Make(TextView unit, Side side, int x, int y, TextView pilot = u"一般兵(ザコ)");
    static void Place(Unit& unit, int x, int y);
    static void DefineOption(TextView name);

    /// Every roll answers `roll`; the sides asked are kept in order.
    void RollAlways(int roll);
    /// The rolls in order, then 100 for any further one.
    void Rolls(std::vector<int> rolls);
    std::vector<int> sidesAsked;

    /// The narration and lines shown so far.
    static std::vector<Text> Said();
    static Text LastSaid();
};

}  // namespace qel::exchange_tests
