/*
 * Checks the ways a defender can avoid a hit altogether: afterimages, evasion, emergency teleport
 * and the pilot's own skill. Each test queues the die faces it needs, runs the dodge check through
 * one helper, and reads the verdict with the EN, position, narration or dice that go with it.
 * Faces are drawn in the order of the throws, so the afterimage coin always takes the first one
 * here. Special powers and conditions act as a gate before any die is thrown.
 */
#include "battle/defence/defences.h"
#include "defence_fixture.h"
#include "map/map_grid.h"
#include "units/pilot.h"

namespace qel::defence_tests {
namespace {

class DefenceDodge : public DefenceTest {
protected:
    // The damage is passed by value, so repeated attempts on one defender start from the same
    // 2000. What carries over is the unit's EN, its position and any faces still queued.
    bool Dodges(Unit& attacker, Unit& defender, TextView defMode = {}, int w = Missile, int dmg = 2000) {
        Unit* target = &defender;
        return CheckDodgeFeature(attacker, w, target, defender.X, defender.Y, {}, defMode, dmg, false);
    }
};

TEST_F(DefenceDodge, TheAfterimageCoinIsTossedForEveryDefender) {
    Unit& attacker = Attacker();
    Unit& plain = Make({});
    EXPECT_FALSE(Dodges(attacker, plain));
    EXPECT_EQ(DiceThrown(), std::vector<int>{2});

    Unit& evasive = Make({.features = u"超回避Lv3=超回避 0 0"});
    // The 2 loses the coin toss and the 4 misses level 3 by one. The expected list opens with the
    // coin already tossed for the plain unit.
    Roll({2, 4});
    EXPECT_FALSE(Dodges(attacker, evasive));
    EXPECT_EQ(DiceThrown(), (std::vector<int>{2, 2, 10}));
}

TEST_F(DefenceDodge, AfterimagesNeedHighSpiritsAndAFeatureWithoutLevel) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"分身"});
    // One point short of the 130 morale that afterimages ask for, so even the winning coin does
    // not help.
    defender.MainPilot()->SetMorale(129);
    Roll({1});
    EXPECT_FALSE(Dodges(attacker, defender));
    defender.MainPilot()->SetMorale(130);
    Roll({2});
    EXPECT_FALSE(Dodges(attacker, defender));
    Roll({1});
    EXPECT_TRUE(Dodges(attacker, defender));
    EXPECT_EQ(Narration().back(), Concat(defender.Nickname(), u"は分身して攻撃をかわした。"));

    // With a level the feature no longer gives the coin toss a meaning, whatever the morale.
    Unit& levelled = Make({.features = u"分身Lv2"});
    levelled.MainPilot()->SetMorale(150);
    Roll({1});
    EXPECT_FALSE(Dodges(attacker, levelled));
}

TEST_F(DefenceDodge, EvasionIsTheLevelInTenAndCostsItsEnergy) {
    Unit& attacker = Attacker();
    // No face is queued, so the die shows 10 and level 10 still covers it. 100 − 30 leaves 70 EN.
    Unit& sure = Make({.features = u"超回避Lv10=超回避 30 0"});
    EXPECT_TRUE(Dodges(attacker, sure)) << "level 10 beats the highest face";
    EXPECT_EQ(sure.EN(), 70);
    EXPECT_EQ(Narration().back(), Concat(sure.Nickname(), u"は[超回避]を使って攻撃をかわした。"));

    // The cost is one more than the 100 EN aboard. The evasion stays out and nothing is deducted.
    Unit& poor = Make({.features = u"超回避Lv10=超回避 101 0"});
    EXPECT_FALSE(Dodges(attacker, poor));
    EXPECT_EQ(poor.EN(), 100);

    Unit& unlevelled = Make({.features = u"超回避"});
    Roll({2, 2});
    EXPECT_FALSE(Dodges(attacker, unlevelled));
    Roll({2, 1});
    EXPECT_TRUE(Dodges(attacker, unlevelled)) << "no level is a 1-in-10 chance";
}

TEST_F(DefenceDodge, AManualFeatureActsOnlyForADefenderThatDodges) {
    Unit& attacker = Attacker();
    // The last word ties the evasion to the player's choice. The level is certain to succeed, so
    // the defence mode alone decides between the two calls.
    Unit& defender = Make({.features = u"超回避Lv10=超回避 0 0 手動"});
    GiveSpecialPower(defender, u"特殊防御");
    EXPECT_FALSE(Dodges(attacker, defender, u"防御"));
    EXPECT_TRUE(Dodges(attacker, defender, u"回避"));
}

TEST_F(DefenceDodge, SpecialPowersGovernEveryDodge) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"超回避Lv10=超回避 0 0"});
    GiveSpecialPower(attacker, u"必中");
    EXPECT_FALSE(Dodges(attacker, defender));
    EXPECT_TRUE(DiceThrown().empty()) << "nothing is rolled once the gate is shut";
    // The defender's power opens the gate again that the attacker's sure hit had shut.
    GiveSpecialPower(defender, u"特殊防御");
    EXPECT_TRUE(Dodges(attacker, defender));

    // A new attacker, because the first one still carries 必中. Here only 直撃 is at work.
    Unit& sureAttacker = Attacker({.x = 2, .y = 2, .side = Side::Enemy});
    GiveSpecialPower(sureAttacker, u"直撃");
    Unit& other = Make({.features = u"超回避Lv10=超回避 0 0", .x = 2, .y = 4});
    EXPECT_FALSE(Dodges(sureAttacker, other));

    Unit& defenceless = Make({.features = u"超回避Lv10=超回避 0 0", .x = 8, .y = 8});
    GiveSpecialPower(defenceless, u"捨て身");
    // The attacker still has 必中, which would shut the gate on its own. 特殊防御 lifts that, so the
    // refusal must come from 捨て身, and in the next case from the paralysis.
    GiveSpecialPower(defenceless, u"特殊防御");
    EXPECT_FALSE(Dodges(attacker, defenceless));

    Unit& paralysed = Make({.features = u"超回避Lv10=超回避 0 0", .x = 8, .y = 2});
    paralysed.AddCondition(u"麻痺", 1);
    GiveSpecialPower(paralysed, u"特殊防御");
    EXPECT_FALSE(Dodges(attacker, paralysed));
}

TEST_F(DefenceDodge, AnEmergencyTeleportLandsOnASafeSquareOrFallsThrough) {
    Unit& attacker = Attacker();
    Unit& defender = Make({.features = u"緊急テレポートLv10=緊急テレポート 3 10 0"});
    EXPECT_TRUE(Dodges(attacker, defender));
    EXPECT_EQ(defender.EN(), 90);
    EXPECT_FALSE(defender.X == 5 && defender.Y == 5);
    // The grid must move along with the coordinates, or the unit would stand where the map does
    // not find it.
    EXPECT_EQ(Map::UnitGrid(defender.X, defender.Y), &defender);

    // Hemmed in on a map of one square, there is nowhere to go: nothing is spent.
    Map::SetMapSize(1, 1);
    // The only square is the one it stands on. The level would guarantee success, so the lack of a
    // destination is what fails, and the 10 EN stay. The fixture's reset brings back the 10 × 10
    // map.
    Unit& cornered = Make({.features = u"緊急テレポートLv10=緊急テレポート 3 10 0", .x = 1, .y = 1});
    EXPECT_FALSE(Dodges(attacker, cornered));
    EXPECT_EQ(cornered.EN(), 100);
}

TEST_F(DefenceDodge, ThePilotsAfterimagesWeighBothPilots) {
    Unit& attacker = Attacker({.skills = u"分身Lv4, 1", .x = 5, .y = 3, .side = Side::Enemy});
    Unit& defender = Make({.skills = u"分身Lv2, 1"});
    Roll({2, 1});
    EXPECT_FALSE(Dodges(attacker, defender)) << "twice 2 less 4 leaves no chance";
    // The power makes the pilot's dodge certain even with no chance left, yet the coin and the
    // 32-sided die are still thrown.
    GiveSpecialPower(defender, u"特殊防御");
    EXPECT_TRUE(Dodges(attacker, defender));
    EXPECT_EQ(DiceThrown(), (std::vector<int>{2, 32, 2, 32}));

    Unit& plain = Attacker({.x = 2, .y = 2, .side = Side::Enemy});
    Unit& skilled = Make({.skills = u"分身Lv3, 1", .x = 2, .y = 4});
    // An attacker without the skill subtracts nothing: twice 3 is 6, so 6 dodges and 7 does not.
    Roll({2, 6});
    EXPECT_TRUE(Dodges(plain, skilled));
    Roll({2, 7});
    EXPECT_FALSE(Dodges(plain, skilled));
}

}  // namespace
}  // namespace qel::defence_tests
