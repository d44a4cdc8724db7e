// What a map attack pays: experience and money for enemies, nothing for allies, one money line.
#include <algorithm>

#include "battle/map_attack.h"
#include "battle/map_attacks/rewards.h"
#include "map_attack_fixture.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::map_attack_tests {
namespace {

// The gunner is an ally with the default pilot, whose skills add nothing to the money, so the
// amounts here are the plain ones.
class MapRewards : public MapAttackTest {
protected:
    MapRewards() : gunner(Make(u"広域機", 5, 5, Side::Ally)) {}
    static bool WasSaid(TextView text) {
        // Kept in a local because each call of Said returns a new vector, and both iterators must
        // come from the same one. The comparison is with the whole line.
        const std::vector<Text> said = Said();
        return std::find(said.begin(), said.end(), text) != said.end();
    }

    Unit& gunner;
};

TEST_F(MapRewards, DestroyedEnemiesPayHalfTheirValueInOneLine) {
    Unit& cheap = Make(u"的機", 6, 5);
    Unit& dear = Make(u"高価機", 4, 5);
    cheap.SetHP(1);
    dear.SetHP(1);
    MapAttack(gunner, AllAround, 5, 5);
    EXPECT_EQ(cheap.Status, UnitStatus::Destroyed);
    EXPECT_EQ(dear.Status, UnitStatus::Destroyed);
    // 500 for the value of 1000 and 1500 for 3001, whose odd half is dropped.
    EXPECT_EQ(Qel::Money, 2000);
    EXPECT_TRUE(WasSaid(u"2000の資金を得た。"));
    EXPECT_GT(gunner.MainPilot()->Exp(), 0);
}

TEST_F(MapRewards, EnemiesHitButStandingGiveOneExperienceLineAndNoMoney) {
    Make(u"的機", 6, 5);
    Make(u"的機", 4, 5);
    const int before = gunner.MainPilot()->Exp();
    MapAttack(gunner, AllAround, 5, 5);
    // Taken from the pilot, so no formula is repeated here. The line must name the sum for both
    // targets, which separate reports would not do.
    const int gained = gunner.MainPilot()->Exp() - before;
    ASSERT_GT(gained, 0);
    EXPECT_EQ(Qel::Money, 0);
    EXPECT_TRUE(WasSaid(Concat(u"砲手は", gained, u"の経験値を得た。")));
}

TEST_F(MapRewards, AlliesHitGiveNeitherExperienceNorMoney) {
    Unit& ally = Make(u"的機", 6, 5, Side::Ally);
    ally.SetHP(1);
    // Without the fifth argument this is an ordinary attack, so it is the side of the target that
    // keeps the reward away.
    MapAttack(gunner, AllAround, 5, 5);
    EXPECT_EQ(ally.Status, UnitStatus::Destroyed);
    EXPECT_EQ(Qel::Money, 0);
    EXPECT_EQ(gunner.MainPilot()->Exp(), 0);
    for (const Text& said : Said()) EXPECT_EQ(said.find(u"経験値"), Text::npos) << ToUtf8(said);
}

TEST_F(MapRewards, AScriptedAttackPaysNothing) {
    Unit& enemy = Make(u"的機", 6, 5);
    enemy.SetHP(1);
    // The same kill without the last argument would pay 500.
    MapAttack(gunner, AllAround, 5, 5, true);
    EXPECT_EQ(enemy.Status, UnitStatus::Destroyed);
    EXPECT_EQ(Qel::Money, 0);
}

TEST_F(MapRewards, TheCrewsMoneySkillRaisesTheAmountByHalfWithoutALevel) {
    // Flies the same unit type as the gunner, so only the pilot's skill can explain the
    // difference: 500 and half of it again make 750.
    Unit& merchant = Make(u"広域機", 2, 2, Side::Ally, u"商人(ザコ)");
    Unit& enemy = Make(u"的機", 8, 8);
    EXPECT_EQ(MoneyForDestroying(gunner, enemy), 500);
    EXPECT_EQ(MoneyForDestroying(merchant, enemy), 750);
}

}  // namespace
}  // namespace qel::map_attack_tests
