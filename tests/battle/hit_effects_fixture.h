// A small world for the effects of hits: an attacker whose weapons carry one effect each, targets
// with the features those effects look at, a 10 × 10 map of plain land with a few special
// squares, and dice that the tests decide.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "base/text.h"
#include "units/unit.h"

namespace qel::hit_effects_tests {

/// The weapons of the attacker, in their order.
enum Weapon {
    Plain = 1,
    Binder,
    Many,
    Stopper,
    Lowering,
    DecayTwo,
    DecayFour,
    SentenceZero,
    Instant,
    Charm,
    Possess,
    Elements,
    Thief,
    QuietThief,
    Learner,
    BlowTwo,
    Blow,
    Draw,
    TeleportThree,
    Copy,
    Morph,
    Neutraliser,
    Dispeller,
    Drainer,
    LongBlow,
    SealAll,
    Slash,
    Charge,
    Net,
    Palm,
};

/// Every roll: its sides, and what the die showed.
struct Roll {
    int sides;
    int value;
};

class HitEffectsTest : public testing::Test {
protected:
    HitEffectsTest();
    ~HitEffectsTest() override;

    /// A unit of that definition on plain land at (x, y), with a pilot aboard whose statistics are
    /// all 100 and whose morale is 100.
    static Unit& Make(TextView unit, int x, int y, Side side = Side::Ally, TextView pilot = u"一般兵(ザコ)");
    static void Place(Unit& unit, int x, int y);
    /// The terrain of one square (numbers of the test's terrain table).
    static void SetTerrain(int x, int y, int terrain);
    /// The effect rate of every weapon, fixed by the scenario's formulas.
    static void SetEffectRate(int rate);
    /// The next values of the dice; once they are used up every die shows `otherwise`.
    void FixDice(std::vector<int> values, int otherwise = 100);
    /// What the dice were asked so far.
    const std::vector<Roll>& Rolls() const { return rolls_; }
    /// Narrations and lines shown so far.
    static std::vector<Text> Said();

    static constexpr int kPlainLand = 0;
    static constexpr int kWall = 1;
    static constexpr int kFrictionOne = 2;
    static constexpr int kFrictionTwo = 3;
    static constexpr int kSpikes = 4;

private:
    std::deque<int> next_;
    int otherwise_ = 100;
    std::vector<Roll> rolls_;
};

}  // namespace qel::hit_effects_tests
