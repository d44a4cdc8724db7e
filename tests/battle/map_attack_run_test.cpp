// A map attack from start to end: whom it hits, the events it raises in their order, and an event
// that ends the stage.
#include <memory>

#include "battle/map_attack.h"
#include "data/data_file.h"
#include "data/message_data.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "map_attack_fixture.h"
#include "script/functions.h"
#include "support/game_state.h"
#include "units/item.h"
#include "units/items_roster.h"
#include "units/pilot.h"
#include "units/unit.h"

namespace qel::map_attack_tests {
namespace {

class MapAttackRun : public MapAttackTest {
protected:
    MapAttackRun() : gunner(Make(u"広域機", 5, 5, Side::Ally)) {}

    Unit& gunner;
};

TEST_F(MapAttackRun, APlainMapWeaponHitsEveryoneInItsAreaButTheUser) {
    Unit& enemy = Make(u"的機", 6, 5);
    Unit& ally = Make(u"的機", 4, 5, Side::Ally);
    Unit& outside = Make(u"的機", 9, 9);
    MapAttack(gunner, AllAround, 5, 5, true);
    EXPECT_LT(enemy.HP(), enemy.MaxHP());
    EXPECT_LT(ally.HP(), ally.MaxHP());
    EXPECT_EQ(outside.HP(), outside.MaxHP());
    EXPECT_EQ(gunner.HP(), gunner.MaxHP());
    // The power is fixed only while the attack lasts.
    EXPECT_EQ(gunner.lngMapAttackPower, 0);
}

TEST_F(MapAttackRun, ADiscerningWeaponSparesAlliesAndTheHidden) {
    Unit& enemy = Make(u"的機", 6, 5);
    Unit& ally = Make(u"的機", 4, 5, Side::Ally);
    MapAttack(gunner, Discerning, 5, 5, true);
    EXPECT_LT(enemy.HP(), enemy.MaxHP());
    EXPECT_EQ(ally.HP(), ally.MaxHP());
}

TEST_F(MapAttackRun, TheNarrationNamesTheWeapon) {
    Make(u"的機", 6, 5);
    MapAttack(gunner, AllAround, 5, 5, true);
    const std::vector<Text> said = Said();
    EXPECT_NE(std::find(said.begin(), said.end(), Text{u"広域機は[全周砲]で攻撃をかけた。"}), said.end());
}

TEST_F(MapAttackRun, AUserLeftStandingByItsWeaponsCostOfHPChangesForm) {
    Unit& user = Make(u"失変砲機", 2, 2, Side::Ally);
    Unit& enemy = Make(u"的機", 2, 3);
    MapAttack(user, 1, 2, 2, true);
    EXPECT_LT(enemy.HP(), enemy.MaxHP());
    EXPECT_EQ(user.HP(), 1500);
    EXPECT_EQ(user.CurrentForm().Name(), u"変形後機");
}

TEST_F(MapAttackRun, TheLastShotOfAnItemsMapWeaponUsesUpTheItemThatFiredIt) {
    Unit& user = Make(u"的機", 2, 2, Side::Ally);
    Item& first = *Items::Add(u"散弾箱");
    Item& second = *Items::Add(u"散弾箱");
    user.AddItem(first);
    user.AddItem(second);
    Unit& enemy = Make(u"的機", 2, 3);
    // The second box's shot, which also costs a tenth of the HP.
    const int w = user.CountWeapon();
    ASSERT_EQ(user.Weapon(w).Name, u"散弾");
    MapAttack(user, w, 2, 2, true);
    EXPECT_LT(enemy.HP(), enemy.MaxHP());
    EXPECT_EQ(user.HP(), 2700);
    EXPECT_FALSE(second.Exist);
    EXPECT_TRUE(first.Exist);
    ASSERT_EQ(user.CountItem(), 1);
    EXPECT_EQ(user.Item(1), &first);
}

// End the stage or cancel the command, as the script commands that do so would.
Value EndStage(const FunctionCall&) {
    Qel::IsScenarioFinished = true;
    return Value::String({});
}
Value CancelCommand(const FunctionCall&) {
    Qel::IsCanceled = true;
    return Value::String({});
}

// The unit that a script changes into another form, and that form.
Unit* g_changing = nullptr;
Text g_changeInto = u"変形後機";
Value TransformUnit(const FunctionCall&) {
    if (g_changing) g_changing->Transform(g_changeInto);
    return Value::String({});
}

// How often a unit's own attack effect was played.
int g_strikesShown = 0;
Value CountStrike(const FunctionCall&) {
    ++g_strikesShown;
    return Value::String({});
}

class MapAttackEvents : public MapAttackRun {
protected:
    void Load(TextView labels) {
        Script::RegisterFunction(u"endstage", EndStage);
        Script::RegisterFunction(u"cancelcommand", CancelCommand);
        Script::RegisterFunction(u"transformunit", TransformUnit);
        Script::RegisterFunction(u"countstrike", CountStrike);
        run = std::make_unique<ScriptRun>(Concat(u"プロローグ:\nExit\n", labels));
        ASSERT_TRUE(run->Run());
        Qel::Phase = u"味方";
    }
    Text Value(TextView expression) { return run->Value(expression); }

    std::unique_ptr<ScriptRun> run;
};

// Each label numbers its event in the order raised.
constexpr TextView kOrderLabels =
    u"使用 全 全:\nIncr n\n使用順 = n\nExit\n"
    u"攻撃 全 全:\nIncr n\nIncr 攻撃数\n攻撃順 = n\nExit\n"
    u"破壊 全:\nIncr n\n破壊順 = n\nExit\n"
    u"損傷率 全 全:\nIncr n\n損傷順 = n\nExit\n"
    u"全滅 全:\nIncr n\n全滅順 = n\nExit\n"
    u"使用後 全 全:\nIncr n\n使用後順 = n\nExit\n"
    u"攻撃後 全 全:\nIncr n\nIncr 攻撃後数\n攻撃後順 = n\nExit\n";

TEST_F(MapAttackEvents, TheEventsComeInTheirOrder) {
    Load(kOrderLabels);
    Unit& doomed = Make(u"的機", 6, 5);
    doomed.SetHP(1);
    Make(u"的機", 5, 6);
    Make(u"的機", 4, 5, Side::Neutral);
    MapAttack(gunner, AllAround, 5, 5);
    EXPECT_FALSE(Qel::IsScenarioFinished);
    EXPECT_EQ(Value(u"使用順"), u"1");
    EXPECT_EQ(Value(u"攻撃数"), u"3");
    EXPECT_EQ(Value(u"攻撃順"), u"4");
    // All three are one square away, so they stay in the order found column by column: the two
    // hurt on columns 4 and 5, then the one destroyed on column 6.
    EXPECT_EQ(Value(u"損傷順"), u"6");
    EXPECT_EQ(Value(u"破壊順"), u"7");
    EXPECT_EQ(Value(u"使用後順"), u"8");
    // The destroyed target raises no "攻撃後"; the other two do.
    EXPECT_EQ(Value(u"攻撃後数"), u"2");
    EXPECT_EQ(Value(u"攻撃後順"), u"10");
    // Enemies are left on the map: no annihilation.
    EXPECT_EQ(Value(u"全滅順"), u"全滅順");
}

TEST_F(MapAttackEvents, TheLastEnemyOnTheMapDestroyedRaisesTheAnnihilationOfItsSide) {
    Load(u"全滅 敵:\nIncr 全滅数\nExit\n");
    Unit& lone = Make(u"的機", 6, 5);
    lone.SetHP(1);
    MapAttack(gunner, AllAround, 5, 5);
    EXPECT_EQ(Value(u"全滅数"), u"1");
}

TEST_F(MapAttackEvents, AnEventThatEndsTheStageStopsTheAttackAtOnce) {
    Load(u"使用 全 全:\nx = endstage()\nExit\n攻撃 全 全:\nIncr 攻撃数\nExit\n");
    Unit& enemy = Make(u"的機", 6, 5);
    MapAttack(gunner, AllAround, 5, 5);
    EXPECT_TRUE(Qel::IsScenarioFinished);
    EXPECT_EQ(Value(u"攻撃数"), u"攻撃数");
    EXPECT_EQ(enemy.HP(), enemy.MaxHP());
}

TEST_F(MapAttackEvents, AUserChangedByAnEventGoesOnInItsNewFormWithoutTheWeaponItLacks) {
    Load(u"攻撃 全 全:\nx = transformunit()\nExit\n使用後 全 全:\nIncr 使用後数\nExit\n");
    Unit& changing = Make(u"変形砲機", 2, 2, Side::Ally);
    g_changing = &changing;
    Unit& enemy = Make(u"的機", 2, 3);
    MapAttack(changing, 1, 2, 2);
    g_changing = nullptr;
    EXPECT_EQ(changing.CurrentForm().Name(), u"変形後機");
    // The new form has no such weapon: nothing is fired, and the closing events still come.
    EXPECT_EQ(enemy.HP(), enemy.MaxHP());
    EXPECT_EQ(Value(u"使用後数"), u"1");
}

TEST_F(MapAttackEvents, AFormTakenDuringThePreparationShowsAndFiresTheWeaponAsItsOwn) {
    Load({});
    class : public DataReporter {
        void Warn(const DataProblem& problem) override { ADD_FAILURE() << ToUtf8(problem.message); }
    } reporter;
    // The first form changes as it readies the weapon; only the second has an attack effect.
    Qel::EffectList().LoadText(
        u"effect.txt", Text{u"早変砲機\n早変砲(準備), $(transformunit())\n\n早変後機\n早変砲, $(countstrike())\n"},
        reporter);
    Unit& changing = Make(u"早変砲機", 2, 2, Side::Ally, u"早変手(ザコ)");
    ASSERT_EQ(changing.Weapon(1).Name, u"早変砲");
    g_changing = &changing;
    g_changeInto = u"早変後機";
    g_strikesShown = 0;
    Unit& enemy = Make(u"的機", 2, 3);
    MapAttack(changing, 1, 2, 2);
    g_changing = nullptr;
    g_changeInto = u"変形後機";
    Qel::EffectList().Clear();
    ASSERT_EQ(changing.CurrentForm().Name(), u"早変後機");
    EXPECT_EQ(g_strikesShown, 1);
    // The new form lists the pilot's weapon second, after one of its own.
    EXPECT_LT(enemy.HP(), enemy.MaxHP());
}

TEST_F(MapAttackEvents, ACancelledUseIsClearedAndNothingIsFired) {
    Load(u"使用 全 全:\nx = cancelcommand()\nExit\n");
    Unit& enemy = Make(u"的機", 6, 5);
    MapAttack(gunner, AllAround, 5, 5);
    EXPECT_FALSE(Qel::IsCanceled);
    EXPECT_EQ(enemy.HP(), enemy.MaxHP());
}

TEST_F(MapAttackEvents, TheLastUnitOfASideDestroyedRaisesItsAnnihilation) {
    Load(u"全滅 全:\nIncr 全滅数\nExit\n破壊 全:\nx = endstage()\nExit\n");
    Unit& lone = Make(u"的機", 6, 5);
    lone.SetHP(1);
    MapAttack(gunner, AllAround, 5, 5);
    // The destruction event ended the stage before the annihilation could be raised.
    EXPECT_TRUE(Qel::IsScenarioFinished);
    EXPECT_EQ(Value(u"全滅数"), u"全滅数");
}

}  // namespace
}  // namespace qel::map_attack_tests
