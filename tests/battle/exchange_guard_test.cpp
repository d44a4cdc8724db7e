// A unit that takes the hit in the target's place: its own damage, its step onto the target's
// square and back, and the battle's record of it, which nested strikes leave alone.
#include <functional>

#include "battle/attack.h"
#include "exchange_fixture.h"
#include "map/map_grid.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/selection.h"

namespace qel::exchange_tests {
namespace {

class ExchangeGuard : public ExchangeTest {
protected:
    ExchangeGuard() { Commands::UseSupportGuard = true; }

    // The enemy phase's defender at (5, 6), with a guard on its right.
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
    Unit& target = Make(u"標準機", Side::Enemy, 5, 6);
    Unit& guard = Make(u"大型機", Side::Enemy, 6, 6, u"守護者(ザコ)");
};

/// Runs something when a unit's destruction is shown.
class DestructionHook : public UnitView {
public:
    std::function<void(Unit&)> onDie;
    void DieAnimation(Unit& unit) override {
        if (onDie) onDie(unit);
    }
};

TEST_F(ExchangeGuard, TheGuardTakesTheHitDefendingAndGoesHome) {
    Rolls({100, 1});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(target.HP(), 5000);
    // Computed against the guard itself and halved, as it defends.
    EXPECT_EQ(guard.HP(), 8000 - 900);
    EXPECT_EQ(LastSaid(),
              u"守護者は[一般兵]をかばった。;大型機は[900]のダメージを受けた。;残りＨＰは7100（損傷率 = 11％）");
    EXPECT_EQ(guard.UsedSupportGuard, 1);
    EXPECT_EQ(Commands::SupportGuardUnit, &guard);
    EXPECT_DOUBLE_EQ(Commands::SupportGuardUnitHPRatio, 1.0);
    // Each unit is back on its own square, and on no other.
    EXPECT_EQ(guard.X, 6);
    EXPECT_EQ(guard.Y, 6);
    EXPECT_EQ(Map::UnitGrid(6, 6), &guard);
    EXPECT_EQ(Map::UnitGrid(5, 6), &target);
    EXPECT_EQ(Commands::SelectedTarget, nullptr) << "the selection is the caller's again";
}

TEST_F(ExchangeGuard, AGuardKeepsItsPowersUntilDefendingButLosesThoseUntilHit) {
    guard.MakeSpecialPowerInEffect(u"構え", guard.MainPilot()->ID);
    guard.MakeSpecialPowerInEffect(u"覚悟", guard.MainPilot()->ID);
    Rolls({100, 1});
    Attack(attacker, Rifle, target, u"", u"", false);
    ASSERT_LT(guard.HP(), 8000);
    EXPECT_TRUE(guard.IsSpecialPowerInEffect(u"構え")) << "covering is not defending";
    EXPECT_FALSE(guard.IsSpecialPowerInEffect(u"覚悟")) << "the hit got through to the guard";
}

TEST_F(ExchangeGuard, AGuardThatFallsLeavesTheTargetOnItsSquareAndStaysOnRecord) {
    // Standing in by a special power, which sends the guard whatever the hit would do to it.
    Commands::UseSupportGuard = false;
    target.MakeSpecialPowerInEffect(u"身代わり", guard.MainPilot()->ID);
    guard.SetHP(500);
    Unit& bystander = Make(u"標準機", Side::Enemy, 1, 1);
    DestructionHook hook;
    // A strike made from inside the attack, by a unit of the side whose phase it is.
    hook.onDie = [&](Unit& fallen) {
        if (&fallen == &guard) Attack(attacker, Rifle, bystander, u"", u"", false);
    };
    const ScopedUnitView view{hook};
    Rolls({100, 1});
    ASSERT_TRUE(target.IsUnderSpecialPowerEffect(u"みがわり"));
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(guard.Status, UnitStatus::Destroyed);
    EXPECT_LT(bystander.HP(), 5000) << "the nested strike was made";
    EXPECT_EQ(Commands::SupportGuardUnit, &guard) << "the caller still raises the guard's destruction";
    EXPECT_EQ(Map::UnitGrid(6, 6), nullptr);
    EXPECT_EQ(Map::UnitGrid(5, 6), &target);
    EXPECT_EQ(target.HP(), 5000);
    EXPECT_FALSE(target.IsSpecialPowerInEffect(u"身代わり")) << "a power that lasts until it is used";
}

TEST_F(ExchangeGuard, ATargetThatCastItsOwnStandInGuardsItselfDefending) {
    target.MakeSpecialPowerInEffect(u"身代わり", target.MainPilot()->ID);
    Rolls({100, 1});
    Attack(attacker, Rifle, target, u"", u"", false);
    // Nobody else is sought, and the hit is halved as the guard defends.
    EXPECT_EQ(guard.HP(), 8000);
    EXPECT_EQ(target.HP(), 5000 - 900);
    EXPECT_EQ(LastSaid(),
              u"一般兵は[一般兵]をかばった。;標準機は[900]のダメージを受けた。;残りＨＰは4100（損傷率 = 18％）");
    EXPECT_EQ(Commands::SupportGuardUnit, &target);
    EXPECT_FALSE(target.IsSpecialPowerInEffect(u"身代わり"));
    EXPECT_EQ(Map::UnitGrid(5, 6), &target);
    EXPECT_EQ(target.X, 5);
    EXPECT_EQ(target.Y, 6);
}

TEST_F(ExchangeGuard, ATargetThatGuardedItselfAndFellLeavesItsSquareEmpty) {
    target.MakeSpecialPowerInEffect(u"身代わり", target.MainPilot()->ID);
    target.SetHP(500);
    Rolls({100, 1});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(target.Status, UnitStatus::Destroyed);
    EXPECT_EQ(Map::UnitGrid(5, 6), nullptr);
}

TEST_F(ExchangeGuard, ACasterOffTheMapGuardsNobodyAndNoOtherGuardIsSought) {
    Unit& caster = Make(u"標準機", Side::Enemy, 1, 1);
    target.MakeSpecialPowerInEffect(u"身代わり", caster.MainPilot()->ID);
    caster.Status = UnitStatus::Waiting;
    Rolls({100, 1});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(target.HP(), 5000 - 1800);
    EXPECT_EQ(guard.HP(), 8000);
    EXPECT_EQ(caster.HP(), 5000);
}

TEST_F(ExchangeGuard, AGuardOfTheSecondStrikeStandsWhereTheTargetWasKnocked) {
    // In the enemy's phase, so that the player's side guards without weighing the hit.
    Qel::Phase = u"敵";
    Unit& striker = Make(u"標準機", Side::Enemy, 2, 1, u"再攻撃者(ザコ)");
    Unit& pushed = Make(u"標準機", Side::Ally, 2, 2);
    // Next to the square the first strike knocks the target onto, not to the one it stood on.
    Unit& cover = Make(u"大型機", Side::Ally, 3, 3, u"守護者(ザコ)");
    // A weapon of special effects rolls no critical: the hit, then the knock-back's own chance.
    Rolls({1}, {2, 8});
    Attack(striker, Blower, pushed, u"", u"", false);
    ASSERT_EQ(cover.UsedSupportGuard, 1) << "the second strike was guarded";
    EXPECT_EQ(pushed.X, 2);
    EXPECT_EQ(pushed.Y, 3);
    EXPECT_EQ(Map::UnitGrid(2, 3), &pushed);
    EXPECT_EQ(Map::UnitGrid(2, 2), nullptr) << "nobody is left on the square the target was knocked from";
    EXPECT_EQ(Map::UnitGrid(3, 3), &cover);
    EXPECT_EQ(cover.X, 3);
}

TEST_F(ExchangeGuard, NobodyGuardsInAnEventAttackOrWhenSupportGuardIsOff) {
    Rolls({100, 1});
    Attack(attacker, Rifle, target, u"", u"", true);
    EXPECT_EQ(target.HP(), 5000 - 1800);
    EXPECT_EQ(guard.HP(), 8000);
    Commands::UseSupportGuard = false;
    target.MainPilot()->SetMoraleRaw(100);
    Rolls({100, 1});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(guard.HP(), 8000);
    EXPECT_EQ(Commands::SupportGuardUnit, nullptr);
}

}  // namespace
}  // namespace qel::exchange_tests
