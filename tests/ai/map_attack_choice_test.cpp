// When a computer unit fires a map weapon, and at what.
#include "ai/com.h"
#include "computer_steps_fixture.h"
#include "map/map_grid.h"
#include "units/selection.h"

namespace qel::computer_steps_tests {
namespace {

using MapAttackChoice = ComputerStepsTest;

// Works as a hit detector because the tests start their targets at full HP, so one lost point is
// enough to count.
bool Hurt(const Unit& unit) { return unit.HP() < unit.MaxHP(); }

struct Crowd {
    const char* name;
    TextView gunner;
    // At most 3: the test takes the foes' squares from a table with three entries.
    int foes;
    bool friendInArea;
    // Serves as both the expected return value and the expected state of every foe: all hurt, or
    // none.
    bool fires;
};

class MapAttackCrowds : public ComputerStepsTest, public testing::WithParamInterface<Crowd> {};

TEST_P(MapAttackCrowds, FiresOnlyAtEnoughFoesAndSparesFriends) {
    const Crowd& crowd = GetParam();
    Unit& gunner = Act(Make(crowd.gunner, 5, 5));
    std::vector<Unit*> foes;
    // Seen from the gunner at (5, 5), the first two squares touch it and the third is two squares
    // south. The third is filled only in the row with three foes, where a friend in the area
    // forbids the shot.
    constexpr int kSquares[][2] = {{6, 5}, {4, 5}, {5, 7}};
    // The gunner fights on Side::Enemy, so units of Side::Ally are its foes and the Side::Enemy
    // unit placed below is its friend.
    for (int i = 0; i < crowd.foes; ++i) foes.push_back(&Make(u"的機", kSquares[i][0], kSquares[i][1], Side::Ally));
    if (crowd.friendInArea) Make(u"的機", 5, 4, Side::Enemy);
    bool moved = false;
    EXPECT_EQ(COM::TryMapAttack(moved), crowd.fires);
    for (Unit* foe : foes) EXPECT_EQ(Hurt(*foe), crowd.fires);
    // Compared through CurrentForm(), since the selection refers to the form the unit is in after
    // the call. It must hold whether or not the weapon was fired.
    EXPECT_EQ(Commands::SelectedUnit, &gunner.CurrentForm());
}

INSTANTIATE_TEST_SUITE_P(Crowds, MapAttackCrowds,
                         testing::Values(Crowd{"TwoFoes", u"前置砲機", 2, false, true},
                                         Crowd{"OneFoeWithAnOrdinaryWeaponAtHand", u"前置砲機", 1, false, false},
                                         Crowd{"OneFoeWithMapWeaponsOnly", u"専門砲機", 1, false, true},
                                         Crowd{"OneFoeAndTheMapWeaponLast", u"砲撃機", 1, false, true},
                                         Crowd{"AFriendInTheArea", u"前置砲機", 3, true, false},
                                         Crowd{"AFriendSparedByADiscerningWeapon", u"識別砲機", 2, true, true},
                                         Crowd{"NobodyNear", u"砲撃機", 0, false, false}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(MapAttackChoice, ABossKeepsItsSelfDestructingWeaponUntilAQuarterOfItsHPIsLeft) {
    Unit& boss = Act(Make(u"捨身砲機", 5, 5));
    boss.SetBossRank(1);
    Unit& a = Make(u"的機", 6, 5, Side::Ally);
    Make(u"的機", 4, 5, Side::Ally);
    bool moved = false;
    // The same two foes stand there for both calls, so the boss's HP alone decides: at 26 % the
    // weapon is held back, at 25 % it is fired. The limit itself therefore counts as low enough.
    SetHPPercent(boss, 26);
    EXPECT_FALSE(COM::TryMapAttack(moved));
    EXPECT_FALSE(Hurt(a));
    SetHPPercent(boss, 25);
    EXPECT_TRUE(COM::TryMapAttack(moved));
    EXPECT_TRUE(Hurt(a));
}

TEST_F(MapAttackChoice, AStraightWeaponAimsAtTheEndOfTheFirstDirectionThatHoldsEnough) {
    Act(Make(u"直線砲機", 5, 5));
    // Two foes to the south, two to the east: south is tried before east.
    Unit& south = Make(u"的機", 5, 6, Side::Ally);
    Make(u"的機", 5, 8, Side::Ally);
    // East mirrors south, with foes one and three squares away, so neither number nor distance
    // favours a side and the order of trying decides.
    Unit& east = Make(u"的機", 6, 5, Side::Ally);
    Make(u"的機", 8, 5, Side::Ally);
    bool moved = false;
    EXPECT_TRUE(COM::TryMapAttack(moved));
    EXPECT_TRUE(Hurt(south));
    EXPECT_FALSE(Hurt(east));
}

TEST_F(MapAttackChoice, AThrownWeaponAimsWhereItCoversTheMostFoes) {
    Act(Make(u"投擲機", 5, 5));
    // This foe and the one at (8, 5) are both three squares from the thrower. The neighbour at (8,
    // 6) makes the difference: aiming east covers two foes, aiming west one.
    Unit& lone = Make(u"的機", 2, 5, Side::Ally);
    Unit& first = Make(u"的機", 8, 5, Side::Ally);
    Unit& second = Make(u"的機", 8, 6, Side::Ally);
    bool moved = false;
    EXPECT_TRUE(COM::TryMapAttack(moved));
    EXPECT_FALSE(Hurt(lone));
    EXPECT_TRUE(Hurt(first));
    EXPECT_TRUE(Hurt(second));
}

TEST_F(MapAttackChoice, AUnitThatHoldsItsGroundNeverCharges) {
    Unit& charger = Act(Make(u"突撃機", 2, 5));
    Make(u"的機", 3, 5, Side::Ally);
    Make(u"的機", 4, 5, Side::Ally);
    charger.SetMode(u"固定");
    bool moved = false;
    EXPECT_FALSE(COM::TryMapAttack(moved));
    // Nothing but the mode changes between the two calls, which shows that the refusal came from
    // 固定 and not from the position or number of the foes.
    charger.SetMode(u"通常");
    EXPECT_TRUE(COM::TryMapAttack(moved));
}

TEST_F(MapAttackChoice, CountsOnlyFoesItCanSeeAndThatItsModeAllows) {
    Unit& gunner = Act(Make(u"砲撃機", 1, 1));
    Make(u"隠密機", 5, 1, Side::Ally);  // hidden: four squares away
    Make(u"隠密機", 1, 5, Side::Ally);
    Make(u"隠密機", 4, 1, Side::Ally);    // seen: three squares away
    Make(u"薄隠密機", 2, 2, Side::Ally);  // hidden: two squares are beyond its level of 1.5
    Make(u"的機", 1, 2, Side::Neutral);
    // The count reads the mask as well as the rectangle, so the test marks the whole map as in the
    // area and then takes out the gunner's own square.
    Map::MaskData.Fill(Map::kInArea);
    Map::MaskData(1, 1) = Map::kOutOfArea;
    // The two are the stealthy unit at (4, 1), three squares away, and the neutral one at (1, 2).
    // The units at (5, 1), (1, 5) and (2, 2) stay unseen.
    EXPECT_EQ(COM::CountMapAttackTargets(2, 1, 1, 10, 10), 2);
    gunner.SetMode(u"中立");
    // A mode that names a side narrows the two visible foes to one.
    EXPECT_EQ(COM::CountMapAttackTargets(2, 1, 1, 10, 10), 1);
    gunner.SetMode(u"味方");
    EXPECT_EQ(COM::CountMapAttackTargets(2, 1, 1, 10, 10), 1);
    // The rectangle is clipped to the map.
    gunner.SetMode(u"通常");
    EXPECT_EQ(COM::CountMapAttackTargets(2, -5, -5, 2, 2), 1);
}

}  // namespace
}  // namespace qel::computer_steps_tests
