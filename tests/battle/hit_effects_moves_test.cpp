// Hits that move or change units: knock-back with its crashes, draw, teleport and the attacker's
// change into a copy of its target.
#include <gtest/gtest.h>

#include "battle/effects/hit_effects.h"
#include "harness/printers.h"
#include "hit_effects_fixture.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::hit_effects_tests {
namespace {

// A rate of 1 fails against any die above 1; a rate of 100 never fails.
constexpr int kFails = 2;

// The attacker stands at (4, 5), just left of the default target square (5, 5), so a plain push
// moves the target toward larger columns along row 5.
class Moves : public HitEffectsTest {
protected:
    Moves() : attacker(Make(u"攻撃機", 4, 5)) {}

    Unit& Target(int x = 5, int y = 5, TextView name = u"標的機") { return Make(name, x, y, Side::Enemy); }
    // The damage goes in and out through dmg, since a crash adds to it. Narration and words
    // collect in the fixture's members, so they carry over between calls in one test.
    bool KnockBack(int w, Unit& target, int& dmg, TextView defMode = {}) {
        return CheckBlowAttack(attacker, w, target, dmg, msg, {}, defMode, words);
    }
    static Square At(const Unit& unit) { return {unit.X, unit.Y}; }

    Unit& attacker;
    // Starts with a sentence already in place, to show that new narration goes in front of it and
    // that a failed effect leaves it alone.
    Text msg = u"先の文。;";
    Text words;
};

TEST_F(Moves, KnockBackWithoutALevelNeedsASuccessfulRoll) {
    Unit& target = Target();
    int dmg = 1000;
    FixDice({}, kFails);
    EXPECT_FALSE(KnockBack(Blow, target, dmg));
    EXPECT_EQ(At(target), (Square{5, 5}));
    EXPECT_TRUE(words.empty());

    // The dice still show 2; only the rate changes, and now the same roll succeeds.
    SetEffectRate(100);
    EXPECT_TRUE(KnockBack(Blow, target, dmg));
    EXPECT_EQ(At(target), (Square{6, 5}));
    EXPECT_EQ(Map::UnitAtPoint(6, 5), &target);
    EXPECT_EQ(Map::UnitAtPoint(5, 5), nullptr);
    EXPECT_EQ(msg, u"クリティカル！ 標的機を吹き飛ばした。;先の文。;");
    EXPECT_EQ(words, u" 吹き飛ばし");
    EXPECT_EQ(dmg, 1000);
}

TEST_F(Moves, KnockBackGoesOneSquareFurtherOnASuccessfulRoll) {
    Unit& target = Target();
    int dmg = 1000;
    FixDice({}, kFails);
    KnockBack(BlowTwo, target, dmg);
    EXPECT_EQ(At(target), (Square{7, 5}));
    EXPECT_EQ(msg, u"標的機を吹き飛ばした。;先の文。;");

    // The successful roll makes it three squares: from column 7 to 10, which is also the last
    // column, so nothing is cut off.
    SetEffectRate(100);
    KnockBack(BlowTwo, target, dmg);
    EXPECT_EQ(At(target), (Square{10, 5}));
}

TEST_F(Moves, TheMapEdgeStopsASlideWithoutACrash) {
    // One square from the edge: a slide of two ends after one, and the unchanged damage shows that
    // the edge is not an obstacle to crash into.
    Unit& target = Target(9, 5);
    int dmg = 1000;
    FixDice({}, kFails);
    EXPECT_TRUE(KnockBack(BlowTwo, target, dmg));
    EXPECT_EQ(At(target), (Square{10, 5}));
    EXPECT_EQ(dmg, 1000);
}

TEST_F(Moves, AUnitInTheWayStopsTheSlideAndIsHurt) {
    Unit& target = Target();
    // Two squares behind the target, so the slide covers one square and crashes on the second.
    Unit& blocker = Make(u"標的機", 7, 5, Side::Enemy);
    blocker.AddCondition(u"睡眠", 3);
    const int armour = target.Armor();
    int dmg = 4000;
    FixDice({}, kFails);
    EXPECT_TRUE(KnockBack(BlowTwo, target, dmg));
    EXPECT_EQ(At(target), (Square{6, 5}));
    // The crash adds half of what the hit leaves over the target's armour. The blocker loses half
    // of the excess over its own armour, and at least 10.
    EXPECT_EQ(dmg, 4000 + std::max((4000 - armour) / 2, 0));
    EXPECT_EQ(blocker.HP(), 3000 - std::max((4000 - blocker.Armor()) / 2, 10));
    EXPECT_FALSE(blocker.IsConditionSatisfied(u"睡眠"));
}

TEST_F(Moves, ACrashLeavesTheUnitInTheWayTenHP) {
    Unit& target = Target();
    Unit& blocker = Make(u"標的機", 6, 5, Side::Enemy);
    // The least crash damage of 10 would leave 5 HP; the crash stops at 10 instead. The blocker
    // stands right behind the target, so the target does not move at all.
    blocker.SetHP(15);
    int dmg = 0;
    FixDice({}, kFails);
    KnockBack(BlowTwo, target, dmg);
    EXPECT_EQ(At(target), (Square{5, 5}));
    EXPECT_EQ(blocker.HP(), 10);
    // A hit of no damage still hurts when it crashes; less when the target guards.
    EXPECT_EQ(dmg, 10);
    int guarded = 0;
    KnockBack(BlowTwo, target, guarded, u"防御");
    EXPECT_EQ(guarded, 5);
    // The second crash finds the blocker already at 10 HP and takes nothing more.
    EXPECT_EQ(blocker.HP(), 10);
}

TEST_F(Moves, TerrainStopsOrHurtsTheSlide) {
    int dmg = 0;
    FixDice({}, kFails);
    // A wall ends the slide with a crash.
    SetTerrain(7, 5, kWall);
    Unit& walled = Target();
    KnockBack(BlowTwo, walled, dmg);
    EXPECT_EQ(At(walled), (Square{6, 5}));
    EXPECT_EQ(dmg, 10);
    // Rocks hurt in passing: the slide goes on.
    SetTerrain(7, 5, kPlainLand);
    SetTerrain(6, 6, kSpikes);
    Unit& rocked = Target(5, 6);
    // Back to zero, or the 10 from the wall would be counted together with the rocks.
    dmg = 0;
    // Puts the attacker in the target's row. From (4, 5) the target at (5, 6) would be diagonal,
    // and a die would choose the direction.
    Place(attacker, 4, 6);
    KnockBack(BlowTwo, rocked, dmg);
    EXPECT_EQ(At(rocked), (Square{7, 6}));
    EXPECT_EQ(dmg, 10);
}

TEST_F(Moves, FrictionShortensTheSlide) {
    struct Case {
        int terrain;
        int reached;
    };
    // A blow of three from column 5 reaches 8 on plain land. Friction takes off its level once,
    // not for each square crossed: 3 - 1 reaches 7 and 3 - 2 reaches 6, though the whole row is
    // rough.
    for (const Case c : {Case{kFrictionTwo, 6}, Case{kFrictionOne, 7}, Case{kPlainLand, 8}}) {
        for (int x = 1; x <= 10; ++x) SetTerrain(x, 7, c.terrain);
        Unit& target = Target(5, 7);
        Place(attacker, 4, 7);
        int dmg = 0;
        FixDice({}, kFails);
        KnockBack(LongBlow, target, dmg);
        EXPECT_EQ(target.X, c.reached) << c.terrain;
        // Frees the square, because the next target slides along the same row and would crash into
        // this one.
        Map::UnitGrid(target.X, target.Y) = nullptr;
    }
}

TEST_F(Moves, SomeTargetsCannotBeKnockedBack) {
    // With a rate of 100 no roll can fail, so each refusal comes from the target: its size, its
    // being terrain, or its immunity.
    SetEffectRate(100);
    for (const TextView name : {u"巨大機", u"地形機", u"免疫機"}) {
        Unit& target = Target(5, 5, name);
        int dmg = 0;
        EXPECT_FALSE(KnockBack(BlowTwo, target, dmg)) << ToUtf8(name);
        EXPECT_EQ(At(target), (Square{5, 5}));
        Map::UnitGrid(5, 5) = nullptr;
    }
}

TEST_F(Moves, ADiagonalTargetIsPushedAlongTheAxisTheDieChooses) {
    Unit& target = Target(5, 6);
    Place(attacker, 4, 5);
    int dmg = 0;
    // The roll fails, then the die of two picks the rows.
    FixDice({kFails, 2}, kFails);
    KnockBack(BlowTwo, target, dmg);
    // Two rows on, with the column unchanged. The second roll in the log, on a die of two, shows
    // that the axis was really drawn.
    EXPECT_EQ(At(target), (Square{5, 8}));
    EXPECT_EQ(Rolls().at(1).sides, 2);
}

TEST_F(Moves, AChargeThrowsTheTargetAside) {
    // Straight ahead of the attacker in row 5, yet the charge moves it across that line: its
    // column stays 6 and only the row changes.
    Unit& target = Target(6, 5);
    int dmg = 0;
    // The roll fails; the die of two sends it toward larger rows.
    FixDice({kFails, 1}, kFails);
    KnockBack(Charge, target, dmg);
    EXPECT_EQ(At(target), (Square{6, 6}));
    // The other face sends it toward smaller rows, back to where it began.
    FixDice({kFails, 2}, kFails);
    KnockBack(Charge, target, dmg);
    EXPECT_EQ(At(target), (Square{6, 5}));
}

TEST_F(Moves, APalmStrikeMovesOnlyWhatTheAttackersSizeCan) {
    int dmg = 0;
    FixDice({}, kFails);
    // The attacker is of size M. The LL unit stays put before any question of distance, while the
    // M unit below moves the one square of the weapon's level.
    Unit& large = Target(5, 5, u"大型機");
    EXPECT_FALSE(KnockBack(Palm, large, dmg));
    Map::UnitGrid(5, 5) = nullptr;
    Unit& medium = Target(5, 5);
    EXPECT_TRUE(KnockBack(Palm, medium, dmg));
    EXPECT_EQ(At(medium), (Square{6, 5}));
}

TEST_F(Moves, AThrowingMapAttackDrawsTowardItsPoint) {
    Unit& target = Target(8, 8);
    // The point the map attack is aimed at. The target ends exactly there, not beside the attacker
    // as with an ordinary draw.
    Commands::SelectedX = 8;
    Commands::SelectedY = 3;
    SetEffectRate(100);
    EXPECT_TRUE(CheckDrawAttack(attacker, Net, target, msg, {}, words));
    EXPECT_EQ(At(target), (Square{8, 3}));
}

TEST_F(Moves, DrawPullsTheTargetBesideTheAttacker) {
    Unit& target = Target(8, 5);
    SetEffectRate(100);
    EXPECT_TRUE(CheckDrawAttack(attacker, Draw, target, msg, {}, words));
    EXPECT_EQ(At(target), (Square{5, 5}));
    EXPECT_EQ(msg, u"標的機を引き寄せた。;先の文。;");
    EXPECT_EQ(words, u" 引き寄せ");

    // Already beside the attacker: no die, no move.
    FixDice({}, 1);
    EXPECT_FALSE(CheckDrawAttack(attacker, Draw, target, msg, {}, words));
    EXPECT_TRUE(Rolls().empty());
}

TEST_F(Moves, DrawOfADiagonalNeighbourTakesTheSideTheDieChooses) {
    Unit& target = Target(5, 6);
    SetEffectRate(100);
    // A rate of 100 holds even against a 100. The 2 then chooses (4, 6), the square in the
    // attacker's own column.
    FixDice({100, 2}, 100);
    EXPECT_TRUE(CheckDrawAttack(attacker, Draw, target, msg, {}, words));
    EXPECT_EQ(At(target), (Square{4, 6}));
}

TEST_F(Moves, AFailedDrawMovesNothing) {
    Unit& target = Target(8, 5);
    FixDice({}, kFails);
    EXPECT_FALSE(CheckDrawAttack(attacker, Draw, target, msg, {}, words));
    EXPECT_EQ(At(target), (Square{8, 5}));
    EXPECT_EQ(msg, u"先の文。;");
}

TEST_F(Moves, TeleportThrowsTheTargetToExactlyThatDistance) {
    Unit& target = Target();
    SetEffectRate(100);
    // The roll, then e = 2 along x, plus along x, plus along y.
    FixDice({100, 2, 1, 1}, 1);
    EXPECT_TRUE(CheckTeleportAwayAttack(attacker, TeleportThree, target, msg, {}, words));
    // Two columns and one row from the target's own square (5, 5), which adds up to the weapon's
    // level of 3.
    EXPECT_EQ(At(target), (Square{7, 6}));
    EXPECT_EQ(msg, u"標的機をテレポートさせた。;先の文。;");
    EXPECT_EQ(words, u" 強制転移");
}

TEST_F(Moves, TeleportGivesUpAfterTenPointsOffTheMap) {
    Unit& target = Target(10, 10);
    SetEffectRate(100);
    // Every die now shows 1, which points toward larger columns and rows each time, and from the
    // corner (10, 10) that is always off the map.
    FixDice({100}, 1);
    EXPECT_FALSE(CheckTeleportAwayAttack(attacker, TeleportThree, target, msg, {}, words));
    EXPECT_EQ(At(target), (Square{10, 10}));
    // One roll for the effect, then three for each of the ten points tried: 1 + 10 × 3.
    EXPECT_EQ(Rolls().size(), 31U);
}

TEST_F(Moves, TransformationCopiesTheTarget) {
    Unit& target = Target();
    SetEffectRate(100);
    const Text face = target.MainPilot()->Bitmap();
    const Text lines = target.MainPilot()->MessageType();
    EXPECT_TRUE(CheckMetamorphAttack(attacker, Morph, target, {}));
    Unit& copy = attacker.CurrentForm();
    // Stops here if nothing changed, since the checks below would then describe the attacker
    // itself.
    ASSERT_NE(&copy, &attacker);
    EXPECT_EQ(copy.Name(), u"標的機");
    EXPECT_EQ(At(copy), (Square{4, 5}));
    // The weapon's level of 3 becomes the lifetime of the copy, and the next condition names the
    // form to return to.
    EXPECT_EQ(copy.ConditionLifetime(u"残り時間"), 3);
    EXPECT_EQ(copy.ConditionData(u"ノーマルモード付加"), u"攻撃機 手動解除可");
    EXPECT_TRUE(copy.IsConditionSatisfied(u"能力コピー"));
    EXPECT_EQ(copy.ConditionData(u"パイロット画像"), Concat(u"非表示 ", face));
    EXPECT_EQ(copy.ConditionData(u"メッセージ"), Concat(u"非表示 ", lines));
    EXPECT_EQ(Said().back(), u"攻撃機は標的機に変身した。");
}

TEST_F(Moves, ACopyKeepsCloseToTheAttackersSize) {
    SetEffectRate(100);
    for (const TextView name : {u"小型機", u"大型機"}) {
        Unit& target = Target(5, 5, name);
        // Any roll would succeed, so the refusal and the empty log show that size is checked
        // before the dice.
        FixDice({}, 1);
        EXPECT_FALSE(CheckMetamorphAttack(attacker, Copy, target, {})) << ToUtf8(name);
        EXPECT_TRUE(Rolls().empty());
        Map::UnitGrid(5, 5) = nullptr;
    }
    // Without 写 any size will do, but never a boss.
    Unit& boss = Target(5, 5, u"大型機");
    // Rank 0 already makes a boss and -1 makes none. The same unit is tried with both, so the rank
    // alone decides.
    boss.SetBossRank(0);
    EXPECT_FALSE(CheckMetamorphAttack(attacker, Morph, boss, {}));
    boss.SetBossRank(-1);
    EXPECT_TRUE(CheckMetamorphAttack(attacker, Morph, boss, {}));
}

}  // namespace
}  // namespace qel::hit_effects_tests
