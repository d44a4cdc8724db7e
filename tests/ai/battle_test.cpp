// Whole phases of computer play: the same dice give the same battle, and without any allied unit
// the enemy and the NPCs fight it out by themselves.
#include <gtest/gtest.h>

#include <vector>

#include "ai_fixture.h"
#include "base/dice.h"
#include "harness/script_run.h"
#include "stage/stage_flow.h"
#include "units/units_roster.h"

namespace qel::ai_tests {
namespace {

// The defaulted comparison takes in all four fields: two battles are equal only if each unit ended
// on the same square with the same HP and status.
struct Snapshot {
    int x;
    int y;
    int hp;
    UnitStatus status;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class ComputerBattle : public AiWorld {
protected:
    static void LayOutSkirmish();
    static std::vector<Snapshot> PlayRounds(int rounds);
};

// Both sides get the same three kinds of unit at opposite ends of the map. The order of the calls
// matters, since State lists the units in roster order.
void ComputerBattle::LayOutSkirmish() {
    DrawMap({u"..........", u"...f......", u"......~...", u".B........", u"....f....."});
    Deploy(u"歩兵機", Side::Enemy, 1, 1);
    Deploy(u"脆弱機", Side::Enemy, 2, 3);
    Deploy(u"歩兵機", Side::Enemy, 1, 5);
    Deploy(u"歩兵機", Side::Npc, 9, 1);
    Deploy(u"脆弱機", Side::Npc, 10, 3);
    Deploy(u"歩兵機", Side::Npc, 9, 5);
}

std::vector<Snapshot> State() {
    std::vector<Snapshot> units;
    for (int i = 1; i <= Units::Count(); ++i) {
        const Unit& unit = Units::At(i);
        units.push_back({unit.X, unit.Y, unit.HP(), unit.Status});
    }
    return units;
}

// Seeds before deploying, so that both runs start from the same point of the random series. The
// result is copied out before ClearUnits, which empties the roster for the next call.
std::vector<Snapshot> ComputerBattle::PlayRounds(int rounds) {
    RndSeed = 1234;
    RandomizeSeries();
    LayOutSkirmish();
    for (int round = 0; round < rounds; ++round) {
        Qel::StartTurn(u"敵");
        Qel::StartTurn(u"ＮＰＣ");
    }
    std::vector<Snapshot> result = State();
    ClearUnits();
    return result;
}

TEST_F(ComputerBattle, TheSameSeedGivesTheSameBattleTwice) {
    ScriptRun run{u"プロローグ:\nExit\n"};
    ASSERT_TRUE(run.Run());
    const std::vector<Snapshot> first = PlayRounds(3);
    const std::vector<Snapshot> second = PlayRounds(3);
    EXPECT_EQ(first, second);
    bool someoneHit = false;
    for (const Snapshot& unit : first) someoneHit = someoneHit || unit.hp < 3000;
    EXPECT_TRUE(someoneHit);
}

// Counts only units still on the map; one that is destroyed drops out through its status.
int Deployed(Side side) {
    int count = 0;
    for (int i = 1; i <= Units::Count(); ++i) {
        const Unit& unit = Units::At(i);
        if (unit.Party0() == side && unit.Status == UnitStatus::Deployed) ++count;
    }
    return count;
}

TEST_F(ComputerBattle, WithoutAlliesTheEnemyAndTheNpcsFightToTheEnd) {
    // The allied phase comes back to the player only after a hundred rounds without him.
    ScriptRun run{
        u"プロローグ:\nExit\n"
        u"ターン 0 味方:\nIncr 回数\nIf 回数 >= 100 Then\nOption 味方フェイズ強制発動\nEndIf\nExit\n"};
    ASSERT_TRUE(run.Run());
    LayOutSkirmish();
    // This single call plays the whole battle: with no allied unit the phases follow one another
    // until the label, at its hundredth run, sets the option that stops them. Either side may be
    // the one wiped out.
    Qel::StartTurn(u"味方");
    EXPECT_TRUE(Deployed(Side::Enemy) == 0 || Deployed(Side::Npc) == 0)
        << Deployed(Side::Enemy) << " enemies and " << Deployed(Side::Npc) << " NPCs left";
}

}  // namespace
}  // namespace qel::ai_tests
