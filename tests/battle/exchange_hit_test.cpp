// What a landed hit does besides its damage: the critical multiplier, holding back, the energy
// it drains, and the narration of a target that wakes up.
#include "battle/attack.h"
#include "exchange_fixture.h"
#include "map/map_grid.h"
#include "script/expression.h"
#include "script/variables.h"
#include "units/pilot.h"
#include "units/selection.h"

namespace qel::exchange_tests {
namespace {

// First of the two rolls of a hundred sides in these tests: the highest number sets off no
// critical. The order matters, because swapping the two would turn the landed hit into a miss.
constexpr int kMissCritical = 100;
constexpr int kLand = 1;

class ExchangeHit : public ExchangeTest {
protected:
    // 1800 a hit: power 2000 × 1.2 against armour 500 × 1.2.
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
};

TEST_F(ExchangeHit, APainfulWeaponMultipliesACriticalByItsLevel) {
    struct Case {
        const char16_t* option;
        int weapon;
        int damage;
    };
    // From the plain 1800, the four factors 1.5, 1.75, 1.2 and 1.3 give 2700, 3150, 2160 and 2340.
    // The cases without the option must stay first, because once defined it holds for the rest of
    // the test.
    const Case cases[] = {
        {nullptr, Rifle, 2700},                // × 1.5
        {nullptr, Painful, 3150},              // × (1 + 0.25 × (1 + 2))
        {u"ダメージ倍率低下", Rifle, 2160},    // × 1.2
        {u"ダメージ倍率低下", Painful, 2340},  // × (1 + 0.1 × (1 + 2))
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.option ? ToUtf8(c.option) : "no option") << ", weapon " << c.weapon);
        // The third case defines the option and the fourth finds it already there.
        if (c.option && !Expression::IsOptionDefined(c.option)) DefineOption(c.option);
        Unit& target = Make(u"大型機", Side::Enemy, 5, 6);
        Rolls({kMissCritical, kLand});
        // The mode 統率 is what makes this hit critical: with an empty mode the same rolls give a
        // plain 1800.
        Attack(attacker, c.weapon, target, u"統率", u"", false);
        EXPECT_EQ(target.MaxHP() - target.HP(), c.damage);
        // The target survives, so it is taken off the map by hand, status and square both, to let
        // the next case put a fresh unit there. It stays in the roster until the world is reset.
        target.Status = UnitStatus::Away;
        Map::UnitGrid(5, 6) = nullptr;
    }
}

TEST_F(ExchangeHit, HoldingBackLeavesTenHitPoints) {
    constexpr const char16_t* kPlain = u"一般兵(ザコ)";
    constexpr const char16_t* kSkilled = u"達人(ザコ)";
    struct Case {
        const char* what;
        int hp;
        const char16_t* attackerPilot;
        bool undying;
        bool support;
        int hpAfter;
    };
    // An unhindered hit does 1800, so each of these targets would fall. Undying, 15 drops to 10
    // and 8 stays 8, as the floor never raises hit points. Without that condition, 1000 ends at 10
    // only if the attacker's technique is strictly higher: 100 against 100 is not enough, 101 is.
    const Case cases[] = {
        {"an undying target keeps ten", 15, kPlain, true, false, 10},
        {"an undying target at ten or less takes nothing", 8, kPlain, true, false, 8},
        {"holding back needs the better technique", 1000, kPlain, false, false, 0},
        {"the better technique holds back", 1000, kSkilled, false, false, 10},
        {"a support attack does not hold back", 1000, kSkilled, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pilot's technique is its data's: the attack recomputes the crew.
        Unit& striker = Make(u"標準機", Side::Ally, 5, 5, c.attackerPilot);
        // 構え carries the effect てかげん, and every case has it, so the outcome turns on technique,
        // the target's condition and the kind of attack alone.
        striker.MakeSpecialPowerInEffect(u"構え");
        Unit& target = Make(u"標準機", Side::Enemy, 5, 6);
        target.SetHP(c.hp);
        if (c.undying) target.AddCondition(u"不死身", -1);
        // A support attack is set up by two things together, this pointer and the mode 援護攻撃 passed
        // below.
        Commands::AttackUnit = c.support ? &striker : nullptr;
        Rolls({kMissCritical, kLand});
        Attack(striker, Rifle, target, c.support ? u"援護攻撃" : u"", u"", false);
        EXPECT_EQ(target.HP(), c.hpAfter);
        // A target at zero has already been destroyed and taken off its square by the attack, so
        // only survivors need clearing away.
        if (c.hpAfter > 0) {
            target.Status = UnitStatus::Away;
            Map::UnitGrid(5, 6) = nullptr;
        }
    }
    // Here the attacker has no power in effect, so the condition alone keeps the target alive. The
    // narration gives the 5 points really lost, not 1800, and the loss rate is cut off, not
    // rounded: 4990 of 5000 is 99.8, shown as 99.
    Unit& target = Make(u"標準機", Side::Enemy, 5, 6);
    target.SetHP(15);
    target.AddCondition(u"不死身", -1);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(LastSaid(), u"標準機は[5]のダメージを受けた。;残りＨＰは10（損傷率 = 99％）");
}

TEST_F(ExchangeHit, EnergyIsLostInProportionToTheDamageAfterItsCap) {
    struct Case {
        int weapon;
        int targetHP;
        int targetEN;
        int attackerEN;
        const char16_t* sentence;
    };
    // MaxEN × damage / MaxHP of 100 EN and 5000 HP: 36 for 1800, 20 for a hit capped at 1000.
    const Case cases[] = {
        {Draining, 5000, 64, 50, u"減衰砲が[標準機]のＥＮを低下させた。;"},
        {Draining, 1000, 80, 50, u"減衰砲が[標準機]のＥＮを低下させた。;"},
        {Stealing, 5000, 64, 50 + 36 / 2, u"標準機は[標準機]のＥＮを吸収した。;"},
    };
    // With 1000 hit points left, the hit counts as 1000 and not 1800, so 100 × 1000 / 5000 = 20 EN
    // go and 80 remain. The thief gains half of what the target loses: 18 of 36, from 50 to 68.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << ", HP " << c.targetHP);
        Unit& target = Make(u"標準機", Side::Enemy, 5, 6);
        target.SetHP(c.targetHP);
        // One attacker serves all cases. Starting at half its EN leaves room for the stolen energy
        // to show, and setting it again keeps the cases apart.
        attacker.SetEN(50);
        // A kill of the case before raised it, and with it the power.
        attacker.MainPilot()->SetMoraleRaw(100);
        Rolls({kMissCritical, kLand});
        Attack(attacker, c.weapon, target, u"", u"", false);
        EXPECT_EQ(target.EN(), c.targetEN);
        EXPECT_EQ(attacker.EN(), c.attackerEN);
        // Only the opening is compared, since the drain is told before the rest of the same
        // message.
        EXPECT_TRUE(LastSaid().starts_with(c.sentence)) << ToUtf8(LastSaid());
        target.Status = UnitStatus::Away;
        Map::UnitGrid(5, 6) = nullptr;
    }
}

TEST_F(ExchangeHit, AnEnergyShieldAbsorbsAFixedAmountAndStopsWhatItCovers) {
    struct Case {
        const char* what;
        const char16_t* unit;
        const char16_t* pilot;
        int weapon;
        const char16_t* defMode;
        int damage;
        int en;
        const char16_t* text;
    };
    // Each use of the shield costs 5 EN of 100. Level 2 takes 200 off 1800, or 100 against the
    // breaker, leaving 1600 and 1700. Level 10 takes up to 1000, which covers the 900 left by
    // defending, and the EN is paid even though nothing gets through. The last case is 1800 / 2 −
    // 200 = 700, with the cost paid twice.
    const Case cases[] = {
        {"a hundred a level", u"力盾機", u"一般兵(ザコ)", Rifle, u"", 1600, 95,
         u"力盾機は[1600]のダメージを受けた。;残りＨＰは3400（損傷率 = 32％）"},
        {"fifty a level against a breaker", u"力盾機", u"一般兵(ザコ)", Breaker, u"", 1700, 95,
         u"力盾機は[1700]のダメージを受けた。;残りＨＰは3300（損傷率 = 34％）"},
        {"what it covers is stopped", u"強力盾機", u"一般兵(ザコ)", Rifle, u"防御", 0, 95,
         u"強力盾機は防御行動をとった。;エネルギーシールドが攻撃を防いだ。"},
        // Caught on the shield, the hit is halved before the fixed amount is taken off, and the
        // narration of the shield pays for it once more, naming it with its level.
        {"a pilot who catches the hit on it", u"力盾機", u"盾使い(ザコ)", Rifle, u"", 700, 90,
         u"力盾機は[エネルギーシールドLv2]を展開した。;力盾機は[700]のダメージを受けた。;残りＨＰは4300（損傷率 = "
         u"14％）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Unit& target = Make(c.unit, Side::Enemy, 5, 6, c.pilot);
        // No other rolls are queued, so they give their highest number; the 盾使い, whose Ｓ防御 is
        // level 16, catches the hit all the same.
        Rolls({kMissCritical, kLand});
        Attack(attacker, c.weapon, target, u"", c.defMode, false);
        EXPECT_EQ(target.MaxHP() - target.HP(), c.damage);
        EXPECT_EQ(target.EN(), c.en);
        EXPECT_EQ(LastSaid(), c.text);
        target.Status = UnitStatus::Away;
        Map::UnitGrid(5, 6) = nullptr;
    }
}

TEST_F(ExchangeHit, ASleeperHitHarderWakesAndAFrozenUnitIsFreed) {
    Unit& target = Make(u"大型機", Side::Enemy, 5, 6);
    target.AddCondition(u"睡眠", 2);
    target.AddCondition(u"凍結", 2);
    Rolls({kMissCritical, kLand});
    Attack(attacker, Rifle, target, u"", u"", false);
    // Frozen armour is halved and a sleeper takes half as much again: (2400 − 300) × 1.5.
    EXPECT_EQ(target.HP(), 8000 - 3150);
    EXPECT_FALSE(target.IsConditionSatisfied(u"睡眠"));
    EXPECT_FALSE(target.IsConditionSatisfied(u"凍結"));
    const std::vector<Text> said = Said();
    // Stops the test before size() − 2 could wrap around on a shorter list.
    ASSERT_GE(said.size(), 2u);
    // Waking is told before thawing, each in a message of its own, so LastSaid alone would show
    // only the second.
    EXPECT_EQ(said[said.size() - 2], u"大型機は眠りから覚めた。");
    EXPECT_EQ(said.back(), u"大型機は凍結状態から開放された。");
}

}  // namespace
}  // namespace qel::exchange_tests
