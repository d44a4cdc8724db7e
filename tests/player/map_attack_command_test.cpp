// The click that fires a map weapon or uses a map ability: the thrown kinds aim first and fire on
// the second click; the others act at once.
#include <gtest/gtest.h>

#include "harness/script_run.h"
#include "map/area_shapes.h"
#include "map/map_grid.h"
#include "powers_fixture.h"
#include "script/ports.h"
#include "support/game_state.h"
#include "units/selection.h"

namespace qel {
namespace {

using namespace power_steps;
using MapAttackCommandTest = PowersWorld;

constexpr TextView kEvents = u"プロローグ:\nExit\n";

// The thrown healing aims at a square, shows the allies' squares around it, and heals them on
// the confirming click; a step back from the confirmation aims again.
TEST_F(MapAttackCommandTest, AThrownMapAbilityAimsThenHealsTheAreaOnTheSecondClick) {
    ScriptRun run{kEvents};
    ASSERT_TRUE(run.Run());
    Unit& user = PlaceAs(u"砲撃機", u"ミオ", Side::Ally, 5, 5);
    Unit& near = Place(u"ハル", Side::Ally, 7, 4);
    Unit& far = Place(u"ナツ", Side::Ally, 5, 8);
    Unit& enemy = Place(u"アキ", Side::Enemy, 8, 5);
    for (Unit* unit : {&near, &far, &enemy}) unit->SetHP(500);
    // The unit's one ability names the menu item.
    ScriptedAnswers answers{Menu(u"範囲修理")};
    ClickSquare(5, 5);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Commands::SelectedCommand, u"マップアビリティ");
    EXPECT_EQ(Commands::CommandState, u"ターゲット選択");

    ClickSquare(7, 5);
    if (Window* main = GUI::MainForm()) SavePowersPicture(*main, "thrown_ability_area");
    EXPECT_EQ(Commands::CommandState, u"マップ攻撃使用");
    EXPECT_EQ(Map::MaskData(7, 4), Map::kInArea);
    // The area of a thrown ability is for allies, whatever else stands in it.
    EXPECT_EQ(Map::MaskData(8, 5), Map::kOutOfArea);
    EXPECT_EQ(Map::MaskData(7, 7), Map::kOutOfArea);
    EXPECT_EQ(near.HP(), 500);

    Commands::CancelCommand();
    EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    ClickSquare(7, 5);
    ClickSquare(6, 5);
    EXPECT_GT(near.HP(), 500);
    EXPECT_EQ(far.HP(), 500);
    EXPECT_EQ(enemy.HP(), 500);
    EXPECT_EQ(user.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// After the weapon list (another command) has shown the range: a thrown weapon only aims at the
// first click, a weapon around the user fires at once.
TEST_F(MapAttackCommandTest, OnlyTheKindsAimedAtAPointWaitForAConfirmation) {
    struct Case {
        int weapon;
        const char16_t* stateAfterFirstClick;
        bool fired;
    };
    const Case cases[] = {
        {1, u"マップ攻撃使用", false},
        {2, u"ユニット選択", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        ScriptRun run{
            u"プロローグ:\nGlobal 使用\nSet 使用 0\nExit\n"
            u"使用 ミオ 投擲弾:\n使用 ミオ 全周砲:\nIncr 使用\nExit\n"};
        ASSERT_TRUE(run.Run());
        StartAlliedPhase();
        Reset();
        Unit& gunner = PlaceAs(u"砲撃機", u"ミオ", Side::Ally, 5, 5);
        Place(u"アキ", Side::Enemy, 6, 5);
        Commands::SelectedUnit = &gunner;
        Commands::SelectedWeapon = c.weapon;
        Commands::SelectedCommand = u"マップ攻撃";
        Commands::CommandState = u"ターゲット選択";
        Map::AreaInRange(5, 5, 2, 1, u"すべて");
        ClickSquare(6, 5);
        EXPECT_EQ(Commands::CommandState, c.stateAfterFirstClick);
        EXPECT_EQ(run.Value(u"使用"), c.fired ? u"1" : u"0");
        EXPECT_EQ(gunner.UsedAction, c.fired ? 1 : 0);
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

// From the menu: the weapon list, the aim, the confirming click, the action spent.
TEST_F(MapAttackCommandTest, AThrownWeaponFromTheMenuFiresAtTheAimedSquareOnConfirmation) {
    ScriptRun run{
        u"プロローグ:\nGlobal 使用\nSet 使用 0\nExit\n"
        u"使用 ミオ 投擲弾:\nIncr 使用\nExit\n"};
    ASSERT_TRUE(run.Run());
    StartAlliedPhase();
    Unit& gunner = PlaceAs(u"砲撃機", u"ミオ", Side::Ally, 5, 5);
    Place(u"アキ", Side::Enemy, 8, 5);
    ScriptedAnswers answers{Menu(u"攻撃"), Row(u"投擲弾")};
    ClickSquare(5, 5);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Commands::SelectedCommand, u"マップ攻撃");
    ClickSquare(8, 5);
    EXPECT_EQ(Commands::CommandState, u"マップ攻撃使用");
    EXPECT_EQ(run.Value(u"使用"), u"0");
    // Any square of the area confirms; the point aimed at stays the one of the first click.
    ClickSquare(8, 6);
    EXPECT_EQ(Commands::SelectedX, 8);
    EXPECT_EQ(Commands::SelectedY, 5);
    EXPECT_EQ(run.Value(u"使用"), u"1");
    EXPECT_EQ(gunner.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// The kinds aimed along a line: a charge needs an empty square to end on, and a click on a unit
// only notes the square; a beam aims at any square. After a move the aim keeps to the after-move
// states.
TEST_F(MapAttackCommandTest, AChargeAimsOnlyAtAnEmptySquareAndABeamAtAnySquare) {
    struct Case {
        const char* what;
        int weapon;
        const char16_t* stateBefore;
        int x;
        const char16_t* stateAfter;
    };
    const Case cases[] = {
        {"charge at a unit", 1, u"ターゲット選択", 7, u"ターゲット選択"},
        {"charge at an empty square", 1, u"ターゲット選択", 8, u"マップ攻撃使用"},
        {"charge after a move", 1, u"移動後ターゲット選択", 8, u"移動後マップ攻撃使用"},
        {"charge at a unit after a move", 1, u"移動後ターゲット選択", 7, u"移動後ターゲット選択"},
        {"beam at a unit", 2, u"ターゲット選択", 7, u"マップ攻撃使用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptRun run{
            u"プロローグ:\nGlobal 使用\nSet 使用 0\nExit\n"
            u"使用 ミオ 突撃:\n使用 ミオ 貫通砲:\nIncr 使用\nExit\n"};
        ASSERT_TRUE(run.Run());
        StartAlliedPhase();
        Reset();
        Unit& charger = PlaceAs(u"突撃機", u"ミオ", Side::Ally, 5, 5);
        Place(u"アキ", Side::Enemy, 7, 5);
        Commands::SelectedUnit = &charger;
        Commands::SelectedWeapon = c.weapon;
        Commands::SelectedCommand = u"マップ攻撃";
        Commands::CommandState = c.stateBefore;
        Map::AreaInRange(5, 5, 4, 1, u"すべて");
        ClickSquare(c.x, 5);
        EXPECT_EQ(Commands::CommandState, c.stateAfter);
        EXPECT_EQ(Commands::SelectedX, c.x);
        EXPECT_EQ(Commands::SelectedY, 5);
        EXPECT_EQ(run.Value(u"使用"), u"0") << "aiming fires nothing";
        EXPECT_EQ(charger.UsedAction, 0);
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

// A script that calls the attack off as it begins still ends the unit's action, and leaves no
// flag behind for the next command.
TEST_F(MapAttackCommandTest, AMapAttackCalledOffByItsEventStillEndsTheAction) {
    ScriptRun run{u"プロローグ:\nExit\n使用 ミオ 全周砲:\nCancel\nExit\n"};
    ASSERT_TRUE(run.Run());
    StartAlliedPhase();
    Unit& gunner = PlaceAs(u"砲撃機", u"ミオ", Side::Ally, 5, 5);
    Unit& enemy = Place(u"アキ", Side::Enemy, 6, 5);
    const int hp = enemy.HP();
    Commands::SelectedUnit = &gunner;
    Commands::SelectedWeapon = 2;
    Commands::SelectedCommand = u"マップ攻撃";
    Commands::CommandState = u"ターゲット選択";
    Map::AreaInRange(5, 5, 2, 1, u"すべて");
    ClickSquare(6, 5);
    EXPECT_EQ(enemy.HP(), hp);
    EXPECT_EQ(gunner.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_EQ(Commands::SelectedTarget, nullptr);
    EXPECT_EQ(Commands::SelectedPartners.size(), 1u);
    EXPECT_FALSE(Qel::IsCanceled);
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

}  // namespace
}  // namespace qel
