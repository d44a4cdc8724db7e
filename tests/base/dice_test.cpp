/*
 * Pins the dice to a repeatable series: RandomizeSeries builds it from RndSeed and puts RndIndex
 * back to 0, and a normal roll then takes one entry and moves RndIndex on. The seed, the index and
 * the two ways of replacing the series are shared by the whole program. A test therefore seeds and
 * rebuilds before it looks at rolls or RndIndex, and one that installs live or loaded dice takes
 * them out again before it ends.
 */
#include "base/dice.h"

#include <vector>

#include "harness/printers.h"

namespace qel {
namespace {

std::vector<int> Roll(int count, int sides) {
    std::vector<int> rolls;
    for (int i = 0; i < count; ++i) rolls.push_back(Dice(sides));
    return rolls;
}

TEST(Dice, OneSideOrFewerRollsNothing) {
    RndSeed = 7;
    RandomizeSeries();
    EXPECT_EQ(Dice(1), 1);
    EXPECT_EQ(Dice(0), 0);
    EXPECT_EQ(Dice(-5), -5);
    // Three calls with one side or fewer gave back their argument and used up no entry, so the
    // index has not moved.
    EXPECT_EQ(RndIndex, 0);
    Dice(6);
    EXPECT_EQ(RndIndex, 1);
}

TEST(Dice, TheSameSeedRollsTheSameAndEachRollIsInRange) {
    RndSeed = 123456;
    RandomizeSeries();
    const std::vector<int> first = Roll(500, 6);
    for (const int roll : first) ASSERT_TRUE(roll >= 1 && roll <= 6) << roll;
    // Both end faces must turn up, since a range check alone would pass a die that never reaches 1
    // or 6.
    EXPECT_NE(std::count(first.begin(), first.end(), 1), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), 6), 0);

    RndSeed = 123457;
    RandomizeSeries();
    EXPECT_NE(Roll(500, 6), first);

    RndSeed = 123456;
    RandomizeSeries();
    EXPECT_EQ(Roll(500, 6), first);
}

TEST(Dice, TheSeriesIsFixedOnEveryMachine) {
    // A save taken on one machine must roll the same dice on another.
    RndSeed = 1;
    RandomizeSeries();
    EXPECT_EQ(Roll(10, 100), (std::vector<int>{57, 75, 98, 45, 45, 77, 88, 53, 29, 80}));
}

TEST(Dice, TheSeriesWrapsAfter4096Rolls) {
    RndSeed = 99;
    RandomizeSeries();
    const std::vector<int> first = Roll(20, 1000);
    // 20 + 4076 rolls use up the series. The index rests at 4096 until the next roll wraps it, so
    // 20 more rolls leave it at 20, not 4116.
    Roll(4096 - 20, 1000);
    EXPECT_EQ(RndIndex, 4096);
    EXPECT_EQ(Roll(20, 1000), first);
    EXPECT_EQ(RndIndex, 20);
}

TEST(Dice, AnIndexFromOutsideTheSeriesStartsItAgain) {
    RndSeed = 5;
    RandomizeSeries();
    const int first = Dice(1000000);
    // One index below the series and two past its end; at INT32_MAX, adding one before the range
    // check would overflow.
    for (const int index : {-7, 5000, INT32_MAX}) {
        RndIndex = index;
        EXPECT_EQ(Dice(1000000), first);
        EXPECT_EQ(RndIndex, 1);
    }
}

TEST(Dice, LiveDiceLeaveTheSeriesAlone) {
    RndSeed = 5;
    RandomizeSeries();
    // Static, so that the lambda can read it without a capture.
    static bool live = true;
    UseLiveDiceWhen([] { return live; });
    for (const int roll : Roll(100, 3)) ASSERT_TRUE(roll >= 1 && roll <= 3);
    EXPECT_EQ(RndIndex, 0);
    live = false;
    Dice(3);
    EXPECT_EQ(RndIndex, 1);
    UseLiveDiceWhen(nullptr);
}

TEST(Dice, ATestCanDecideEachRoll) {
    std::vector<int> asked;
    LoadDice([&](int sides) {
        asked.push_back(sides);
        return sides;
    });
    EXPECT_EQ(Dice(6), 6);
    EXPECT_EQ(Dice(1), 1);
    // The one-sided roll was answered without asking the loaded function.
    EXPECT_EQ(asked, (std::vector<int>{6}));
    // The loaded lambda refers to the local vector, so it has to go before the test returns.
    LoadDice({});
    RndSeed = 5;
    RandomizeSeries();
    EXPECT_LE(Dice(6), 6);
    EXPECT_EQ(RndIndex, 1);
}

TEST(Dice, TheLiveGeneratorGivesNumbersBelowOne) {
    SeedLiveGenerator(42);
    std::vector<float> numbers;
    for (int i = 0; i < 1000; ++i) numbers.push_back(Rnd());
    for (const float x : numbers) ASSERT_TRUE(x >= 0 && x < 1) << x;
    SeedLiveGenerator(42);
    EXPECT_EQ(Rnd(), numbers[0]);
}

}  // namespace
}  // namespace qel
