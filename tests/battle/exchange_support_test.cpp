// Who joins an attack or takes a hit from beside the attacker or the defender, and how often.
#include "battle/attack.h"
#include "exchange_fixture.h"
#include "map/map_grid.h"
#include "rules/support_attack.h"
#include "units/pilot.h"

namespace qel::exchange_tests {
namespace {

using ExchangeSupport = ExchangeTest;

// Each limit is read through a fresh unit, so the pilot is all that sets the three machines of one
// definition apart. The plain one, flown by the fixture's default pilot, has no support attacks at
// all.
TEST_F(ExchangeSupport, TheLimitsComeFromTheMainPilotsSkills) {
    Unit& helper = Make(u"標準機", Side::Ally, 1, 1, u"援護者(ザコ)");
    Unit& plain = Make(u"標準機", Side::Ally, 2, 1);
    Unit& first = Make(u"標準機", Side::Ally, 3, 1, u"先手(ザコ)");
    // 援護 2 counts for attacks and guards alike, over 援護攻撃 1.
    EXPECT_EQ(MaxSupportAttack(helper), 2);
    EXPECT_EQ(MaxSupportGuard(helper), 2);
    EXPECT_EQ(MaxSupportAttack(plain), 0);
    EXPECT_EQ(MaxCounterAttack(first), 2);
    // Morale is the only thing that changes between the two readings, and at 120 it lifts the
    // limit from 2 to 1000.
    first.MainPilot()->SetMoraleRaw(120);
    EXPECT_EQ(MaxCounterAttack(first), 1000);
}

TEST_F(ExchangeSupport, TheLeftNeighbourWinsATieAndAConfusedAttackerGetsNobody) {
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
    // The right helper is made first and matches the left one in machine and pilot, so the left
    // one's win cannot come from the order of creation.
    Unit& right = Make(u"標準機", Side::Ally, 6, 5, u"援護者(ザコ)");
    Unit& left = Make(u"標準機", Side::Ally, 4, 5, u"援護者(ザコ)");
    Unit& target = Make(u"標準機", Side::Enemy, 5, 7);
    EXPECT_EQ(LookForSupportAttack(attacker, &target), &left);
    // Two used attacks meet this pilot's limit of 2, which takes the left helper out and leaves
    // the right one.
    left.UsedSupportAttack = 2;
    EXPECT_EQ(LookForSupportAttack(attacker, &target), &right);
    EXPECT_EQ(LookForSupportAttack(attacker, nullptr), &right);
    EXPECT_EQ(LookForSupportAttack(attacker, &right), nullptr) << "nobody helps against its own side";
    attacker.AddCondition(u"混乱", 1);
    EXPECT_EQ(LookForSupportAttack(attacker, &target), nullptr);
}

TEST_F(ExchangeSupport, AGuardIsTheSturdiestNeighbourThatIsWillingAndAble) {
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
    Unit& defender = Make(u"標準機", Side::Enemy, 5, 6);
    // Both guards have the same pilot, so the choice between them rests on their machines.
    Unit& left = Make(u"標準機", Side::Enemy, 4, 6, u"守護者(ザコ)");
    Unit& right = Make(u"大型機", Side::Enemy, 6, 6, u"守護者(ザコ)");
    EXPECT_EQ(LookForSupportGuard(defender, attacker, 1), &right);
    right.UsedSupportGuard = 1;
    EXPECT_EQ(LookForSupportGuard(defender, attacker, 1), &left);
    // The left guard is still free, as the line above shows, so the refusal comes from the weapon
    // alone.
    EXPECT_EQ(LookForSupportGuard(defender, attacker, MapGun), nullptr) << "a map weapon is never guarded against";
}

TEST_F(ExchangeSupport, AHumanDoesNotGuardAMachine) {
    Unit& attacker = Make(u"標準機", Side::Ally, 5, 5);
    Unit& defender = Make(u"標準機", Side::Enemy, 5, 6, u"機械兵(ザコ)");
    // The same machine, pilot and square as the guard chosen in the test above; what rules it out
    // here is the defender's pilot.
    Make(u"大型機", Side::Enemy, 6, 6, u"守護者(ザコ)");
    EXPECT_EQ(LookForSupportGuard(defender, attacker, 1), nullptr);
}

TEST_F(ExchangeSupport, ACombinationFiredWithNoMapLoadedHasNoPartnersToShowOrCharge) {
    ASSERT_TRUE(Map::MapFileName.empty());
    Unit& attacker = Make(u"合体機", Side::Ally, 5, 5);
    Unit& partner = Make(u"標準機", Side::Ally, 4, 5);
    Unit& target = Make(u"標準機", Side::Enemy, 5, 6);
    Rolls({100, 1});
    Attack(attacker, Combined, target, u"", u"", false);
    EXPECT_EQ(target.HP(), 5000 - 1800);
    EXPECT_EQ(partner.EN(), 100);
    EXPECT_EQ(LastSaid(), u"標準機は[1800]のダメージを受けた。;残りＨＰは3200（損傷率 = 36％）");
}

}  // namespace
}  // namespace qel::exchange_tests

namespace qel::exchange_tests {
namespace {

TEST_F(ExchangeSupport, APartnerWithoutTheWeaponPaysWhatTheWeaponCostsAndIsNamedInTheOpening) {
    // The map name is a global that outlives the test. The destructor empties it however the test
    // ends, because the test above requires it to be empty.
    struct OnAMap {
        OnAMap() { Map::MapFileName = u"test.map"; }
        ~OnAMap() { Map::MapFileName.clear(); }
    } onAMap;
    Unit& attacker = Make(u"合体機", Side::Ally, 5, 5);
    Unit& partner = Make(u"標準機", Side::Ally, 4, 5);
    Unit& target = Make(u"標準機", Side::Enemy, 5, 6);
    Rolls({100, 1});
    Attack(attacker, Combined, target, u"", u"", false);
    // The damage is the same 1800 as with no map loaded: the partner changes the costs and the
    // narration, not the hit.
    EXPECT_EQ(target.HP(), 5000 - 1800);
    EXPECT_EQ(Said().front(), u"合体機は[標準機]と共に[合体砲]で攻撃をかけた。;命中率 = 100％（1％）");
    // The attacker's own cost of 10 EN and 5 morale a level of 気, paid by the partner too.
    EXPECT_EQ(attacker.EN(), 90);
    EXPECT_EQ(partner.EN(), 90);
    EXPECT_EQ(partner.MainPilot()->Morale(), 95);
}

}  // namespace
}  // namespace qel::exchange_tests
