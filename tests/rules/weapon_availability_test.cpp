// Whether a weapon may be used now, whom it reaches, and what a use costs.
#include "rules/weapon_availability.h"

#include "map/map_grid.h"
#include "rules_fixture.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/selection.h"

namespace qel::rules_tests {
namespace {

using Availability = RulesTest;

// Without a pilot, neither the empty magazine nor the ban on attacking counts. What still refuses
// a weapon is a Disable variable carrying its name, or a number that is no weapon: numbering
// starts at 1.
TEST_F(Availability, AUnitWithoutPilotsUsesWhatIsNotDisabled) {
    Unit& drone = Unmanned(u"標準機");
    drone.SetBullet(Quad, 0);
    drone.AddCondition(u"攻撃不能", 2);
    EXPECT_TRUE(IsWeaponAvailable(drone, Quad, u"移動前"));
    Expression::DefineGlobalVariable(u"Disable(四連砲)");
    EXPECT_FALSE(IsWeaponAvailable(drone, Quad, u"移動前"));
    EXPECT_FALSE(IsWeaponAvailable(drone, 0, u"移動前"));
}

TEST_F(Availability, UseBansHoldOnlyWhileTheyHaveTurnsLeft) {
    Unit& unit = Make(u"標準機");
    unit.AddCondition(u"技使用不能", -1);
    EXPECT_TRUE(IsWeaponAvailable(unit, Feat, u"移動前"));
    // The entry of lifetime −1 goes first, so that the refusal below comes from the two-turn ban
    // alone.
    unit.DeleteCondition(u"技使用不能");
    unit.AddCondition(u"技使用不能", 2);
    EXPECT_FALSE(IsWeaponAvailable(unit, Feat, u"移動前"));
    EXPECT_TRUE(IsWeaponAvailable(unit, Rifle, u"移動前"));
    // The static tests alone do not look at conditions.
    EXPECT_TRUE(IsWeaponAvailable(unit, Feat, u""));
    // A ban on a whole attribute is judged differently from the one above: it holds with a
    // lifetime of −1 too, and refuses the rifle through its attribute 射.
    unit.AddCondition(u"射属性使用不能", -1);
    EXPECT_FALSE(IsWeaponAvailable(unit, Rifle, u"移動前"));
}

TEST_F(Availability, StoresAndStateMustAllowTheShot) {
    Unit& unit = Make(u"標準機");
    unit.SetBullet(Quad, 0);
    EXPECT_FALSE(IsWeaponAvailable(unit, Quad, u"移動前"));
    // One below the weapon's cost of 10, then exactly 10: the cost may use up the last point.
    unit.SetEN(9);
    EXPECT_FALSE(IsWeaponAvailable(unit, EnergyGun, u"移動前"));
    unit.SetEN(10);
    EXPECT_TRUE(IsWeaponAvailable(unit, EnergyGun, u"移動前"));
    unit.AddCondition(u"攻撃不能", 1);
    EXPECT_FALSE(IsWeaponAvailable(unit, Rifle, u"移動前"));
    // The status display asks about the weapon itself, so a ban on attacking does not hide it
    // there.
    EXPECT_TRUE(IsWeaponAvailable(unit, Rifle, u"ステータス"));
}

TEST_F(Availability, TheTurnDecidesAttackOnlyAndCounterOnlyWeapons) {
    Unit& unit = Make(u"標準機");
    // The reset left the phase at 味方, the unit's own turn, in which the counter-only weapon is
    // refused.
    EXPECT_TRUE(IsWeaponAvailable(unit, Assault, u"移動前"));
    EXPECT_FALSE(IsWeaponAvailable(unit, Riposte, u"移動前"));
    Qel::Phase = u"敵";
    EXPECT_FALSE(IsWeaponAvailable(unit, Assault, u"移動前"));
    // The weapon's attribute is 低攻. The 攻 inside it belongs to that longer attribute and must not
    // be read as the attack-only mark, which would refuse the weapon here as it does Assault.
    EXPECT_TRUE(IsWeaponAvailable(unit, Feint, u"移動前"));
    EXPECT_TRUE(IsWeaponAvailable(unit, Riposte, u"移動前"));
    EXPECT_FALSE(IsWeaponAvailable(unit, MapGun, u"移動前"));
}

TEST_F(Availability, OnlyTheSelectedUnitIsHeldBackAfterMoving) {
    Unit& unit = Make(u"標準機");
    // No unit is selected after the reset, so having moved holds nothing back yet.
    EXPECT_TRUE(IsWeaponAvailable(unit, Rifle, u"移動後"));
    Commands::SelectedUnit = &unit;
    // Once selected, the unit loses the rifle with its range of 4 but keeps the sabre with its
    // range of 1. The restriction belongs to this situation word, as the two other words below
    // show.
    EXPECT_FALSE(IsWeaponAvailable(unit, Rifle, u"移動後"));
    EXPECT_TRUE(IsWeaponAvailable(unit, Sabre, u"移動後"));
    EXPECT_TRUE(IsWeaponAvailable(unit, Rifle, u"移動前"));
    EXPECT_TRUE(IsWeaponAvailable(unit, Rifle, u"必要技能無視"));
}

TEST_F(Availability, SpiritPowerMustCoverTheUnroundedCost) {
    Unit& unit = Make(u"霊撃機", u"霊能者(ザコ)");
    // This unit carries a single weapon of its own, so the shared enumeration does not apply to
    // it: there, 1 would be the rifle.
    constexpr int SpiritStrike = 1;
    Pilot& psychic = *unit.MainPilot();
    // 5 × 1.3 is 6.5: six points are not enough, although the cost would round to 6.
    psychic.SetPlana(6);
    EXPECT_FALSE(IsWeaponAvailable(unit, SpiritStrike, u"移動前"));
    psychic.SetPlana(7);
    EXPECT_TRUE(IsWeaponAvailable(unit, SpiritStrike, u"移動前"));
}

TEST_F(Availability, ChargingWeaponsWaitTheirTurns) {
    Unit& unit = Make(u"標準機");
    UseWeapon(unit, Charged);
    // The weapon's attribute level 2 becomes the lifetime of a condition named after the weapon
    // with 充填中 added. That condition is what refuses the next use.
    EXPECT_EQ(unit.ConditionLifetime(u"充填砲充填中"), 2);
    EXPECT_FALSE(IsWeaponAvailable(unit, Charged, u"移動前"));
}

TEST_F(Availability, StealthHidesATargetBeyondItsReach) {
    Unit& attacker = Make(u"標準機");
    Unit& hidden = Make(u"隠密機");
    Place(attacker, 1, 1);
    Place(hidden, 1, 6);
    // Five squares is beyond the rifle's 4 even without stealth, while three squares below is
    // within both limits. The case of four, where the two limits part, comes further down.
    EXPECT_FALSE(IsTargetWithinRange(attacker, Rifle, hidden));
    Place(hidden, 1, 4);
    EXPECT_TRUE(IsTargetWithinRange(attacker, Rifle, hidden));
    // A plain target 4 squares off, and the same beyond the range.
    Unit& plain = Make(u"標準機");
    Place(plain, 5, 1);
    EXPECT_TRUE(IsTargetWithinRange(attacker, Rifle, plain));
    Place(plain, 6, 1);
    EXPECT_FALSE(IsTargetWithinRange(attacker, Rifle, plain));

    // Stealth of no written level reaches 3: a target 4 away is seen only by a seeker, or
    // while its stealth is off.
    Place(hidden, 1, 5);
    EXPECT_FALSE(IsTargetWithinRange(attacker, Rifle, hidden));
    hidden.AddCondition(u"ステルス無効", 1);
    EXPECT_TRUE(IsTargetWithinRange(attacker, Rifle, hidden));
    // Stealth must work again before the seeker is tried, or the last check would pass for any
    // attacker.
    hidden.DeleteCondition(u"ステルス無効");
    Unit& seeker = Make(u"探知機");
    Place(seeker, 9, 9);
    Place(hidden, 9, 5);
    EXPECT_TRUE(IsTargetWithinRange(seeker, Rifle, hidden));
}

// The attacker stands too far off to shoot from its own square, so the answer depends on the
// squares marked as reachable. Planning accepts a distance of 4 from the stealth unit, although
// IsTargetWithinRange refuses a shot from there.
TEST_F(Availability, PlanningReachesAStealthTargetFromFourSquares) {
    Unit& attacker = Make(u"標準機");
    Unit& hidden = Make(u"隠密機");
    Place(attacker, 1, 1);
    Place(hidden, 5, 5);
    // Marks every square as not reachable, so that the squares set below are the only candidates.
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) Map::MaskData(x, y) = 1;
    }
    // A 4-square rifle cut to 4: a free square 4 away counts, one 5 away does not.
    Map::MaskData(5, 10) = Map::kInArea;
    EXPECT_FALSE(IsTargetReachable(attacker, Rifle, hidden));
    Map::MaskData(5, 9) = Map::kInArea;
    EXPECT_TRUE(IsTargetReachable(attacker, Rifle, hidden));
}

TEST_F(Availability, AUseChargesItsCosts) {
    Unit& unit = Make(u"標準機");
    unit.SetBullet(Quad, 1);
    UseWeapon(unit, Quad);
    EXPECT_EQ(unit.Bullet(Quad), 0);
    // (2 × 0 + 0.49999) rounded.
    EXPECT_EQ(unit.Bullet(Volley), 0);

    Unit& other = Make(u"標準機");
    UseWeapon(other, Quad);
    // The volley follows the share left in the magazine just used: 3 of 4 gives 2 × 0.75 + 0.49999
    // = 1.99999, which rounds to 2, so nothing is lost yet. The uses below build on one another,
    // and their order matters for the figures.
    EXPECT_EQ(other.Bullet(Volley), 2);
    // The volley leaves half, and every barrel follows: 8 × 0.5 and 3 against 4 × 0.5.
    UseWeapon(other, Volley);
    EXPECT_EQ(other.Bullet(Volley), 1);
    EXPECT_EQ(other.Bullet(Rifle), 4);
    EXPECT_EQ(other.Bullet(Quad), 2);

    UseWeapon(other, EnergyGun);
    // The weapon costs 10 EN, but its attribute 尽 drains the rest as well: 100 goes to 0, not to
    // 90.
    EXPECT_EQ(other.EN(), 0);
    UseWeapon(other, Spirited);
    EXPECT_EQ(other.MainPilot()->Morale(), 95);
    // 3000 × 2 ÷ 10, and never below 0.
    UseWeapon(other, Sacrifice);
    EXPECT_EQ(other.HP(), 2400);
    // The cost is a share of the full 3000 HP, not of what is left, so it is 600 again: 500 − 600
    // would be −100 and is held at 0.
    other.SetHP(500);
    UseWeapon(other, Sacrifice);
    EXPECT_EQ(other.HP(), 0);
}

}  // namespace
}  // namespace qel::rules_tests
