/*
 * Single units are made from the test definitions and questioned about rank, class, side, enemies
 * and forms. A unit has a stored side, Party0, and an effective one, Party, which its conditions
 * and its master can change; the questions of ally and enemy also depend on conditions and on the
 * mode. Forms of one unit belong together, so a change to one can show in another. The dice, the
 * running phase and the definitions are shared state: a test that loads dice or edits a definition
 * puts them back.
 */
#include <gtest/gtest.h>

#include "base/dice.h"
#include "data/unit_data.h"
#include "harness/printers.h"
#include "support/game_state.h"
#include "units/unit.h"
#include "units/units_roster.h"
#include "units_fixture.h"

namespace qel::units_tests {
namespace {

using UnitRecordTest = UnitsTest;

// The unit belongs to the roster; callers hold a reference. Rank starts at 0, and the name must be
// defined, since the result of Add is dereferenced unchecked.
Unit& Make(TextView name, Side side = Side::Ally) { return *Units::Add(name, 0, side); }

TEST_F(UnitRecordTest, RanksStopAt999) {
    Unit& unit = Make(u"ジム");
    unit.SetRank(1500);
    // A rank beyond the limit is cut down to it, not refused.
    EXPECT_EQ(unit.Rank(), 999);
}

TEST_F(UnitRecordTest, ABossCostsMoreToRepair) {
    Unit& unit = Make(u"ジム");
    unit.SetBossRank(2);
    unit.SetRank(10);
    EXPECT_EQ(unit.Value(), 2500);
    EXPECT_EQ(unit.ExpValue(), 140);
}

TEST_F(UnitRecordTest, TheClassWithoutItsOwnerGroup) {
    struct Case {
        TextView written;
        TextView class0;
    };
    // Outer parentheses go first, then a trailing group that ends in 専用. In the fourth case the
    // outer pair falls away, and the group is matched with its inner (若者) counted, which leaves
    // 人間. The last case has no opening parenthesis, so the text stays as written.
    const Case cases[] = {
        {u"汎用", u"汎用"},         {u"(人間)", u"人間"},
        {u"戦車(Ａ専用)", u"戦車"}, {u"(人間(女性(若者)専用))", u"人間"},
        {u"剣専用)", u"剣専用)"},
    };
    // This is the shared definition, not a copy, so the class is kept and written back at the end
    // for the tests that follow.
    UnitData& data = *Qel::UnitDefList().Item(u"ジム");
    const Text original = data.Class;
    Unit unit;
    unit.Data = &data;
    for (const Case& c : cases) {
        data.Class = Text{c.written};
        EXPECT_EQ(unit.Class0(), c.class0) << ToUtf8(c.written);
    }
    data.Class = original;
}

TEST_F(UnitRecordTest, CharmAndPossessionLendTheMastersSide) {
    Unit& master = Make(u"ジム", Side::Ally);
    Unit& enemy = Make(u"ジム", Side::Enemy);
    enemy.Master = &master;
    EXPECT_EQ(enemy.Party(), Side::Enemy) << "a master without charm changes nothing";
    enemy.AddCondition(u"魅了", 2);
    // Charm by an ally's unit gives the side of the computer's friends, not the player's own;
    // possession gives the master's side itself and outweighs the charm that is still active.
    EXPECT_EQ(enemy.Party(), Side::Npc);
    enemy.AddCondition(u"憑依", 2);
    EXPECT_EQ(enemy.Party(), Side::Ally);
    enemy.Master = nullptr;
    // Both conditions remain, but without a master there is no side to lend, and the stored one
    // returns.
    EXPECT_EQ(enemy.Party(), Side::Enemy);
}

TEST_F(UnitRecordTest, ACycleOfMastersFallsBackToTheStoredSide) {
    Unit& a = Make(u"ジム", Side::Enemy);
    Unit& b = Make(u"ジム", Side::Neutral);
    // Each effective side depends on the other's, so following the masters would not end. The
    // question has to stop and take the stored side of the unit that was asked.
    a.Master = &b;
    b.Master = &a;
    a.AddCondition(u"憑依", -1);
    b.AddCondition(u"憑依", -1);
    EXPECT_EQ(a.Party(), Side::Enemy);
    EXPECT_EQ(b.Party(), Side::Neutral);
}

TEST_F(UnitRecordTest, MadnessPutsAnAllyOnTheComputersSide) {
    Unit& unit = Make(u"ジム");
    unit.AddCondition(u"混乱", 1);
    EXPECT_EQ(unit.Party(), Side::Npc);
    EXPECT_EQ(unit.Party0(), Side::Ally);
}

TEST_F(UnitRecordTest, AConfusedUnitTossesACoinForEveryQuestion) {
    Unit& unit = Make(u"ジム");
    Unit& other = Make(u"ジム");
    unit.AddCondition(u"混乱", 1);
    std::vector<int> sides;
    int next = 0;
    // A 1 answers yes and a 2 answers no. Four rolls are laid out for the first four questions.
    const int rolls[] = {1, 2, 1, 2};
    LoadDice([&](int s) {
        sides.push_back(s);
        return rolls[next++];
    });
    EXPECT_TRUE(unit.IsAlly(other));
    EXPECT_FALSE(unit.IsAlly(other));
    EXPECT_TRUE(unit.IsEnemy(other));
    EXPECT_FALSE(unit.IsEnemy(other));
    EXPECT_TRUE(unit.IsEnemy(other, true)) << "every unit is in the way of a confused move";
    EXPECT_TRUE(unit.IsAlly(unit));
    EXPECT_FALSE(unit.IsEnemy(unit));
    // The roller refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    LoadDice({});
    // Exactly four throws of a two-sided die: the question about movement and the two about the
    // unit itself were settled without one.
    EXPECT_EQ(sides, (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(UnitRecordTest, ABerserkUnitIsEveryonesEnemyButItsOwn) {
    Unit& unit = Make(u"ジム");
    Unit& friendUnit = Make(u"ジム");
    unit.AddCondition(u"暴走", 1);
    EXPECT_FALSE(unit.IsAlly(friendUnit));
    EXPECT_TRUE(unit.IsEnemy(friendUnit));
    // Going berserk still leaves the unit on its own side, as confusion does.
    EXPECT_TRUE(unit.IsAlly(unit));
    EXPECT_FALSE(unit.IsEnemy(unit));
}

TEST_F(UnitRecordTest, AUnitSentAfterASideTreatsThatSideAsItsEnemy) {
    Unit& hunter = Make(u"ジム", Side::Enemy);
    Unit& ally = Make(u"ジム", Side::Ally);
    Unit& npc = Make(u"ジム", Side::Npc);
    Unit& neutral = Make(u"ジム", Side::Neutral);
    Unit& enemy = Make(u"ジム", Side::Enemy);
    // A mode that names a side narrows the hunt to it: with 中立 the ally is no enemy any more.
    hunter.SetMode(u"中立");
    EXPECT_FALSE(hunter.IsEnemy(ally));
    EXPECT_TRUE(hunter.IsEnemy(neutral));
    EXPECT_FALSE(hunter.IsEnemy(enemy));
    // The hunt for 味方 takes in the computer's friends too, while neutral units drop out.
    hunter.SetMode(u"味方");
    EXPECT_TRUE(hunter.IsEnemy(ally));
    EXPECT_TRUE(hunter.IsEnemy(npc));
    EXPECT_FALSE(hunter.IsEnemy(neutral));
    hunter.SetMode(u"通常");
    EXPECT_TRUE(hunter.IsEnemy(neutral));
    // The mode works in one direction. The ally's own view of the hunter comes from the sides.
    EXPECT_TRUE(ally.IsEnemy(hunter));
    EXPECT_FALSE(ally.IsEnemy(npc));
    EXPECT_TRUE(ally.IsAlly(npc));
}

TEST_F(UnitRecordTest, TheDefendingSideIsTheOneWhosePhaseIsNotRunning) {
    Unit& enemy = Make(u"ジム", Side::Enemy);
    Qel::Phase = u"味方";
    EXPECT_TRUE(enemy.IsDefense());
    Qel::Phase = u"敵";
    EXPECT_FALSE(enemy.IsDefense());
}

TEST_F(UnitRecordTest, AReadingTemplateTakesTheDefinitionsReading) {
    EXPECT_EQ(Make(u"改名機").KanaName(), u"かいめいきかい");
    EXPECT_EQ(Make(u"ジム").KanaName(), u"じむ");
}

TEST_F(UnitRecordTest, AUnitIsOperationalWhileAnyOfItsFormsIsOnTheMap) {
    Unit& tank = Make(u"ガンタンク");
    Unit& other = *tank.OtherForm(1);
    EXPECT_FALSE(tank.IsOperational());
    // The status is set on the other form alone, yet tank answers for it as well.
    other.Status = UnitStatus::Deployed;
    EXPECT_TRUE(tank.IsOperational());
    EXPECT_TRUE(other.IsOperational());
}

TEST_F(UnitRecordTest, ChangingSidesTakesTheCrewAndTheFormsAlong) {
    Unit& tank = Make(u"ガンタンク");
    Unit& other = *tank.OtherForm(1);
    // A value other than 0 is planted, so that the 0 below shows the reset reaching a form that
    // was not the one called.
    other.BitmapID = 7;
    tank.SetMode(u"固定");
    tank.ChangeParty(Side::Enemy);
    EXPECT_EQ(tank.Party0(), Side::Enemy);
    EXPECT_EQ(other.Party0(), Side::Enemy);
    EXPECT_EQ(other.BitmapID, 0);
    // The order 固定 does not survive the change of side; the mode falls back to 通常.
    EXPECT_EQ(tank.StoredMode(), u"通常");
}

TEST_F(UnitRecordTest, AHerosBodyIsWrittenInParentheses) {
    EXPECT_TRUE(Make(u"本人").IsHero());
    EXPECT_FALSE(Make(u"ジム").IsHero());
}

}  // namespace
}  // namespace qel::units_tests
