// What follows a use: experience, the user's own fall or change of form, and failures.
#include "ability_fixture.h"
#include "battle/abilities/ability.h"
#include "rules/availability.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::ability_tests {
namespace {

// Gives a test a crewed user and a damaged target next to each other. Tests read the user's Status
// after it has fallen, so the Unit object has to outlive its destruction.
class Aftermath : public AbilityTest {
protected:
    Aftermath() : user(Crewed(u"支援機", u"技師", 5, 5)), target(Crewed(u"標的機", u"兵士(ザコ)", 6, 5)) {
        // Leaves room for a repair; at full HP a repair changes nothing and the use counts as
        // failed.
        target.SetHP(1000);
    }
    bool Use(int a) {
        Unit* t = &target;
        return ExecuteAbility(user, a, t);
    }

    Unit& user;
    Unit& target;
};

TEST_F(Aftermath, AUseThatTookEffectTeachesTheCrewUnlessTheScenarioSaysNo) {
    EXPECT_TRUE(Use(Repair));
    EXPECT_GT(user.MainPilot()->Exp(), 0);
}

TEST_F(Aftermath, NoExperienceUnderTheOptionOrFromAScript) {
    DefineOption(u"アビリティ経験値無効");
    EXPECT_TRUE(Use(Repair));
    EXPECT_EQ(user.MainPilot()->Exp(), 0);
}

TEST_F(Aftermath, NoExperienceWhenTheUseChangedNothing) {
    target.SetHP(target.MaxHP());
    EXPECT_FALSE(Use(Repair));
    EXPECT_EQ(user.MainPilot()->Exp(), 0);
}

TEST_F(Aftermath, ASelfSacrificeDestroysAUserWithoutSeparableParts) {
    EXPECT_TRUE(Use(SacrificeRepair));
    // The repair of 600 arrives although the user is lost in giving it.
    EXPECT_EQ(target.HP(), 1600);
    EXPECT_EQ(user.Status, UnitStatus::Destroyed);
}

TEST_F(Aftermath, AFailureStillPaysAndStillDestroys) {
    // Fixes the roll so that the ability misses; the target's HP stays put, but the sacrifice is
    // still made.
    FixDice(10);
    EXPECT_FALSE(Use(HardSacrifice));
    EXPECT_EQ(target.HP(), 1000);
    EXPECT_EQ(user.Status, UnitStatus::Destroyed);
}

TEST_F(Aftermath, ALossOfHPToNoughtDestroysTheUser) {
    // Exactly the price of the ability, 3000 × 2 ÷ 10 = 600, so the user lands on 0 and not below
    // it.
    user.SetHP(600);
    EXPECT_TRUE(Use(Wasting));
    EXPECT_EQ(user.Status, UnitStatus::Destroyed);
}

TEST_F(Aftermath, PartnersPayTheirOwnAbilityOrElseTheUsersCosts) {
    Unit& twin = Crewed(u"支援機", u"兵士(ザコ)", 4, 5);
    // The user's own cost is paid here, apart from the call that charges the partners.
    UseAbility(user, Volley);
    ChargeAbilityPartners(user, Volley, u"一斉修理", {&twin, &target});
    // The twin spends a use of its own; the other has no such ability and no cost to pay for it.
    EXPECT_EQ(twin.Stock(Volley), 3);
    EXPECT_EQ(target.HP(), 1000);

    // 500 is less than the 600 HP the partner is about to pay, whereas the twin pays from a full
    // 3000 and survives.
    target.SetHP(500);
    ChargeAbilityPartners(user, Wasting, u"消耗修理", {&twin, &target});
    // The user's price: 10 EN, 3000 × 2 ÷ 10 HP and exhaustion; at 0 HP the partner falls.
    EXPECT_EQ(twin.EN(), 90);
    EXPECT_EQ(twin.HP(), 2400);
    EXPECT_EQ(target.EN(), 90);
    EXPECT_EQ(target.ConditionLifetime(u"消耗"), 1);
    EXPECT_EQ(target.Status, UnitStatus::Destroyed);
}

TEST_F(Aftermath, AnItemWhoseLastUseIsSpentIsUsedUp) {
    Item& kit = *Items::Add(u"修理キット");
    user.AddItem(kit);
    // The kit's ability is added behind the unit's own, so the count is also its index. The
    // assertion that follows stops the test if that order ever changes.
    const int a = user.CountAbility();
    ASSERT_EQ(user.Ability(a).Name, u"応急修理");
    EXPECT_TRUE(Use(a));
    EXPECT_FALSE(kit.Exist);
    EXPECT_EQ(user.CountItem(), 0);
    // The ability goes together with the item, so indexes and counts taken before the use no
    // longer hold.
    EXPECT_EQ(user.CountAbility(), a - 1);
}

TEST_F(Aftermath, OfTwoLikeItemsTheOneWhoseLastUseWasSpentGoes) {
    Item& first = *Items::Add(u"修理キット");
    Item& second = *Items::Add(u"修理キット");
    user.AddItem(first);
    user.AddItem(second);
    // Two kits add two abilities of the same name at the end of the list; one before the last
    // belongs to the first kit. The kit to remove must be found by whose use was spent, because
    // the name fits both.
    const int a = user.CountAbility() - 1;
    ASSERT_EQ(user.Ability(a).Name, u"応急修理");
    EXPECT_TRUE(Use(a));
    EXPECT_FALSE(first.Exist);
    EXPECT_TRUE(second.Exist);
    ASSERT_EQ(user.CountItem(), 1);
    EXPECT_EQ(user.Item(1), &second);
    // The kit that is left keeps its use.
    EXPECT_EQ(user.Stock(a), 1);
}

}  // namespace
}  // namespace qel::ability_tests
