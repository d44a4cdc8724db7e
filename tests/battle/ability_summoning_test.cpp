// Summoning: how many come, where they stand, who crews them and what binds them to the user.
#include <algorithm>

#include "ability_fixture.h"
#include "battle/abilities/ability.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::ability_tests {
namespace {

class Summoning : public AbilityTest {
protected:
    Summoning() : user(Crewed(u"支援機", u"技師", 5, 5)) {}
    // ExecuteAbility can point its last argument at another unit, so it gets a local pointer and
    // the user reference stays as it was.
    bool Use(int a) {
        Unit* t = &user;
        return ExecuteAbility(user, a, t);
    }

    Unit& user;
};

TEST_F(Summoning, ServantsStandTowardTheNearestEnemyAndAcrossFromIt) {
    Crewed(u"標的機", u"兵士(ザコ)", 8, 5, Side::Enemy);
    // 2.5 rounds to 2.
    EXPECT_FALSE(Use(SummonMany));
    ASSERT_EQ(user.CountServant(), 2);
    Unit& first = *user.Servant(1);
    Unit& second = *user.Servant(2);
    // The enemy is three squares off along x, so the first servant takes x + 1 and the second a
    // square at right angles to that line.
    EXPECT_EQ(Map::UnitGrid(6, 5), &first);
    EXPECT_EQ(Map::UnitGrid(5, 4), &second);
    for (Unit* servant : {&first, &second}) {
        EXPECT_EQ(servant->Summoner, &user);
        EXPECT_EQ(servant->Party0(), Side::Ally);
        EXPECT_EQ(servant->ConditionLifetime(u"残り時間"), 3);
        // The tie to the summoner is kept twice: as the unit in Summoner and as its main pilot's
        // ID in StoredMode.
        EXPECT_EQ(servant->StoredMode(), user.MainPilot()->ID);
        EXPECT_EQ(servant->MainPilot()->Level(), 10);
    }
}

TEST_F(Summoning, OnlyTheNearestEnemyCounts) {
    Crewed(u"標的機", u"兵士(ザコ)", 5, 6);
    Crewed(u"標的機", u"兵士(ザコ)", 5, 2, Side::Enemy);
    Crewed(u"標的機", u"兵士(ザコ)", 9, 5, Side::Enemy);
    Use(SummonMany);
    ASSERT_EQ(user.CountServant(), 2);
    // The enemy at (5, 2) is three squares away and the one at (9, 5) four, so the first servant
    // goes to y - 1. Had the farther one counted, it would stand at (6, 5).
    EXPECT_EQ(Map::UnitGrid(5, 4), user.Servant(1));
    EXPECT_EQ(Map::UnitGrid(4, 5), user.Servant(2));
}

TEST_F(Summoning, ANamedSpiritIsAnNpcForAnAlliedSummoner) {
    EXPECT_FALSE(Use(SummonSpirit));
    ASSERT_EQ(user.CountServant(), 1);
    EXPECT_EQ(user.Servant(1)->Party0(), Side::Npc);
    EXPECT_EQ(user.Servant(1)->MainPilot()->Name(), u"精霊");
}

TEST_F(Summoning, AUnitAlreadyInPlayIsNotSummonedAgain) {
    Unit& spirit = Crewed(u"精霊", u"精霊", 1, 1);
    // A summon that succeeds returns false as well, so the checks that follow are what show that
    // nothing was summoned.
    EXPECT_FALSE(Use(SummonSpirit));
    EXPECT_EQ(user.CountServant(), 0);
    EXPECT_EQ(Map::UnitGrid(1, 1), &spirit);
    EXPECT_EQ(spirit.Summoner, nullptr);
}

TEST_F(Summoning, AServantWithNowhereToStandIsDiscarded) {
    // Every square is taken.
    Unit& crowd = Unmanned(u"標的機", 1, 1);
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            // One unit's pointer fills the free squares, which is enough to make them taken; the
            // user keeps its own square.
            if (!Map::UnitGrid(x, y)) Map::UnitGrid(x, y) = &crowd;
        }
    }
    EXPECT_FALSE(Use(SummonFamiliar));
    EXPECT_EQ(user.CountServant(), 0);
    ASSERT_FALSE(Narrated().empty());
    EXPECT_EQ(Narrated().back(), u"支援機は使い魔の召喚に失敗した。");
    // The failed servant is not among the user's servants but stays in the roster, so it is looked
    // up there by name.
    const std::vector<Unit*> all = Units::Snapshot();
    const auto familiar = std::ranges::find(all, Text{u"使い魔"}, &Unit::Name);
    ASSERT_NE(familiar, all.end());
    EXPECT_EQ((*familiar)->Status, UnitStatus::Discarded);
}

}  // namespace
}  // namespace qel::ability_tests
