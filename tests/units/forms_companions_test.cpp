/*
 * Checks the lists a unit keeps of its servants and slaves, and what dismissing them does. Each
 * tie has two ends, an entry in the list of the holder and a pointer in the held unit, and the
 * tests set both by hand since adding to the list is a separate step. Dismissal empties the list
 * but treats the units differently: servants leave play, slaves are set free.
 */
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "harness/printers.h"
#include "map/map_grid.h"
#include "units/units_roster.h"

namespace qel::units_tests {
namespace {

using CompanionsTest = FormsTest;

TEST_F(CompanionsTest, ListsAreKeyedByIDPositionOrName) {
    Unit& summoner = Crewed(u"変身前", u"新兵");
    Unit& servant = Crewed(u"ジム", u"古兵");
    summoner.AddServant(servant);
    summoner.AddServant(servant);
    EXPECT_EQ(summoner.CountServant(), 1) << "a servant is listed once";
    EXPECT_EQ(summoner.Servant(servant.ID), &servant);
    EXPECT_EQ(summoner.Servant(1), &servant);
    EXPECT_EQ(summoner.Servant(u"ジム"), &servant);
    // An unknown name yields a null pointer, and deleting by such a name leaves the list as it
    // was.
    EXPECT_EQ(summoner.Servant(u"ガンタンク"), nullptr);
    summoner.DeleteServant(u"ガンタンク");
    EXPECT_EQ(summoner.CountServant(), 1);
}

TEST_F(CompanionsTest, DismissingServantsSendsThemOutOfPlay) {
    LoadMap();
    Unit& summoner = Deployed(u"変身前", u"新兵", 2, 2);
    Unit& servant = Deployed(u"ジム", u"古兵", 3, 3);
    servant.Summoner = &summoner;
    summoner.AddServant(servant);
    summoner.DismissServant();
    EXPECT_EQ(servant.Status, UnitStatus::Discarded);
    // Leaving play includes giving up the square, or the map would still point to a discarded
    // unit.
    EXPECT_EQ(Map::UnitAtPoint(3, 3), nullptr);
    EXPECT_EQ(summoner.CountServant(), 0);
}

TEST_F(CompanionsTest, AMergedServantIsSplitOffFirst) {
    LoadMap();
    Unit& summoner = Deployed(u"変身前", u"新兵", 1, 1);
    Unit& front = Deployed(u"前パーツ", u"古兵", 3, 3);
    Deployed(u"後パーツ", u"機械兵", 4, 3);
    Unit& whole = *Units::Add(u"合体後", 0, Side::Ally);
    front.Combine(u"合体後");
    // The servant on the list is the part, which by now is merged into whole. Discarding it
    // directly would leave the combined unit on the map with a part out of play, so the split
    // comes first.
    summoner.AddServant(front);
    summoner.DismissServant();
    EXPECT_EQ(whole.Status, UnitStatus::OtherForm);
    EXPECT_EQ(front.Status, UnitStatus::Discarded);
}

TEST_F(CompanionsTest, DismissingSlavesFreesOnlyThoseThisUnitHolds) {
    Unit& master = Crewed(u"変身前", u"新兵");
    Unit& other = Crewed(u"ジム", u"機械兵");
    Unit& mine = Crewed(u"ジム", u"古兵", 10, Side::Enemy);
    Unit& theirs = Crewed(u"ジム", u"ケイ", 10, Side::Enemy);
    // Both units go onto the list of master, but the second one's Master pointer names other. That
    // pointer, not the list, decides who is freed.
    for (auto [slave, holder] : {std::pair{&mine, &master}, std::pair{&theirs, &other}}) {
        slave->AddCondition(u"魅了", -1);
        slave->Master = holder;
        master.AddSlave(*slave);
    }
    master.DismissSlave();
    EXPECT_FALSE(mine.IsConditionSatisfied(u"魅了"));
    EXPECT_EQ(mine.Master, nullptr);
    EXPECT_TRUE(theirs.IsConditionSatisfied(u"魅了"));
    EXPECT_EQ(theirs.Master, &other);
    // The list is emptied completely, including the unit that stays charmed by its other master.
    EXPECT_EQ(master.CountSlave(), 0);
}

}  // namespace
}  // namespace qel::units_tests
