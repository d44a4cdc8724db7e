// What each kind of effect does to its target, with figures worked out by hand.
#include "ability_fixture.h"
#include "battle/abilities/ability.h"
#include "data/alias_data.h"
#include "data/data_file.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"

namespace qel::ability_tests {
namespace {

// Sets up a technician and a plain target on neighbouring squares. Both units belong to the roster
// and the class only refers to them, so they are gone once the base class resets the world.
class Effects : public AbilityTest {
protected:
    // The base constructor runs first and empties the roster; units created before that reset
    // would not survive it.
    Effects() : user(Crewed(u"支援機", u"技師", 5, 5)), target(Crewed(u"標的機", u"兵士(ザコ)", 6, 5)) {}

    bool Use(int a) { return Use(user, a, target); }
    // Returns whether the use counted as a success, which differs from whether it changed
    // anything. The pointer is a local variable, so whatever the call does to it, `on` still names
    // the same unit for the checks that follow.
    static bool Use(Unit& by, int a, Unit& on) {
        Unit* t = &on;
        return ExecuteAbility(by, a, t);
    }
    static Pilot& PilotOf(Unit& unit) { return *unit.MainPilot(); }

    Unit& user;
    Unit& target;
};

TEST_F(Effects, RepairIsScaledByTheSkillAndNarratedWithWhatIsLeft) {
    target.SetHP(1000);
    EXPECT_TRUE(Use(Repair));
    // 500 × (10 + 修理 2) ÷ 10.
    EXPECT_EQ(target.HP(), 1600);
    // The damage rate drops its fraction: 1400 of 3000 missing is 46.67 per cent, told as 46.
    EXPECT_EQ(Narrated(), (std::vector<Text>{u"支援機は[標的機]に[修理装置]を使った。",
                                             u"標的機のＨＰが[600]回復した;残りＨＰは1600（損傷率 = 46％）"}));
}

TEST_F(Effects, ASpellScalesWithShootingAndNotWithRepairSkill) {
    Unit& caster = Crewed(u"支援機", u"兵士(ザコ)", 5, 6);
    PilotOf(caster).Shooting = 150;
    target.SetHP(1000);
    EXPECT_TRUE(Use(caster, HealSpell, target));
    // 500 × 150 ÷ 100 = 750 on top of 1000. The attribute 術 brings in Shooting, and it also
    // changes the verb of the narration from 使った to 唱えた.
    EXPECT_EQ(target.HP(), 1750);
    EXPECT_EQ(caster.EN(), 90);
    EXPECT_EQ(Narrated().front(), u"支援機は[標的機]に[回復呪文]を唱えた。");
}

// Two ways of needing nothing: full HP, and ゾンビ, which keeps a damaged unit from being healed.
TEST_F(Effects, AUnitThatNeedsNothingIsNotCounted) {
    EXPECT_FALSE(Use(Repair));
    target.SetHP(1000);
    target.AddCondition(u"ゾンビ", 3);
    EXPECT_FALSE(Use(Repair));
    EXPECT_EQ(target.HP(), 1000);
}

TEST_F(Effects, NegativeLevelsDrainWithoutCounting) {
    // The technician's skills do not enlarge a drain: exactly 500 HP and 50 EN go, not the 600 and
    // 55 that 修理Lv2 and 補給Lv1 would make of them. Both losses are narrated although the use
    // returns false.
    EXPECT_FALSE(Use(Drain));
    EXPECT_EQ(target.HP(), 2500);
    EXPECT_EQ(target.EN(), 50);
    EXPECT_EQ(Narrated().at(1), u"標的機のＨＰが[500]減少した;残りＨＰは2500（損傷率 = 16％）");
    EXPECT_EQ(Narrated().at(2), u"標的機のＥＮが[50]減少した;残りＥＮは50");
}

TEST_F(Effects, SupplyIsScaledByTheSupplySkill) {
    target.SetEN(10);
    EXPECT_TRUE(Use(Supply));
    // 50 × (10 + 補給 1) ÷ 10 = 55, added to the 10 that were left.
    EXPECT_EQ(target.EN(), 65);
}

TEST_F(Effects, SpiritPointsAreSharedOutOverTheCrew) {
    Unit& twoSeater = Crewed(u"複座機", u"兵士(ザコ)", 4, 5);
    // 複座機 has two seats and Crewed fills only the first.
    Seat(twoSeater, u"兵士(ザコ)");
    Pilot& first = PilotOf(twoSeater);
    Pilot& second = twoSeater.Pilot(2);
    first.SetSP(0);
    second.SetSP(0);
    // 20 ÷ 5 + 20 ÷ 2 for each of two.
    EXPECT_TRUE(Use(user, SpiritShare, twoSeater));
    EXPECT_EQ(first.SP(), 14);
    EXPECT_EQ(second.SP(), 14);
    // Draining empties both pilots but, like a drain of HP, does not count as a success.
    EXPECT_FALSE(Use(user, SpiritDrain, twoSeater));
    EXPECT_EQ(first.SP(), 0);
    EXPECT_EQ(second.SP(), 0);
}

TEST_F(Effects, AnExtraSupportCountsInTheSharesEvenWhenItsPilotIsMissing) {
    // The missing definition is reported each time the pilot is looked for.
    Text reported;
    ScriptedAnswers answers;
    // The answers are queued before the unit exists, because the missing pilot may be looked for
    // from its creation on. All write to the same variable, which ends up with the text of the
    // last window closed.
    for (int i = 0; i < 20; ++i) answers.Then(scripted::CloseErrorWindow(&reported));
    Unit& haunted = Crewed(u"幻支援機", u"兵士(ザコ)", 4, 5);
    Pilot& pilot = PilotOf(haunted);
    pilot.SetSP(0);
    // Two shares: 20 ÷ 5 + 20 ÷ 2, of which the main pilot alone receives one.
    EXPECT_TRUE(Use(user, SpiritShare, haunted));
    // 14 rather than the full 20 shows that the absent supporter takes up a share which nobody
    // receives.
    EXPECT_EQ(pilot.SP(), 14);
    EXPECT_EQ(reported, u"追加サポート「幻の支援者」のデータが定義されていません");
}

TEST_F(Effects, MoraleAtItsMaximumGainsNothingAndDoesNotCount) {
    Pilot& pilot = PilotOf(target);
    pilot.SetMorale(pilot.MaxMorale());
    EXPECT_FALSE(Use(Encourage));
    // A gain of 0 is still narrated; only the return value tells that nothing was achieved.
    EXPECT_EQ(Narrated().back(), Concat(pilot.Nickname(), u"の気力が0増加した。"));
    pilot.SetMorale(100);
    EXPECT_TRUE(Use(Encourage));
    EXPECT_EQ(pilot.Morale(), 110);
}

TEST_F(Effects, SpellsFillPoolsByATenthOfShootingAndDevicesByTenALevel) {
    Unit& caster = Crewed(u"支援機", u"兵士(ザコ)", 5, 6);
    PilotOf(caster).Shooting = 155;
    Unit& medium = Crewed(u"標的機", u"霊媒", 4, 5);
    Pilot& spirit = PilotOf(medium);
    // 霊媒 holds at most 10 + 1.5 × its level of 10.
    ASSERT_EQ(spirit.MaxPlana(), 25);
    spirit.SetPlana(5);
    // A device gives 10 for each level whatever the pilot's Shooting: 5 + 10 = 15.
    EXPECT_TRUE(Use(user, SpiritRestore, medium));
    EXPECT_EQ(spirit.Plana(), 15);
    EXPECT_EQ(Narrated().back(), u"霊媒の[霊力]が[10]回復した。");
    // A spell: 155 ÷ 10.
    EXPECT_TRUE(Use(caster, SpiritSpell, medium));
    // The maximum of 25 cuts the gain of 15 short, and the narration tells the 10 really gained.
    EXPECT_EQ(spirit.Plana(), 25);
    EXPECT_EQ(Narrated().back(), u"霊媒の[霊力]が[10]回復した。");
    // The pool is full now, so a further use does not count.
    EXPECT_FALSE(Use(user, SpiritRestore, medium));
    spirit.SetPlana(5);
    EXPECT_TRUE(Use(caster, SpiritSpell, medium));
    EXPECT_EQ(spirit.Plana(), 20);
    EXPECT_FALSE(Use(user, SpiritSiphon, medium));
    EXPECT_EQ(spirit.Plana(), 10);
    EXPECT_EQ(Narrated().back(), u"霊媒の[霊力]が[10]減少した。");

    Pilot& crew = PilotOf(target);
    crew.SetSP(0);
    EXPECT_TRUE(Use(caster, SpiritShareSpell, target));
    // The target has a single pilot, who gets the whole amount undivided.
    EXPECT_EQ(crew.SP(), 31);  // 2 × 155 ÷ 10
    EXPECT_TRUE(Use(caster, EncourageSpell, target));
    // 155 ÷ 10 drops its fraction: morale rises from 100 by 15.
    EXPECT_EQ(crew.Morale(), 115);
    // 151 ÷ 2, and the caster has no skill of supply to add to it.
    PilotOf(caster).Shooting = 151;
    target.SetEN(10);
    EXPECT_TRUE(Use(caster, SupplySpell, target));
    // 75.5 loses its fraction too: 10 + 75 = 85.
    EXPECT_EQ(target.EN(), 85);
}

TEST_F(Effects, ACureOfNamedConditionsRemovesThoseWithTurnsLeft) {
    target.AddCondition(u"毒", 3);
    target.AddCondition(u"混乱", 3);
    EXPECT_TRUE(Use(Antidote));
    EXPECT_FALSE(target.IsConditionSatisfied(u"毒"));
    EXPECT_TRUE(target.IsConditionSatisfied(u"混乱"));
    // A cure with a list names what it removed, whereas CureAll speaks only of the state in
    // general.
    EXPECT_EQ(Narrated().back(), u"標的機の[毒]が回復した。");
}

TEST_F(Effects, ACureOfEverythingLeavesWhatLastsForGood) {
    target.AddCondition(u"技使用不能", 2);
    target.AddCondition(u"火属性使用不能", 2);
    // A lifetime of -1 marks a condition without a turn limit, which the general cure passes over.
    target.AddCondition(u"毒", -1);
    EXPECT_TRUE(Use(CureAll));
    EXPECT_FALSE(target.IsConditionSatisfied(u"技使用不能"));
    EXPECT_FALSE(target.IsConditionSatisfied(u"火属性使用不能"));
    EXPECT_TRUE(target.IsConditionSatisfied(u"毒"));
    EXPECT_EQ(Narrated().back(), u"標的機の状態が回復した。");
}

// The target has no condition at all, yet the message about its state still comes, after the one
// about the healing.
TEST_F(Effects, ACureAfterAHealingTellsOfTheRecoveredState) {
    target.SetHP(1000);
    EXPECT_TRUE(Use(HealThenCure));
    EXPECT_EQ(Narrated().back(), u"標的機の状態が回復した。");
}

TEST_F(Effects, AReloadOfAnAttributeRefillsWhatSharesAmmunitionWithIt) {
    // The numbers follow the order of kTargetWeapons, so reordering that table changes which
    // weapon each name means.
    enum { TargetMissile = 1, SharedGun, SharedShell, Beam };
    target.SetBullet(TargetMissile, 1);
    target.SetBullet(SharedGun, 0);
    target.SetBullet(SharedShell, 0);
    target.SetBullet(Beam, 0);
    target.SetStock(1, 0);
    // 実 matches the missile and the shell directly. The gun has only 共L1 and is refilled through
    // the shell, as is the ability 共有修理 with its 2 uses. The beam shares neither and stays empty.
    EXPECT_TRUE(Use(ReloadMissiles));
    EXPECT_EQ(target.Bullet(TargetMissile), 4);
    EXPECT_EQ(target.Bullet(SharedShell), 2);
    EXPECT_EQ(target.Bullet(SharedGun), 2);
    EXPECT_EQ(target.Bullet(Beam), 0);
    EXPECT_EQ(target.Stock(1), 2);
    EXPECT_EQ(Narrated().back(), u"標的機の武装の使用回数が回復した。");
    // Nothing left to refill: nothing said, nothing counted.
    Use(ReloadAll);
    const std::size_t said = Narrated().size();
    EXPECT_FALSE(Use(ReloadAll));
    // The one extra line is the announcement that the ability is used; no line about a result
    // follows.
    EXPECT_EQ(Narrated().size(), said + 1);
}

TEST_F(Effects, AGrantLastsItsLevelScaledByTheFavouriteKindOfAbility) {
    struct Case {
        TextView pilot;
        int turns;
    };
    // 2 × 1.4 = 2.8; 2 × 1.4 × 0.6 = 1.68; a plain pilot 2.
    const Case cases[] = {{u"巧者", 3}, {u"名手", 2}, {u"兵士(ザコ)", 2}};
    int column = 1;
    for (const Case& c : cases) {
        Unit& by = Crewed(u"支援機", c.pilot, column, 1);
        Unit& on = Crewed(u"標的機", u"兵士(ザコ)", column, 2);
        // Each pair stands in its own column, two apart, so no unit lands on an occupied square.
        column += 2;
        EXPECT_TRUE(Use(by, GrantResistance, on)) << ToUtf8(c.pilot);
        // The scaled length is rounded to the nearest turn, so 1.68 gives 名手 the same 2 turns as a
        // plain pilot.
        EXPECT_EQ(on.ConditionLifetime(u"耐性付加"), c.turns) << ToUtf8(c.pilot);
        EXPECT_EQ(on.ConditionData(u"耐性付加"), u"火");
        // The grant must reach the unit's combined resistances and not merely be listed as a
        // condition.
        EXPECT_NE(on.strResist.find(u"火"), Text::npos);
    }
    EXPECT_EQ(Narrated().back(), u"標的機は[火]属性に対する[耐性]能力を得た。");
}

// For an amount the two kinds count 1.2 and 0.8, milder than the 1.4 and 0.6 that scale a
// duration.
TEST_F(Effects, BothAFavouriteAndAWeakKindScaleTheAmount) {
    Unit& caster = Crewed(u"支援機", u"名手", 5, 6);
    target.SetHP(1000);
    // 5 × (1 × 1.2 × 0.8) × 100.
    EXPECT_TRUE(Use(caster, HealSpell, target));
    EXPECT_EQ(target.HP(), 1480);
}

TEST_F(Effects, AGrantOfAnAliasGrantsEachOfItsEntries) {
    class Silent : public DataReporter {
    public:
        void Warn(const DataProblem&) override {}
    } silent;
    // The fixture does not reset the alias list, so 守護 stays defined for tests that run later in
    // the same process.
    Qel::AliasList().LoadText(u"alias.txt", u"守護\n耐性Lv+1=火\n吸収=雷\n", silent);
    EXPECT_TRUE(Use(GrantGuard));
    // A level that was not written becomes 1 at the first modifier, for that entry and the next.
    EXPECT_EQ(target.ConditionLevel(u"耐性付加"), 2);
    EXPECT_EQ(target.ConditionData(u"耐性付加"), u"火");
    EXPECT_EQ(target.ConditionLevel(u"吸収付加"), 1);
    EXPECT_EQ(target.ConditionData(u"吸収付加"), u"雷");
    EXPECT_EQ(Narrated().back(), u"標的機は[守護]の能力を得た。");
}

// The first grant is still in force, so the second adds only its announcement to the narration.
TEST_F(Effects, ASecondGrantOfTheSameSkillDoesNothing) {
    EXPECT_TRUE(Use(GrantResistance));
    const std::size_t said = Narrated().size();
    EXPECT_FALSE(Use(GrantResistance));
    EXPECT_EQ(Narrated().size(), said + 1);
}

TEST_F(Effects, AStateWithoutALevelLastsUntilRemoved) {
    EXPECT_TRUE(Use(Haste));
    // A state written without a level gets 10000 turns, which stands for lasting until removed.
    EXPECT_EQ(target.ConditionLifetime(u"運動性ＵＰ"), 10000);
    EXPECT_EQ(Narrated().back(), u"標的機は運動性ＵＰの状態になった。");
    EXPECT_TRUE(Use(RaiseLevel));
    EXPECT_EQ(target.ConditionLevel(u"修理強化"), 1);
    EXPECT_EQ(Narrated().back(), u"標的機の[修理]レベルが1上がった。");
    // A raise written without a level raises by one.
    EXPECT_TRUE(Use(RaiseUnwritten));
    EXPECT_EQ(target.ConditionLevel(u"射撃強化"), 1);
    EXPECT_EQ(Narrated().back(), u"標的機の[射撃]レベルが1上がった。");
}

TEST_F(Effects, AnImmuneTargetReceivesNothing) {
    Unit& immune = Crewed(u"光無効機", u"兵士(ザコ)", 4, 5);
    immune.SetHP(1000);
    // The immunity to 光 is checked before the effect, so even a badly damaged unit gets nothing.
    EXPECT_FALSE(Use(user, LightRepair, immune));
    EXPECT_EQ(immune.HP(), 1000);
}

TEST_F(Effects, ATenthOfTheDifficultyFailsPerLevelAfterThePrice) {
    target.SetHP(1000);
    // A fixed die takes chance out of the test. 難L10 means ten tenths, so even the face 10 fails.
    FixDice(10);
    EXPECT_FALSE(Use(HardRepair));
    EXPECT_EQ(target.HP(), 1000);
    EXPECT_EQ(Narrated().back(), u"しかし何もおきなかった…");
}

TEST_F(Effects, AnExtraActionForAnotherUnitAndForTheUserItself) {
    target.UsedAction = 2;
    EXPECT_TRUE(Use(ExtraAction));
    EXPECT_EQ(target.UsedAction, 0);
    EXPECT_EQ(Narrated().back(), u"標的機を行動可能にした。");
    user.UsedAction = 1;
    // Used on the user itself the action is given back as well, but the use does not count as a
    // success.
    EXPECT_FALSE(Use(user, ExtraAction, user));
    EXPECT_EQ(user.UsedAction, 0);
}

}  // namespace
}  // namespace qel::ability_tests
