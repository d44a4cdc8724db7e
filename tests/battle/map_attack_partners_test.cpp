// What the partners of a combination weapon pay after a map attack.
#include "battle/map_attack.h"
#include "battle/map_attacks/partner_spending.h"
#include "map_attack_fixture.h"
#include "units/unit.h"

namespace qel::map_attack_tests {
namespace {

class MapPartners : public MapAttackTest {
protected:
    MapPartners() : gunner(Make(u"広域機", 5, 5, Side::Ally)) {}

    Unit& gunner;
};

TEST_F(MapPartners, APartnerPaysItsOwnWeaponWhenItHasItAndTheUsersCostsWhenNot) {
    Unit& twin = Make(u"僚機", 4, 5, Side::Ally);
    Unit& stranger = Make(u"的機", 6, 5, Side::Ally);
    ChargeWeaponPartners(gunner, Joint, u"連携砲", {&twin, &stranger});
    // The twin spends a bullet of its own weapon and nothing of the user's price.
    EXPECT_EQ(twin.Bullet(1), 1);
    EXPECT_EQ(twin.EN(), twin.MaxEN());
    EXPECT_EQ(twin.HP(), twin.MaxHP());
    // The other pays 10 EN and half its HP (3000 × 5 ÷ 10).
    EXPECT_EQ(stranger.EN(), stranger.MaxEN() - 10);
    EXPECT_EQ(stranger.HP(), 1500);
    EXPECT_EQ(stranger.Status, UnitStatus::Deployed);
}

TEST_F(MapPartners, APartnerLeftWithoutHPByTheUsersCostIsDestroyed) {
    Unit& stranger = Make(u"的機", 6, 5, Side::Ally);
    stranger.SetHP(1000);
    ChargeWeaponPartners(gunner, Joint, u"連携砲", {&stranger});
    EXPECT_EQ(stranger.HP(), 0);
    EXPECT_EQ(stranger.Status, UnitStatus::Destroyed);
}

TEST_F(MapPartners, AnOwnWeaponOfSelfDestructionDestroysAPartnerWithoutPartsToShed) {
    // The user's weapon has no "自"; the partner's own has.
    Unit& martyr = Make(u"捨身僚機", 4, 5, Side::Ally);
    ChargeWeaponPartners(gunner, Joint, u"連携砲", {&martyr});
    EXPECT_EQ(martyr.Status, UnitStatus::Destroyed);
}

TEST_F(MapPartners, APartnerLeftStandingByACostOfHPGoesOnToChangeForm) {
    struct Case {
        const char16_t* partner;
        const char16_t* user;
        int w;
        const char16_t* weaponName;
    };
    const Case cases[] = {
        // Its own weapon costs half its HP and changes it by the technique named for the weapon.
        {u"失変僚機", u"広域機", Joint, u"連携砲"},
        // It lacks the weapon: it pays the user's half and goes back to its normal mode.
        {u"復帰僚機", u"失変砲機", 2, u"失変連携砲"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.partner));
        Unit& user = Make(c.user, 2, 2, Side::Ally);
        Unit& partner = Make(c.partner, 3, 2, Side::Ally);
        ChargeWeaponPartners(user, c.w, c.weaponName, {&partner});
        EXPECT_EQ(partner.HP(), 1500);
        EXPECT_EQ(partner.CurrentForm().Name(), u"変形後機");
        EXPECT_EQ(partner.CurrentForm().Status, UnitStatus::Deployed);
    }
}

}  // namespace
}  // namespace qel::map_attack_tests

namespace qel::map_attack_tests {
namespace {

TEST_F(MapPartners, APartnerInTheAreaIsLitButNotHitAndPaysAfterTheAttack) {
    Unit& twin = Make(u"僚機", 4, 5, Side::Ally);
    Unit& enemy = Make(u"的機", 6, 5);
    MapAttack(gunner, Joint, 5, 5, true);
    EXPECT_LT(enemy.HP(), enemy.MaxHP());
    EXPECT_EQ(twin.HP(), twin.MaxHP());
    EXPECT_EQ(twin.Bullet(1), 1);
    // The user pays its own price: 10 EN and half its HP.
    EXPECT_EQ(gunner.EN(), gunner.MaxEN() - 10);
    EXPECT_EQ(gunner.HP(), 1500);
}

}  // namespace
}  // namespace qel::map_attack_tests
