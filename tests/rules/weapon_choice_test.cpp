// The weapon a unit chooses: destruction first, then expected worth, with what allies and bosses
// keep back. Every weapon here hits for its power, 100 % unless a test's formula says otherwise,
// with a critical chance of 1 % (30 % for a sleep effect between generic pilots).
#include "rules/weapon_choice.h"

#include "choice_fixture.h"
#include "rules/special_effect_worth.h"
#include "support/settings.h"
#include "units/pilot.h"

namespace qel::rules_tests {
namespace {

using COM::SelectWeapon;
using COM::WeaponChoice;

class WeaponChoiceTest : public ChoiceTest {
protected:
    ~WeaponChoiceTest() override { Qel::AutoDefense = false; }

    /// The attacker at (5, 5), the target beside it with full HP.
    WeaponChoice Choose(TextView unitName, Side side, TextView situation, Side targetSide = Side::Neutral) {
        Unit& unit = Put(unitName, side, 5, 5);
        Unit& target = Put(u"二択機", targetSide, 5, 6);
        const WeaponChoice choice = SelectWeapon(unit, target, situation);
        TakeOff(unit);
        TakeOff(target);
        return choice;
    }
};

TEST_F(WeaponChoiceTest, ACharmedOrDancingUnitCannotAttack) {
    Unit& unit = Put(u"二択機", Side::Enemy, 5, 5);
    Unit& master = Put(u"二択機", Side::Ally, 5, 6);
    Unit& other = Put(u"二択機", Side::Ally, 6, 5);
    unit.AddCondition(u"魅了", 2);
    unit.Master = &master;
    EXPECT_EQ(SelectWeapon(unit, master, u"移動後").weapon, COM::kCannotAttack);
    EXPECT_GE(SelectWeapon(unit, other, u"移動後").weapon, 1);
    unit.DeleteCondition0(u"魅了");
    unit.AddCondition(u"踊り", 2);
    EXPECT_EQ(SelectWeapon(unit, other, u"移動後").weapon, COM::kCannotAttack);
}

TEST_F(WeaponChoiceTest, NothingInRangeGivesNoWeapon) {
    Unit& unit = Put(u"二択機", Side::Enemy, 5, 5);
    Unit& target = Put(u"二択機", Side::Ally, 5, 9);
    const WeaponChoice choice = SelectWeapon(unit, target, u"移動後");
    EXPECT_EQ(choice.weapon, 0);
    EXPECT_EQ(choice.destroyChance, 0);
    EXPECT_EQ(choice.value, 0);
}

// 3000 and 4000 against 3000 HP: both destroy. Their worth is d + (d × 0.5 × 1 %) \ 100: 3015 and
// 4020, reported as a share of the attacker's 3000 HP, 100.5 rounding to the even 100.
TEST_F(WeaponChoiceTest, OfTwoSureKillsOnlyAnEnemyLooksAtTheWorth) {
    struct Case {
        Side side;
        Side targetSide;
        int weapon;
        int value;
    };
    for (const Case c : {Case{Side::Enemy, Side::Npc, 2, 134}, Case{Side::Ally, Side::Enemy, 1, 100},
                         Case{Side::Npc, Side::Enemy, 1, 100}}) {
        Unit& unit = Put(u"二択機", c.side, 5, 5);
        Unit& target = Put(u"二択機", c.targetSide, 5, 6);
        const WeaponChoice choice = SelectWeapon(unit, target, u"移動後");
        TakeOff(unit);
        TakeOff(target);
        EXPECT_EQ(choice.weapon, c.weapon) << ToUtf8(ToWord(c.side));
        EXPECT_EQ(choice.destroyChance, 100) << ToUtf8(ToWord(c.side));
        EXPECT_EQ(choice.value, c.value) << ToUtf8(ToWord(c.side));
    }
}

// 3000 destroys with the formula's hit chance; 2900 does not, but is worth 2914 at 100 %.
TEST_F(WeaponChoiceTest, AFairChanceToDestroyBeatsAnyWorth) {
    LoadFormulas(u"最終命中率\n最終値 - 49 * (2 - 武器番号)\n");
    // 51 %: worth nearest(3015 × 0.51) = 1538.
    WeaponChoice choice = Choose(u"命中機", Side::Enemy, u"移動後");
    EXPECT_EQ(choice.weapon, 1);
    EXPECT_EQ(choice.destroyChance, 51);
    EXPECT_EQ(choice.value, 51);

    // 50 %: worth 1507.5, to the even 1508, which the 2914 of the second weapon beats.
    LoadFormulas(u"最終命中率\n最終値 - 50 * (2 - 武器番号)\n");
    choice = Choose(u"命中機", Side::Enemy, u"移動後");
    EXPECT_EQ(choice.weapon, 2);
    EXPECT_EQ(choice.destroyChance, 0);
    EXPECT_EQ(choice.value, 97);
}

TEST_F(WeaponChoiceTest, AlliesKeepScarceWeaponsUnlessAnEventAsks) {
    struct Case {
        TextView unit;
        Side side;
        TextView situation;
        int bulletsLeft;  // 0: as made
        bool autoDefense;
        int weapon;
    };
    const Case cases[] = {
        {u"二発機", Side::Ally, u"反撃", 0, false, 0},
        {u"二発機", Side::Ally, u"反撃 イベント", 0, false, 1},
        {u"二発機", Side::Enemy, u"反撃", 0, false, 1},
        // A support attacker spares only while the player lets the computer counter.
        {u"二発機", Side::Ally, u"サポートアタック", 0, false, 1},
        {u"二発機", Side::Ally, u"サポートアタック", 0, true, 0},
        {u"八発機", Side::Ally, u"反撃", 0, false, 1},
        {u"八発機", Side::Ally, u"反撃", 1, false, 0},
        {u"永弾機", Side::Ally, u"反撃", 0, false, 1},
        // 25 EN is a quarter of the maximum, 24 is not.
        {u"半EN機", Side::Ally, u"反撃", 0, false, 0},
        {u"低EN機", Side::Ally, u"反撃", 0, false, 1},
        {u"尽機", Side::Ally, u"反撃", 0, false, 0},
        {u"尽機", Side::Ally, u"イベント", 0, false, 1},
        // Self-destruction is spared even by a support attacker.
        {u"自爆機", Side::Ally, u"サポートアタック", 0, false, 1},
        {u"自爆機", Side::Ally, u"イベント", 0, false, 2},
        {u"自爆機", Side::Enemy, u"反撃", 0, false, 2},
    };
    for (const Case& c : cases) {
        Qel::AutoDefense = c.autoDefense;
        Unit& unit = Put(c.unit, c.side, 5, 5);
        if (c.bulletsLeft > 0) unit.SetBullet(1, c.bulletsLeft);
        Unit& target = Put(u"二択機", c.side == Side::Ally ? Side::Enemy : Side::Ally, 5, 6);
        EXPECT_EQ(SelectWeapon(unit, target, c.situation).weapon, c.weapon)
            << ToUtf8(c.unit) << " " << ToUtf8(ToWord(c.side)) << " " << ToUtf8(c.situation) << " " << c.bulletsLeft;
        TakeOff(unit);
        TakeOff(target);
    }
}

TEST_F(WeaponChoiceTest, ABossSelfDestructsOnlyInItsLastQuarter) {
    struct Case {
        int hp;
        int bossRank;
        TextView situation;
        int weapon;
    };
    // A quarter of 3000 is 750.
    for (const Case c : {Case{751, 0, u"移動後", 1}, Case{750, 0, u"移動後", 2}, Case{3000, 0, u"イベント", 2},
                         Case{3000, -1, u"移動後", 2}}) {
        Unit& unit = Put(u"自爆機", Side::Enemy, 5, 5);
        unit.SetBossRank(c.bossRank);
        unit.SetHP(c.hp);
        Unit& target = Put(u"二択機", Side::Neutral, 5, 6);
        EXPECT_EQ(SelectWeapon(unit, target, c.situation).weapon, c.weapon) << c.hp << " " << ToUtf8(c.situation);
        TakeOff(unit);
        TakeOff(target);
    }
}

// The 3000 against an allied target of 3000 HP, which is taken to defend, cannot destroy it.
TEST_F(WeaponChoiceTest, AnExhaustingWeaponIsFiredOnlyWhereItPays) {
    struct Case {
        Side side;
        int bossRank;
        bool autoDefense;
        int weapon;
    };
    for (const Case c : {Case{Side::Enemy, -1, false, 0}, Case{Side::Enemy, 0, false, 1},
                         Case{Side::Ally, -1, false, 1}, Case{Side::Ally, -1, true, 0}}) {
        Qel::AutoDefense = c.autoDefense;
        Unit& unit = Put(u"消耗機", c.side, 5, 5);
        unit.SetBossRank(c.bossRank);
        Unit& target = Put(u"二択機", c.side == Side::Ally ? Side::Npc : Side::Ally, 5, 6);
        EXPECT_EQ(SelectWeapon(unit, target, u"イベント").weapon, c.weapon)
            << ToUtf8(ToWord(c.side)) << " " << c.bossRank << " " << c.autoDefense;
        TakeOff(unit);
        TakeOff(target);
    }
}

TEST_F(WeaponChoiceTest, AUnitUnderOrdersKeepsItsSelfDestructionForItsTarget) {
    Unit& unit = Put(u"自爆機", Side::Enemy, 5, 5);
    Unit& ordered = Put(u"二択機", Side::Ally, 6, 5);
    Unit& other = Put(u"二択機", Side::Ally, 5, 6);
    unit.SetMode(ordered.MainPilot()->ID);
    EXPECT_EQ(SelectWeapon(unit, other, u"移動後").weapon, 1);
    EXPECT_EQ(SelectWeapon(unit, ordered, u"移動後").weapon, 2);
}

// 10 damage against an allied target of 10 HP counts as 20, which is what destroying one that
// defends takes; against 11 HP it stays 10.
TEST_F(WeaponChoiceTest, AWeakWeaponFinishesAnAlmostDestroyedTarget) {
    Unit& unit = Put(u"豆機", Side::Enemy, 5, 5);
    Unit& target = Put(u"二択機", Side::Ally, 5, 6);
    target.SetHP(10);
    WeaponChoice choice = SelectWeapon(unit, target, u"移動後");
    EXPECT_EQ(choice.weapon, 1);
    EXPECT_EQ(choice.destroyChance, 100);
    target.SetHP(11);
    choice = SelectWeapon(unit, target, u"移動後");
    EXPECT_EQ(choice.weapon, 1);
    EXPECT_EQ(choice.destroyChance, 0);
}

// A sleep shot of 1000 is worth 1000 + (2000 HP left × 0.3 × 30 %) \ 100 = 1180, above the 1155
// of a plain 1150. Against a target that sleep cannot touch only its critical chance counts:
// 1000 + (0.5 × 1000 × 30) \ 100 = 1150; the plain shot's 1155 is then 38.5 %, to the even 38.
TEST_F(WeaponChoiceTest, ASpecialEffectAddsWorthWhereItCanTakeHold) {
    Unit& unit = Put(u"眠機", Side::Enemy, 5, 5);
    Unit& target = Put(u"二択機", Side::Neutral, 5, 6);
    WeaponChoice choice = SelectWeapon(unit, target, u"移動後");
    EXPECT_EQ(choice.weapon, 1);
    EXPECT_EQ(choice.value, 39);
    target.strSpecialEffectImmune = u"眠";
    choice = SelectWeapon(unit, target, u"移動後");
    EXPECT_EQ(choice.weapon, 2);
    EXPECT_EQ(choice.value, 38);
}

// The supporter beside the attacker takes its 4000 (sure, worth 134 % of its HP) and destroys alone:
// every weapon fired from here then destroys, and the better worth of the 2900 (3048 against
// 1642) decides. Alone, the 3000 destroys only half the time, and the 2900 is taken for its worth.
TEST_F(WeaponChoiceTest, ASupportAttackerAddsItsWorthAndItsChanceToDestroy) {
    LoadFormulas(u"最終命中率\n最終値 - 50 * (2 - 武器番号)\n");
    Unit& unit = Put(u"命中機", Side::Enemy, 5, 5);
    Unit& target = Put(u"二択機", Side::Neutral, 5, 6);
    WeaponChoice choice = SelectWeapon(unit, target, u"移動後");
    EXPECT_EQ(choice.weapon, 2);
    EXPECT_EQ(choice.destroyChance, 0);
    EXPECT_EQ(choice.value, 97);

    Put(u"二択機", Side::Enemy, 4, 5, u"援護兵(ザコ)");
    choice = SelectWeapon(unit, target, u"移動後");
    EXPECT_EQ(choice.weapon, 2);
    EXPECT_EQ(choice.destroyChance, 100);
    EXPECT_EQ(choice.value, 102);
    // A counter goes without support.
    EXPECT_EQ(SelectWeapon(unit, target, u"反撃").destroyChance, 0);
}

// 1600 with 再L2 deals 1600 + 3200 \ 16 = 1800 and beats a plain 1700, but not in a support attack.
TEST_F(WeaponChoiceTest, ARepeatingWeaponCountsItsSecondHitOutsideSupport) {
    EXPECT_EQ(Choose(u"再攻機", Side::Enemy, u"移動後").weapon, 2);
    EXPECT_EQ(Choose(u"再攻機", Side::Enemy, u"サポートアタック").weapon, 1);
}

// Both destroy; in a counter the first strike makes it 150.
TEST_F(WeaponChoiceTest, ACounterThatStrikesFirstIsWorthMore) {
    for (const TextView situation : {u"反撃", u"イベント"}) {
        Unit& unit = Put(u"先制機", Side::Ally, 5, 5);
        unit.UsedCounterAttack = 99;  // no counters left: only the weapon's own first strike counts
        Unit& target = Put(u"二択機", Side::Enemy, 5, 6);
        const WeaponChoice choice = SelectWeapon(unit, target, situation);
        const bool counter = situation == u"反撃";
        EXPECT_EQ(choice.weapon, counter ? 2 : 1) << ToUtf8(situation);
        EXPECT_EQ(choice.destroyChance, counter ? 150 : 100) << ToUtf8(situation);
        TakeOff(unit);
        TakeOff(target);
    }
}

// Against images (分身 with morale above 129) a pilot who reads the battle expects half the hits:
// 50 % no longer destroys, and the 4000 is worth more (nearest(4020 × 0.5) = 2010 against 1508).
TEST_F(WeaponChoiceTest, AnAllyExpectsTheTargetsImages) {
    struct Case {
        Side side;
        int morale;
        int weapon;
        int destroyChance;
    };
    for (const Case c : {Case{Side::Ally, 130, 2, 0}, Case{Side::Ally, 129, 1, 100}, Case{Side::Enemy, 130, 2, 100}}) {
        Unit& unit = Put(u"二択機", c.side, 5, 5);
        Unit& target = Put(u"分身機", c.side == Side::Ally ? Side::Enemy : Side::Neutral, 5, 6);
        target.MainPilot()->SetMoraleRaw(c.morale);
        const WeaponChoice choice = SelectWeapon(unit, target, u"移動後");
        EXPECT_EQ(choice.weapon, c.weapon) << ToUtf8(ToWord(c.side)) << " " << c.morale;
        EXPECT_EQ(choice.destroyChance, c.destroyChance) << ToUtf8(ToWord(c.side)) << " " << c.morale;
        TakeOff(unit);
        TakeOff(target);
    }
}

// A parry of level 4 takes 2 × 4 of 32 parts of the hit chance of a blade: 100 × 24 \ 32 = 75.
TEST_F(WeaponChoiceTest, AnAllyExpectsTheTargetToParryItsBlade) {
    for (const TextView pilot : {u"一般兵(ザコ)", u"剣士(ザコ)"}) {
        Unit& unit = Put(u"斬撃機", Side::Ally, 5, 5);
        Unit& target = Put(u"剣士機", Side::Enemy, 5, 6, pilot);
        const WeaponChoice choice = SelectWeapon(unit, target, u"移動後");
        EXPECT_EQ(choice.weapon, 1) << ToUtf8(pilot);
        EXPECT_EQ(choice.destroyChance, pilot == u"剣士(ザコ)" ? 75 : 100) << ToUtf8(pilot);
        TakeOff(unit);
        TakeOff(target);
    }
}

// The weapons of 効果機, one effect each.
enum EffectWeapon {
    Sleep = 1,
    BindAndNumb,
    Stone,
    Decay,
    Ruin,
    LowerAttackAndMove,
    Copy,
    Dispel,
    Weaken,
    Counter,
    Decay3
};

TEST_F(WeaponChoiceTest, EachEffectCountsOnlyWhereItChangesSomething) {
    struct Case {
        int weapon;
        TextView target;
        bool fireNearby;  // a unit with a fire weapon stands within reach of the target
        void (*setUp)(Unit& target);
        double weight;
    };
    const auto none = [](Unit&) {};
    const auto boss = [](Unit& t) { t.SetBossRank(0); };
    const Case cases[] = {
        {Sleep, u"二択機", false, none, 0.3},
        {Sleep, u"二択機", false, [](Unit& t) { t.AddCondition(u"睡眠", 1); }, 0},
        {Sleep, u"二択機", false, [](Unit& t) { t.strSpecialEffectImmune = u"眠"; }, 0},
        {BindAndNumb, u"二択機", false, none, 1.2},
        {Stone, u"二択機", false, boss, 0},
        {Decay, u"二択機", false, none, 0.5},
        {Decay, u"二択機", false, boss, 0.25},
        {Ruin, u"二択機", false, none, 0.5},
        // The third level is no plain half against a boss.
        {Decay3, u"二択機", false, none, 0.75},
        {Decay3, u"二択機", false, boss, 0.5},
        {Ruin, u"二択機", false, boss, 0.25},
        {LowerAttackAndMove, u"二択機", false, none, 0.3},
        {Copy, u"二択機", false, none, 1},
        // Only boosts with turns left can be removed.
        {Dispel, u"二択機", false, [](Unit& t) { t.AddCondition(u"攻撃力ＵＰ", 2); }, 0.3},
        {Dispel, u"二択機", false, [](Unit& t) { t.AddCondition(u"攻撃力ＵＰ", UnitCondition::kPermanent); }, 0},
        // Weakening is worth something when somebody can strike with the attribute, and once.
        {Weaken, u"二択機", false, none, 0},
        {Weaken, u"二択機", true, none, 0.2},
        {Weaken, u"二択機", true, [](Unit& t) { t.strWeakness = u"火"; }, 0},
        // Countering an attribute that the target uses; sealed, it is worth nothing.
        {Counter, u"二択機", false, none, 0},
        {Counter, u"火炎機", false, none, 0.3},
        {Counter, u"火炎機", false, [](Unit& t) { t.AddCondition(u"火属性使用不能", 1); }, 0},
    };
    for (const Case& c : cases) {
        Unit& unit = Put(u"効果機", Side::Enemy, 5, 5);
        Unit& target = Put(c.target, Side::Ally, 5, 6);
        Unit* fire = c.fireNearby ? &Put(u"火炎機", Side::Enemy, 6, 6) : nullptr;
        c.setUp(target);
        EXPECT_DOUBLE_EQ(SpecialEffectWeight(unit, c.weapon, target), c.weight)
            << c.weapon << " " << ToUtf8(c.target) << " " << c.fireNearby;
        for (Unit* placed : {&unit, &target, fire}) {
            if (placed) TakeOff(*placed);
        }
    }
}

}  // namespace
}  // namespace qel::rules_tests
