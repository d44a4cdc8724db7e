// The special effects of a hit: which take hold, what each lays on the target, and which dice are
// drawn whatever the weapon carries.
#include <gtest/gtest.h>

#include "battle/effects/hit_effects.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "hit_effects_fixture.h"
#include "script/expression.h"
#include "script/variables.h"
#include "support/game_state.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::hit_effects_tests {
namespace {

// One die a row of the table, then one for theft and one for learning.
constexpr int kRowDice = 33;
// That makes 35 draws for a target that survives the hit. Tests correct the figure where it
// differs: 35 - 2 = 33 when two rows do not apply to the target, 35 + 3 = 38 when a weapon carries
// three elements.
constexpr int kAllDice = kRowDice + 2;

class SpecialEffects : public HitEffectsTest {
protected:
    SpecialEffects() : attacker(Make(u"攻撃機", 4, 5)) {}

    Unit& Target(TextView name = u"標的機", Side side = Side::Enemy, TextView pilot = u"一般兵(ザコ)") {
        return Make(name, 5, 5, side, pilot);
    }
    // Empties both texts first, so assertions see only the last hit. The dice are left alone: a
    // test that counts rolls calls FixDice before the hit to start the record afresh.
    bool Hit(int w, Unit& target, bool willDie = false) {
        msg.clear();
        words.clear();
        return CauseEffect(attacker, w, target, msg, words, {}, willDie);
    }

    Unit& attacker;
    Text msg;
    Text words;
};

TEST_F(SpecialEffects, EveryConditionOfTheTableTakesHoldWithItsDefaultTurns) {
    SetEffectRate(100);
    Unit& target = Target();
    // The list supplies the first rolls and the second argument the rest. A die of 100 against a
    // rate of 100 is the hardest roll that still succeeds.
    FixDice({}, 100);
    EXPECT_TRUE(Hit(Many, target));
    // Each word carries its own leading space, and they follow the order of the table's rows.
    // There are nineteen words for eighteen conditions, because 捕縛 and ショック both lay 行動不能.
    EXPECT_EQ(
        words,
        u" 捕縛 ショック 劣化 石化 凍結 麻痺 睡眠 混乱 撹乱 恐怖 盲目 毒 攻撃不能 移動不能 沈黙 踊り 狂戦士 ゾンビ "
        u"回復不能");
    struct Expected {
        TextView condition;
        int turns;
    };
    const Expected expected[] = {
        {u"行動不能", 2}, {u"装甲劣化", 10000}, {u"石化", 10000},     {u"凍結", 3}, {u"麻痺", 3},
        {u"睡眠", 3},     {u"混乱", 3},         {u"撹乱", 2},         {u"恐怖", 3}, {u"盲目", 3},
        {u"毒", 3},       {u"攻撃不能", 1},     {u"移動不能", 2},     {u"沈黙", 3}, {u"踊り", 3},
        {u"狂戦士", 3},   {u"ゾンビ", 10000},   {u"回復不能", 10000},
    };
    for (const auto& [condition, turns] : expected) {
        EXPECT_EQ(target.ConditionLifetime(condition), turns) << ToUtf8(condition);
    }
    EXPECT_EQ(target.ConditionData(u"装甲劣化"), u"装甲劣化");
    // Some sentences name the unit and others its pilot, with or without brackets, so a sample of
    // each form is looked for instead of the whole text.
    EXPECT_NE(msg.find(u"[標的機]の自由を奪った。;[標的機]を一時的に行動不能にした。;[標的機]の装甲を劣化させた。;"),
              Text::npos);
    EXPECT_NE(msg.find(u"[一般兵]を眠らせた。;"), Text::npos);
    EXPECT_NE(msg.find(u"一般兵は恐怖に陥った。;"), Text::npos);
    EXPECT_NE(msg.find(u"標的機は毒を受けた。;"), Text::npos);
    EXPECT_EQ(static_cast<int>(Rolls().size()), kAllDice);
}

TEST_F(SpecialEffects, EveryRowDrawsItsDieEvenWhenNothingCanTakeHold) {
    Unit& target = Target();
    // The rate is never below 1.
    FixDice({}, 2);
    // A die of 2 is the lowest that misses a rate of 1; a die of 1 would let rows take hold.
    EXPECT_FALSE(Hit(Many, target));
    EXPECT_TRUE(words.empty());
    EXPECT_EQ(target.CountCondition(), 0);
    EXPECT_EQ(static_cast<int>(Rolls().size()), kAllDice);
    for (const Roll& roll : Rolls()) EXPECT_EQ(roll.sides, 100);

    // A hit that destroys the target rolls only for theft and learning.
    FixDice({}, 2);
    EXPECT_FALSE(Hit(Many, target, true));
    EXPECT_EQ(Rolls().size(), 2U);
}

TEST_F(SpecialEffects, TheRateMustReachTheDieOfEachRow) {
    SetEffectRate(50);
    Unit& target = Target();
    // 縛 first, then Ｓ: only the first die is low enough.
    FixDice({50, 51}, 100);
    // 50 against a rate of 50 succeeds and 51 fails, so the bound is inclusive. The later rolls
    // are 100 and fail too, which leaves a single word.
    EXPECT_TRUE(Hit(Many, target));
    EXPECT_EQ(words, u" 捕縛");
}

TEST_F(SpecialEffects, SpecialPowerOfEffectsMakesEveryRollSucceed) {
    attacker.MakeSpecialPowerInEffect(u"必殺");
    Unit& target = Target();
    // No rate is set and the die is the worst possible, so only the special power can account for
    // the success.
    FixDice({}, 100);
    EXPECT_TRUE(Hit(Binder, target));
    EXPECT_EQ(words, u" 捕縛");
    // The level after the letter is the number of turns.
    EXPECT_EQ(target.ConditionLifetime(u"行動不能"), 3);
}

TEST_F(SpecialEffects, ImmunitySparesTheTargetButNotTheDice) {
    SetEffectRate(100);
    Unit& target = Target(u"免疫機");
    // A die of 1 passes at any rate, so an empty result can only come from the immunity.
    FixDice({}, 1);
    EXPECT_FALSE(Hit(Many, target));
    EXPECT_EQ(target.CountCondition(), 0);
    EXPECT_EQ(static_cast<int>(Rolls().size()), kAllDice);
}

TEST_F(SpecialEffects, ExtraConditionsOfRows) {
    // No dice are fixed here: at a rate of 100 no roll of a hundred-sided die can fail.
    SetEffectRate(100);
    // Petrification spares a boss; sleep spares a machine.
    Unit& boss = Target();
    // Rank 0 already counts as a boss.
    boss.SetBossRank(0);
    Hit(Many, boss);
    EXPECT_FALSE(boss.IsConditionSatisfied(u"石化"));
    // The control: the same hit did take hold, and only the petrification row was refused.
    EXPECT_TRUE(boss.IsConditionSatisfied(u"凍結"));
    Unit& machine = Make(u"標的機", 6, 6, Side::Enemy, u"機械兵(ザコ)");
    Hit(Many, machine);
    EXPECT_FALSE(machine.IsConditionSatisfied(u"睡眠"));
    EXPECT_TRUE(machine.IsConditionSatisfied(u"混乱"));
}

TEST_F(SpecialEffects, ImmobilisationLastsLongerOutsideTheTargetsPhase) {
    SetEffectRate(100);
    Unit& enemy = Target();
    Unit& ally = Make(u"標的機", 6, 6, Side::Ally);
    Hit(Stopper, enemy);
    Hit(Stopper, ally);
    // The phase is not set here, so the figures rest on the ally's phase being in force: the
    // enemy, outside its own phase, gets 2 turns and the ally 1.
    EXPECT_EQ(enemy.ConditionLifetime(u"移動不能"), 2);
    EXPECT_EQ(ally.ConditionLifetime(u"移動不能"), 1);
}

TEST_F(SpecialEffects, LoweringTakesABoostAwayInsteadOfLowering) {
    SetEffectRate(100);
    Unit& target = Target();
    target.AddCondition(u"攻撃力ＵＰ", 3);
    Hit(Lowering, target);
    EXPECT_FALSE(target.IsConditionSatisfied(u"攻撃力ＵＰ"));
    EXPECT_FALSE(target.IsConditionSatisfied(u"攻撃力ＤＯＷＮ"));
    EXPECT_EQ(target.ConditionLifetime(u"防御力ＤＯＷＮ"), 3);
    EXPECT_EQ(target.ConditionData(u"運動性ＤＯＷＮ"), u"運動性ＤＯＷＮ");
    EXPECT_EQ(target.ConditionData(u"移動力ＤＯＷＮ"), u"移動力ＤＯＷＮ");
    // The row that only took the boost away reports the same word and sentence as the rows that
    // lowered something. The conditions alone tell the two outcomes apart.
    EXPECT_EQ(words, u" 攻撃力ＤＯＷＮ 防御力ＤＯＷＮ 運動性ＤＯＷＮ 移動力ＤＯＷＮ");
    EXPECT_TRUE(msg.starts_with(u"[標的機]の攻撃力を低下させた。;[標的機]の防御力を低下させた。;"));
}

TEST_F(SpecialEffects, DecayCutsByLevelAndByBoss) {
    SetEffectRate(100);
    Unit& target = Target();
    Hit(DecayTwo, target);
    // Level 2 halves what the target has: 3000 HP becomes 1500, and EN is cut by the same share in
    // a row of its own, hence the word given twice.
    EXPECT_EQ(target.HP(), 1500);
    EXPECT_EQ(target.EN(), 100);
    EXPECT_EQ(msg, u"[標的機]のＨＰを50%減少させた。;[標的機]のＥＮを50%減少させた。;");
    EXPECT_EQ(words, u" 減衰 減衰");

    Unit& boss = Make(u"標的機", 6, 6, Side::Enemy);
    boss.SetBossRank(1);
    // Read after the rank is set, so the share is measured from the HP the boss really has at the
    // moment of the hit.
    const int full = boss.HP();
    Hit(DecayTwo, boss);
    // The product comes first because these are integers: 3 / 4 on its own would be 0.
    EXPECT_EQ(boss.HP(), full * 3 / 4);
    EXPECT_TRUE(msg.starts_with(u"[標的機]のＨＰを25%減少させた。;"));

    // A level outside the table changes nothing and names no share.
    Unit& other = Make(u"標的機", 7, 7, Side::Enemy);
    Hit(DecayFour, other);
    EXPECT_EQ(other.HP(), 3000);
    EXPECT_EQ(msg, u"[標的機]のＨＰを減少させた。;");
}

TEST_F(SpecialEffects, DeathSentenceOfLevelZeroLeavesOneHP) {
    SetEffectRate(100);
    Unit& target = Target();
    Hit(SentenceZero, target);
    // Level zero acts at once and lays no condition, though the word reported is the condition's
    // name.
    EXPECT_EQ(target.HP(), 1);
    EXPECT_FALSE(target.IsConditionSatisfied(u"死の宣告"));
    EXPECT_EQ(words, u" 死の宣告");
}

TEST_F(SpecialEffects, InstantDeathEndsTheEffectsAtOnce) {
    SetEffectRate(100);
    Unit& target = Target();
    EXPECT_TRUE(Hit(Instant, target));
    EXPECT_EQ(words, u" 即死");
    EXPECT_TRUE(msg.empty());
    // Its own row is the 24th: nothing after it is rolled.
    EXPECT_EQ(Rolls().size(), 24U);
}

TEST_F(SpecialEffects, InstantDeathIsRefused) {
    SetEffectRate(100);
    // One way of refusing per case, apart from the one that kills. An empty condition means that
    // none is laid on the target.
    struct Case {
        TextView unit;
        bool boss;
        TextView condition;
        bool holdsBack;
        bool kills;
    };
    const Case cases[] = {
        {u"標的機", true, {}, false, false},
        {u"標的機", false, u"不死身", false, false},
        {u"免疫機", false, {}, false, false},
        // Immune, but weak to the very attribute.
        {u"即死免疫機", false, {}, false, true},
        // Holding back works only against a pilot of less technique.
        {u"標的機", false, {}, true, false},
    };
    int y = 1;
    for (const Case& c : cases) {
        // The increment comes first, so the five targets stand at y = 2 to 6, each on a square of
        // its own.
        Unit& target = Make(c.unit, 5, ++y, Side::Enemy);
        if (c.boss) target.SetBossRank(0);
        if (!c.condition.empty()) target.AddCondition(Symbol{c.condition}, -1);
        // This changes the attacker shared by the whole loop and is not undone, so the case must
        // stay last: any case after it would be held back too. Technique 101 is there to exceed
        // that of the target's pilot.
        if (c.holdsBack) {
            attacker.MakeSpecialPowerInEffect(u"手加減");
            attacker.MainPilot()->Technique = 101;
        }
        Hit(Instant, target);
        EXPECT_EQ(words == u" 即死", c.kills) << ToUtf8(c.unit);
    }
}

TEST_F(SpecialEffects, CharmPassesTheTargetToTheAttacker) {
    SetEffectRate(100);
    Unit& target = Target();
    Unit& oldMaster = Make(u"標的機", 8, 8, Side::Enemy);
    // The bond has two sides, the master's list and the target's Master. Both are set by hand
    // because charm has to move both.
    oldMaster.AddSlave(target);
    target.Master = &oldMaster;
    EXPECT_TRUE(Hit(Charm, target));
    EXPECT_EQ(target.Master, &attacker);
    EXPECT_TRUE(attacker.Slaves().Contains(target));
    EXPECT_FALSE(oldMaster.Slaves().Contains(target));
    // The target's mode now holds the ID of the attacker's pilot, which ties its behaviour to that
    // pilot as well as to the new master.
    EXPECT_EQ(target.StoredMode(), attacker.MainPilot()->ID);
    EXPECT_EQ(target.ConditionLifetime(u"魅了"), 3);
    EXPECT_EQ(msg, u"一般兵が[一般兵]を魅了した。;");
}

TEST_F(SpecialEffects, PossessionReplacesCharm) {
    SetEffectRate(100);
    Unit& target = Target();
    target.AddCondition(u"魅了", 3);
    EXPECT_TRUE(Hit(Possess, target));
    EXPECT_FALSE(target.IsConditionSatisfied(u"魅了"));
    EXPECT_EQ(target.ConditionLifetime(u"憑依"), 10000);
    EXPECT_EQ(msg, u"一般兵が[標的機]を乗っ取った。;");
}

TEST_F(SpecialEffects, NoUnitCharmsOrPossessesItsOwnMaster) {
    SetEffectRate(100);
    Unit& master = Target();
    master.AddSlave(attacker);
    attacker.Master = &master;
    for (const int w : {Charm, Possess}) {
        // A die of 1 would succeed, so the refusal comes from the bond. Fixing the dice inside the
        // loop also restarts the count for each weapon.
        FixDice({}, 1);
        EXPECT_FALSE(Hit(w, master));
        EXPECT_EQ(master.Master, nullptr);
        EXPECT_EQ(static_cast<int>(Rolls().size()), kAllDice);
    }
    // On itself the two rows draw nothing.
    FixDice({}, 1);
    Hit(Charm, attacker);
    // A refused master still costs the full 35 dice, while a unit hitting itself drops the charm
    // and possession rows before they roll, leaving 33.
    EXPECT_EQ(static_cast<int>(Rolls().size()), kAllDice - 2);
}

TEST_F(SpecialEffects, BarrierNeutralisationNamesTheBarrierItCanReach) {
    SetEffectRate(100);
    Unit& shielded = Target(u"障壁機");
    Hit(Neutraliser, shielded);
    // The sentence uses the name of the barrier itself, while the condition laid has the same
    // general name whatever the barrier.
    EXPECT_EQ(msg, u"[障壁機]の光の壁を無効化した。;");
    EXPECT_EQ(shielded.ConditionLifetime(u"バリア無効化"), 1);
    // A barrier that cannot be neutralised is passed over for a wide field.
    Unit& guarded = Make(u"無効障壁機", 6, 6, Side::Enemy);
    Hit(Neutraliser, guarded);
    EXPECT_EQ(msg, u"[無効障壁機]の守りの場を無効化した。;");
    // Without a barrier the row does not take hold.
    Unit& bare = Make(u"標的機", 7, 7, Side::Enemy);
    EXPECT_FALSE(Hit(Neutraliser, bare));
}

TEST_F(SpecialEffects, DispellingRemovesOnlyTemporaryGrants) {
    SetEffectRate(100);
    Unit& target = Target();
    EXPECT_FALSE(Hit(Dispeller, target));
    // Five conditions, one rule each: a timed ＵＰ and a timed 強化 go; ノーマルモード付加 stays although it is
    // timed; 永続ＵＰ stays because -1 gives it no end; 毒 stays because it is no boost.
    target.AddCondition(u"攻撃力ＵＰ", 3);
    target.AddCondition(u"装甲強化", 2);
    target.AddCondition(u"ノーマルモード付加", 3);
    target.AddCondition(u"永続ＵＰ", -1);
    target.AddCondition(u"毒", 3);
    EXPECT_TRUE(Hit(Dispeller, target));
    EXPECT_FALSE(target.IsConditionSatisfied(u"攻撃力ＵＰ"));
    EXPECT_FALSE(target.IsConditionSatisfied(u"装甲強化"));
    EXPECT_TRUE(target.IsConditionSatisfied(u"ノーマルモード付加"));
    EXPECT_TRUE(target.IsConditionSatisfied(u"永続ＵＰ"));
    EXPECT_TRUE(target.IsConditionSatisfied(u"毒"));
}

TEST_F(SpecialEffects, MoraleIsLostAndDrained) {
    SetEffectRate(100);
    Unit& target = Target();
    Hit(Drainer, target);
    // 脱 takes 10, Ｄ of level 2 another 10 and gives the attacker 5.
    EXPECT_EQ(target.MainPilot()->Morale(), 80);
    EXPECT_EQ(attacker.MainPilot()->Morale(), 105);
    EXPECT_EQ(msg, u"[一般兵]の気力を低下させた。;一般兵は[一般兵]の気力を吸い取った。;");
    // A machine has no morale to lose, and its two rows draw nothing.
    Unit& machine = Make(u"標的機", 6, 6, Side::Enemy, u"機械兵(ザコ)");
    FixDice({}, 1);
    Hit(Drainer, machine);
    EXPECT_EQ(static_cast<int>(Rolls().size()), kAllDice - 2);
}

TEST_F(SpecialEffects, ElementsMakeWeakAndVulnerableWithTheirOwnTurns) {
    SetEffectRate(100);
    Unit& target = Make(u"標的機", 5, 5, Side::Enemy, u"超能力者(ザコ)");
    FixDice({}, 100);
    EXPECT_TRUE(Hit(Elements, target));
    EXPECT_EQ(target.ConditionLifetime(u"火属性弱点付加"), 2);
    EXPECT_EQ(target.ConditionLifetime(u"冷属性有効付加"), 3);
    EXPECT_EQ(target.ConditionLifetime(u"オーラ使用不能"), 3);
    EXPECT_EQ(words, u" 火属性弱点付加 冷属性有効付加 オーラ使用不能");
    EXPECT_EQ(msg,
              u"[標的機]は[火]属性に弱くなった。;[標的機]に[冷]属性が有効になった。;"
              u"[標的機]はオーラが使用出来なくなった。;");
    // One more die for each element.
    EXPECT_EQ(static_cast<int>(Rolls().size()), kAllDice + 3);
}

TEST_F(SpecialEffects, SealingNamesTheSkillsAnElementStandsFor) {
    SetEffectRate(100);
    // The pilot has 超感覚 and not 知覚強化: only that one is sealed.
    Unit& psychic = Make(u"標的機", 5, 5, Side::Enemy, u"超能力者(ザコ)");
    Hit(SealAll, psychic);
    // 超感覚 and 知覚強化 share one element, which looks at what the pilot has. 霊力 and 水属性 are sealed for
    // both pilots in this test.
    EXPECT_EQ(words, u" 超感覚使用不能 霊力使用不能 水属性使用不能");
    EXPECT_NE(msg.find(u"[標的機]は水属性が使用出来なくなった。;"), Text::npos);
    // Neither skill: both are sealed.
    Unit& plain = Make(u"標的機", 6, 6, Side::Enemy);
    Hit(SealAll, plain);
    EXPECT_EQ(words, u" 超感覚使用不能 知覚強化使用不能 霊力使用不能 水属性使用不能");
}

TEST_F(SpecialEffects, ThiefTakesTheEnemysItemOnceOnly) {
    SetEffectRate(100);
    Unit& target = Target(u"盗まれ機");
    // The die of eight does not show 1: the common item.
    FixDice({}, 2);
    EXPECT_TRUE(Hit(Thief, target));
    EXPECT_EQ(msg, u"[盗まれ機]から回復薬を奪い取った。;");
    EXPECT_EQ(words, u" 盗み");
    EXPECT_NE(Items::Item(u"回復薬"), nullptr);
    // This mark is what makes the second theft fail, even with the same favourable dice.
    EXPECT_TRUE(target.IsConditionSatisfied(u"すかんぴん"));
    EXPECT_FALSE(Hit(Thief, target));

    Unit& rich = Make(u"盗まれ機", 6, 6, Side::Enemy);
    // The target is to die, so the rows are skipped and the first roll is theft's own: 100 against
    // 100 succeeds. The next, 1 on the die of eight, picks the rare item. Without the dying target
    // these two dice would go to the first two rows.
    FixDice({100, 1}, 100);
    Hit(QuietThief, rich, true);
    EXPECT_EQ(msg, u"[盗まれ機]から秘宝を盗んだ。;");
}

TEST_F(SpecialEffects, ThiefTakesMoneyWhenThereIsNoItem) {
    SetEffectRate(100);
    Unit& target = Target();
    FixDice({}, 2);
    Hit(Thief, target);
    EXPECT_EQ(Qel::Money, 250);
    EXPECT_EQ(msg, u"[標的機]から資金250を奪い取った。;");
    // Nothing to steal: no sentence, but the mark all the same.
    Unit& worthless = Make(u"無価値機", 6, 6, Side::Enemy);
    // False means that nothing was reported, not that the target is unchanged: the mark is laid,
    // so a later theft is refused.
    EXPECT_FALSE(Hit(Thief, worthless));
    EXPECT_TRUE(msg.empty());
    EXPECT_TRUE(worthless.IsConditionSatisfied(u"すかんぴん"));
}

TEST_F(SpecialEffects, AnUndefinedItemIsReportedAndCountsAsStolen) {
    SetEffectRate(100);
    Unit& target = Target(u"幻盗まれ機");
    Text error;
    // Must be in place before the hit, since the theft opens an error window that this closes,
    // keeping its text in error.
    ScriptedAnswers answers{scripted::CloseErrorWindow(&error)};
    FixDice({}, 2);
    EXPECT_TRUE(Hit(Thief, target));
    EXPECT_EQ(error, u"幻盗まれ機の所有アイテム「幻の品」のデータが見つかりません");
    EXPECT_EQ(words, u" 盗み");
    EXPECT_TRUE(msg.empty());
}

TEST_F(SpecialEffects, AnEnemyThiefTakesOnlyTheMoneyThereIs) {
    SetEffectRate(100);
    Unit& thief = Make(u"攻撃機", 6, 5, Side::Enemy);
    Unit& mine = Make(u"標的機", 7, 5, Side::Ally);
    // Less than the theft would take, so the sum is cut to the 300 in hand and the money stops at
    // 0. The sentence gives the sum really lost.
    Qel::Money = 300;
    Text localMsg;
    Text localWords;
    // Called directly with texts of its own, because Hit always strikes with the fixture's
    // attacker.
    CauseEffect(thief, QuietThief, mine, localMsg, localWords, {}, false);
    EXPECT_EQ(Qel::Money, 0);
    EXPECT_EQ(localMsg, u"[標的機]は資金300を盗まれた。;");
    EXPECT_FALSE(mine.IsConditionSatisfied(u"すかんぴん"));
    // Allies do not rob allies.
    Unit& friendUnit = Make(u"標的機", 8, 5, Side::Ally);
    EXPECT_FALSE(Hit(Thief, friendUnit));
}

TEST_F(SpecialEffects, LearningRecordsTheSkillForThePilot) {
    SetEffectRate(100);
    Unit& master = Target(u"師範機");
    const Text id = attacker.MainPilot()->ID;
    Expression::DefineGlobalVariable(Concat(u"Ability(", id, u")"));
    // The variable has to be defined first, or Find would have no entry to write to. Starting with
    // one skill shows that learning adds to the list and does not replace it.
    Event::GlobalVariableList.Find(Concat(u"Ability(", id, u")"))->value = Value::String(Text{u"底力"});
    // The target is dying, yet learning still happens: its die is one of the two such a hit draws.
    EXPECT_TRUE(Hit(Learner, master, true));
    EXPECT_EQ(msg, u"[一般兵]は「見切り術」を習得した。;");
    EXPECT_EQ(words, u" ラーニング");
    // The list keeps the skill's plain name, 見切り, after a space. The name shown to the player,
    // 見切り術, goes into a second variable keyed by pilot and skill, behind the -1.
    EXPECT_EQ(Event::GlobalVariableList.Find(Concat(u"Ability(", id, u")"))->StringValue(), u"底力 見切り");
    EXPECT_EQ(Event::GlobalVariableList.Find(Concat(u"Ability(", id, u",見切り)"))->StringValue(), u"-1 見切り術");
}

}  // namespace
}  // namespace qel::hit_effects_tests
