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
    Blower,
    Painful,
    Draining,
    Stealing,
    Purifying,
    Breaker,
    /// Only the 合体機 has it.
    Combined,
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

    /// The rolls of a hundred sides in order (the critical, then each hit); any other roll, and
    /// any further one, answers its highest number, which sets off no chance. The sides asked are
    /// kept in order.
    void Rolls(std::vector<int> hundreds, std::vector<int> others = {});
    std::vector<int> sidesAsked;
    /// How many rolls of that many sides were asked.
    int CountAsked(int sides) const;

    /// The narration and lines shown so far.
    static std::vector<Text> Said();
    static Text LastSaid();
};

}  // namespace qel::exchange_tests
