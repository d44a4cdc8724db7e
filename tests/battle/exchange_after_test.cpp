// What follows the last pass: a second strike, and what the weapon costs the attacker.
#include <algorithm>

#include "battle/attack.h"
#include "data/weapon_data.h"
#include "exchange_fixture.h"
#include "map/map_grid.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/selection.h"

namespace qel::exchange_tests {
namespace {

class ExchangeAfter : public ExchangeTest {
protected:
    // Built anew for every test and adjacent to (5, 5), where most attackers are placed.
    Unit& target = Make(u"大型機", Side::Enemy, 5, 6);
};

TEST_F(ExchangeAfter, AReattackSkillRollsOfThirtyTwoBeforeTheWeaponsOwnRoll) {
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5, u"再攻撃者(ザコ)");
    // Level 4 doubles against a target whose pilot is not sharper: 8 of 32. The other rolls are
    // the dodge's (2 sides) before each pass's hit.
    Rolls({100, 1, 100, 1}, {2, 8});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_EQ(CountAsked(32), 1);
    EXPECT_EQ(CountAsked(16), 0) << "the weapon's own roll is made only when the skill fails";
    // One hit takes at most 1800 here, so a greater loss proves that the second strike landed.
    EXPECT_LT(target.HP(), 8000 - 1800);
    bool again = false;
    // Only the beginning is compared, because the result of the strike follows in the same text.
    for (const Text& said : Said()) again = again || said.starts_with(u"標準機は再度[ライフル]で攻撃をかけた。;");
    EXPECT_TRUE(again);

    // Full HP again, so that the loss below is that of one attack. A 9 just misses the 8 in 32.
    target.SetHP(8000);
    Rolls({100, 1}, {2, 9});
    Attack(attacker, Rifle, target, u"", u"", false);
    // Stops the test if no such die was asked; the iterator below would otherwise be the end and
    // must not be read.
    ASSERT_EQ(CountAsked(32), 1);
    const auto skill = std::find(sidesAsked.begin(), sidesAsked.end(), 32);
    // The weapon's own die has to come directly after the skill's failed one, which the counts
    // alone would not show.
    EXPECT_EQ(*(skill + 1), 16);
    EXPECT_GT(target.HP(), 8000 - 2 * 1800);
}

TEST_F(ExchangeAfter, ASacrificeDestroysTheAttackerUnlessItCanShedAPart) {
    Unit& plain = Make(u"標準機", Side::Ally, 5, 5);
    Rolls({100, 1});
    Attack(plain, Sacrifice, target, u"", u"", false);
    // The target survives, so the attacker is lost to its own weapon and not in exchange for a
    // kill.
    EXPECT_GT(target.HP(), 0);
    EXPECT_EQ(plain.Status, UnitStatus::Destroyed);

    Unit& parted = Make(u"分離機", Side::Ally, 4, 6);
    Rolls({100, 1});
    Attack(parted, Sacrifice, target, u"", u"", false);
    // Shedding a part swaps in another unit object, so the survivor has to be fetched through
    // CurrentForm; `parted` still refers to the old form.
    Unit& core = parted.CurrentForm();
    ASSERT_NE(&core, &parted);
    EXPECT_EQ(core.Name(), u"コア機");
    EXPECT_EQ(core.Status, UnitStatus::Deployed);
    EXPECT_EQ(core.HP(), core.MaxHP());
    // The core inherits no action, since its side has just attacked. A part shed by the side that
    // is not in its phase starts with 0 used instead.
    EXPECT_EQ(core.UsedAction, core.MaxAction());
    EXPECT_EQ(LastSaid(), u"分離機は破壊されたパーツを分離させた。");
}

TEST_F(ExchangeAfter, HiddenUnitsAreIdentifiedOnlyUnderTheOptionAndOtherwiseRevealed) {
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
    // Without the option, the hiding condition of either side goes.
    attacker.AddCondition(u"ユニット情報隠蔽", -1);
    target.AddCondition(u"ユニット情報隠蔽", -1);
    Rolls({100, 1});
    Attack(attacker, Rifle, target, u"", u"", false);
    EXPECT_FALSE(attacker.IsConditionSatisfied(u"ユニット情報隠蔽"));
    EXPECT_FALSE(target.IsConditionSatisfied(u"ユニット情報隠蔽"));
    EXPECT_FALSE(target.IsConditionSatisfied(u"識別済み"));
    // With it, the enemy is marked as identified for good; the ally is not.
    DefineOption(u"ユニット情報隠蔽");
    // This attack misses, and the enemy is identified all the same: being attacked is enough.
    Rolls({100, 100});
    Attack(attacker, Rifle, target, u"", u"", false);
    ASSERT_TRUE(target.IsConditionSatisfied(u"識別済み"));
    EXPECT_EQ(target.ConditionLifetime(u"識別済み"), -1);
    EXPECT_EQ(target.ConditionLevel(u"識別済み"), 0);
    EXPECT_EQ(target.ConditionData(u"識別済み"), u"非表示");
    EXPECT_FALSE(attacker.IsConditionSatisfied(u"識別済み"));
}

TEST_F(ExchangeAfter, TheLastShotOfAnItemsWeaponUsesUpThatItemAlone) {
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
    Item& grenade = *Items::Add(u"投擲弾");
    Item& spear = *Items::Add(u"投擲槍");
    attacker.AddItem(grenade);
    attacker.AddItem(spear);
    // The weapons of items come after the unit's own in the order the items were added, so the
    // last index is the spear's. Its single round makes this shot the last one.
    const int w = attacker.CountWeapon();
    ASSERT_EQ(attacker.Weapon(w).Name, u"投擲槍");
    ASSERT_EQ(attacker.Bullet(w), 1);
    Rolls({100, 1});
    Attack(attacker, w, target, u"", u"", false);
    EXPECT_FALSE(spear.Exist);
    EXPECT_TRUE(grenade.Exist);
    ASSERT_EQ(attacker.CountItem(), 1);
    EXPECT_EQ(attacker.Item(1), &grenade);
}

TEST_F(ExchangeAfter, OfTwoItemsOfOneKindTheOneWhoseShotWasFiredIsUsedUp) {
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
    Item& first = *Items::Add(u"投擲槍");
    Item& second = *Items::Add(u"投擲槍");
    attacker.AddItem(first);
    attacker.AddItem(second);
    const int w = attacker.CountWeapon();
    // Both spears give a weapon of the same name, at w - 1 and w. Firing w must use up the second
    // item; a search by name would find the first.
    ASSERT_EQ(attacker.Weapon(w - 1).Name, u"投擲槍");
    Rolls({100, 1});
    Attack(attacker, w, target, u"", u"", false);
    EXPECT_TRUE(first.Exist);
    EXPECT_FALSE(second.Exist);
    ASSERT_EQ(attacker.CountItem(), 1);
    EXPECT_EQ(attacker.Item(1), &first);
    // The weapon that remains is the first spear's, and its round is untouched: the spent count
    // did not pass to it when the list closed up.
    EXPECT_EQ(attacker.Bullet(attacker.CountWeapon()), 1);
}

}  // namespace
}  // namespace qel::exchange_tests

namespace qel::exchange_tests {
namespace {

TEST_F(ExchangeAfter, TheAttackersPowersEndWithTheAttackOrTheHitButNotInASupportAttack) {
    struct Case {
        const char* what;
        const char16_t* mode;
        bool hits;
        // These two say whether a power is still in effect afterwards. After a miss 集中 is gone and
        // 狙撃 remains; after a hit both are gone.
        bool untilAttack;
        bool untilHit;
        bool spent;
    };
    const Case cases[] = {
        {"a hit ends both", u"", true, false, false, true},
        {"a miss keeps those until a hit", u"", false, false, true, true},
        {"a support attack keeps them all", u"援護攻撃", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Unit& attacker = Make(u"標準機", Side::Ally, 1, 1);
        Unit& other = Make(u"高速機", Side::Enemy, 1, 2);
        // One power for each way of ending: 集中 goes with the attack, 狙撃 with a hit, and 捨身
        // outlasts all three cases.
        for (const TextView power : {u"集中", u"狙撃", u"捨身"}) attacker.MakeSpecialPowerInEffect(power);
        Commands::AttackUnit = &attacker;
        // The first roll is the critical's and the second the hit's, so 1 lands and 100 misses.
        Rolls({100, c.hits ? 1 : 100});
        Attack(attacker, Rifle, other, c.mode, u"", false);
        EXPECT_EQ(other.HP() < other.MaxHP(), c.hits);
        EXPECT_EQ(attacker.IsSpecialPowerInEffect(u"集中"), c.untilAttack);
        EXPECT_EQ(attacker.IsSpecialPowerInEffect(u"狙撃"), c.untilHit);
        EXPECT_TRUE(attacker.IsSpecialPowerInEffect(u"捨身"));
        EXPECT_EQ(attacker.IsConditionSatisfied(u"消耗"), c.spent);
        // The next case uses the same two squares, so the units are taken off and the grid is
        // emptied.
        attacker.Status = other.Status = UnitStatus::Away;
        Map::UnitGrid(1, 1) = Map::UnitGrid(1, 2) = nullptr;
    }
}

TEST_F(ExchangeAfter, AbsoluteDestructionLeavesNoHeroARollToRiseAgain) {
    Unit& attacker = Make(u"標準機", Side::Ally, 1, 1);
    Unit& hero = Make(u"標準機", Side::Enemy, 1, 2, u"英雄者(ザコ)");
    attacker.MakeSpecialPowerInEffect(u"破壊");
    // Only the critical's roll is supplied; the outcome does not depend on a roll to hit.
    Rolls({100});
    Attack(attacker, Rifle, hero, u"", u"防御", false);
    EXPECT_EQ(hero.Status, UnitStatus::Destroyed);
    // The guard is narrated but halves nothing: the target loses its full 5000.
    EXPECT_EQ(LastSaid(), u"標準機は防御行動をとった。;標準機は[5000]のダメージを受け破壊された。");
    // An ordinary kill asks for one die of sixteen for the hero, even when the pilot lacks the
    // skill. Here neither that die nor one for a second strike is thrown.
    EXPECT_EQ(CountAsked(16), 0);
}

}  // namespace
}  // namespace qel::exchange_tests

namespace qel::exchange_tests {
namespace {

TEST_F(ExchangeAfter, MoraleSkillsAddTheirLevelsAndTheSumIsRoundedToEven) {
    struct Case {
        const char* what;
        const char16_t* target;
        int roll;
        int attackerMorale;
        int targetMorale;
    };
    // The morale is rounded after the addition, not the gain before it. In the first case 101 +
    // 2.5 = 103.5 gives 104, whereas rounding 2.5 to 2 beforehand would give 103.
    const Case cases[] = {
        // 100 + 1.5; the target gains 1 for the hit, then 2.5.
        {"a hit", u"大型機", 1, 102, 104},
        // 100 + 0.5 and 100 + 1.5, each to the even number.
        {"a miss", u"高速機", 100, 100, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Unit& attacker = Make(u"標準機", Side::Ally, 1, 1, u"意気者(ザコ)");
        Unit& other = Make(c.target, Side::Enemy, 1, 2, u"粘り者(ザコ)");
        Rolls({100, c.roll});
        Attack(attacker, Rifle, other, u"", u"", false);
        EXPECT_EQ(attacker.MainPilot()->Morale(), c.attackerMorale);
        EXPECT_EQ(other.MainPilot()->Morale(), c.targetMorale);
        // As above, the squares are cleared so that the next case can place its own pair there.
        attacker.Status = other.Status = UnitStatus::Away;
        Map::UnitGrid(1, 1) = Map::UnitGrid(1, 2) = nullptr;
    }
}

}  // namespace
}  // namespace qel::exchange_tests
