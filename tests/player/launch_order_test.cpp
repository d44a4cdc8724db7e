// Launches from a carrier and orders to a unit that acts on its own.
#include <gtest/gtest.h>

#include "map/map_grid.h"
#include "move_world.h"
#include "script/ports.h"

namespace qel {
namespace {

// Calls the launch and order commands directly, while a script prepared beforehand answers the
// lists and menus they open. A launch has two halves: the start command shows the units aboard and
// leaves the game choosing a target, then a click on a square brings the unit out and opens its
// menu. An order follows the same path, but is complete after the list when it needs no target.
// Between the halves the tests read the shared command state, the selected unit and the map mask.
class LaunchTest : public MoveWorld {
protected:
    // The carrier must already stand on its square, because its position is copied. The map grid
    // is left alone: that square goes on naming the carrier, and the unit is reached through the
    // carrier's load.
    static Unit& Aboard(Unit& carrier, TextView kind, TextView pilot) {
        Unit& unit = *Units::Add(kind, 0, Side::Ally);
        Pilots::Add(pilot, 1, Side::Ally)->Ride(unit);
        unit.Update();
        unit.FullRecover();
        unit.X = carrier.X;
        unit.Y = carrier.Y;
        unit.Area = Area::Ground;
        unit.Status = UnitStatus::Stored;
        carrier.LoadUnit(unit);
        return unit;
    }
    // Sets by hand the selected unit and the command-choosing state that the command starts from.
    // It has to be called again for each launch, including one that follows a cancel.
    static void StartLaunchFrom(Unit& carrier) {
        Commands::SelectedUnit = &carrier;
        Commands::CommandState = u"コマンド選択";
        Commands::StartLaunchCommand();
    }
};

// The columns are counted in bytes: two for each full-width character.
constexpr TextView kHaruRow = u"試作機                   ハル              1 2000/2000   100/100 ";

// Blanks fill the places of the pilot's name and the 1 after it, so the figures stay in the same
// columns as in the row above.
constexpr TextView kEmptyRow = u"試作機                                       2000/2000   100/100 ";

TEST_F(LaunchTest, TheLaunchedUnitMovesOnAndACancelTakesItBackAboard) {
    Unit& ship = PlaceKind(u"輸送艦", u"アキ", Side::Ally, 5, 5);
    Unit& haru = Aboard(ship, u"試作機", u"ハル");
    Unit& natsu = Aboard(ship, u"試作機", u"ナツ");
    natsu.UsedAction = natsu.MaxAction();
    // A unit without a crew is listed with blank pilot columns.
    Unit& empty = *Units::Add(u"試作機", 0, Side::Ally);
    empty.Update();
    empty.FullRecover();
    empty.Area = Area::Ground;
    empty.Status = UnitStatus::Stored;
    ship.LoadUnit(empty);
    int emptyRow = 0;
    // Copied while the list is open, since the marks are cleared by the time the command returns.
    std::vector<bool> flags;
    // The answers are used up in order across both launches: choose ハル and cancel after the move,
    // then choose ハル again and wait.
    ScriptedAnswers answers{ChooseListItem(kHaruRow,
                                           [&] {
                                               flags = GUI::ListItemFlag;
                                               emptyRow = FindListRow(kEmptyRow);
                                               SavePicture(GUI::ListBoxWindow(), "launch_list");
                                           }),
                            CancelAfterMove(), ChooseListItem(kHaruRow), ChooseItem(u"待機")};
    StartLaunchFrom(ship);
    // Rows count from 1 and entry 0 belongs to no row. So ハル in row 1 may leave, while ナツ, whose
    // actions are spent, and the unit without a crew in row 3 are marked true and may not.
    EXPECT_EQ(flags, (std::vector<bool>{false, false, true, true})) << "a unit without actions cannot leave";
    EXPECT_EQ(emptyRow, 3);
    EXPECT_TRUE(GUI::ListItemFlag.empty());
    ASSERT_EQ(Commands::CommandState, u"ターゲット選択");
    EXPECT_EQ(Commands::SelectedCommand, u"発進");
    // The unit to be launched is held as the target, while the carrier remains the selected unit
    // until a square is clicked.
    EXPECT_EQ(Commands::SelectedTarget, &haru);
    SavePicture(*GUI::MainForm(), "launch_range");

    // This one click both launches and takes back: the menu that opens after the move gets the
    // scripted cancel before the call returns. The checks below therefore find all three units
    // aboard and the square empty.
    ClickSquare(5, 7);
    EXPECT_EQ(haru.Status, UnitStatus::Stored);
    EXPECT_EQ(ship.CountUnitOnBoard(), 3);
    EXPECT_EQ(Map::UnitAtPoint(5, 5), &ship);
    EXPECT_EQ(Map::UnitAtPoint(5, 7), nullptr);
    EXPECT_EQ(Commands::SelectedUnit, &ship);

    StartLaunchFrom(ship);
    ClickSquare(5, 7);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Map::UnitAtPoint(5, 7), &haru);
    EXPECT_EQ(haru.Status, UnitStatus::Deployed);
    EXPECT_EQ(Map::UnitAtPoint(5, 5), &ship);
    EXPECT_EQ(ship.CountUnitOnBoard(), 2);
    // The action is charged to the launched unit and not to its carrier, which can still act.
    EXPECT_EQ(haru.UsedAction, 1);
    EXPECT_EQ(ship.UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

TEST_F(LaunchTest, AUnitThatOnlyLeapsOrLeapsForFreeLeavesThatWay) {
    struct Case {
        const char16_t* kind;
        // Squares to the right of the carrier that the unit can reach. With 4, column 9 must be
        // inside the area and column 10 outside it.
        int reach;
    };
    const Case cases[] = {
        {u"固定転移機", 2},  // no speed: the teleport's own reach
        {u"跳躍機", 4},      // a free jump: speed 3 and one more
        {u"有料跳躍機", 3},  // a jump that costs EN is not used: it walks
    };
    for (const Case& c : cases) {
        // Every case puts its carrier on (5, 5), so the world is emptied before the next one.
        Reset();
        SCOPED_TRACE(ToUtf8(c.kind));
        Unit& ship = PlaceKind(u"輸送艦", u"アキ", Side::Ally, 5, 5);
        Aboard(ship, c.kind, u"ハル");
        // The row is chosen by number because its text changes with the kind of unit. No square is
        // clicked afterwards, so the mask still shows the launch range.
        ScriptedAnswers answers{[](const Question& question) {
            ASSERT_TRUE(IsListQuestion(question));
            ChooseListRow(*question.window, 1);
        }};
        StartLaunchFrom(ship);
        EXPECT_EQ(Map::MaskData(5 + c.reach, 5), Map::kInArea);
        EXPECT_EQ(Map::MaskData(5 + c.reach + 1, 5), Map::kOutOfArea);
    }
}

TEST_F(LaunchTest, ClosingTheListLaunchesNothing) {
    Unit& ship = PlaceKind(u"輸送艦", u"アキ", Side::Ally, 5, 5);
    // The list opens even though the one unit aboard has already acted; the scripted cancel would
    // otherwise be left unused.
    Aboard(ship, u"試作機", u"ハル").UsedAction = 1;
    ScriptedAnswers answers{CancelTheList()};
    StartLaunchFrom(ship);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_EQ(ship.CountUnitOnBoard(), 1);
}

using OrderTest = MoveWorld;

TEST_F(OrderTest, EachOrderStoresItsModeAndUsesNoAction) {
    Unit& lord = PlaceKind(u"試作機", u"アキ", Side::Ally, 2, 8);
    Unit& caller = PlaceKind(u"試作機", u"ハル", Side::Ally, 8, 2);
    PlaceKind(u"試作機", u"ナツ", Side::Enemy, 2, 2);
    Unit& servant = PlaceKind(u"試作機", kSoldierName, Side::Npc, 5, 5);
    servant.Summoner = &caller;
    servant.Master = &lord;
    struct Case {
        const char16_t* row;
        int x, y;  // the square clicked after the row, if any
        // What the order leaves stored: a fixed word, the clicked square as "x y", or the name of
        // the pilot concerned.
        Text mode;
    };
    const Case cases[] = {
        {u"自由：自由に行動させる", 0, 0, u"通常"},
        {u"移動：指定した位置に移動", 9, 7, u"9 7"},
        {u"攻撃：指定した敵を攻撃", 2, 2, u"ナツ"},
        {u"護衛：指定したユニットを護衛", 8, 2, u"ハル"},
        // With both a master and a summoner it goes back to the master.
        {u"帰還：主人の所に戻る", 0, 0, u"アキ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.row));
        // Starts from a mode that no case expects, so a result left by the case before cannot pass
        // for a new one.
        servant.SetMode(u"待機");
        Commands::SelectedUnit = &servant;
        Commands::CommandState = u"コマンド選択";
        ScriptedAnswers answers{ChooseListItem(c.row)};
        Commands::OrderCommand();
        if (c.x > 0) {
            EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
            // Column 9 occurs in the move order alone. Its range includes the servant's own
            // square, while for attack and guard that square is masked, as the servant cannot be
            // its own target.
            EXPECT_EQ(Map::MaskData(servant.X, servant.Y), c.x == 9 ? Map::kInArea : Map::kOutOfArea);
            ClickSquare(c.x, c.y);
        }
        EXPECT_TRUE(answers.finished());
        EXPECT_EQ(servant.StoredMode(), c.mode);
        EXPECT_EQ(servant.UsedAction, 0);
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

// The power list, for one, leaves the marks of its rows behind: none of them may fall on an order.
TEST_F(OrderTest, MarksLeftByAnEarlierListDisableNoOrder) {
    Unit& caller = PlaceKind(u"試作機", u"ハル", Side::Ally, 8, 2);
    Unit& servant = PlaceKind(u"試作機", kSoldierName, Side::Npc, 5, 5);
    servant.Summoner = &caller;
    servant.SetMode(u"待機");
    // Entry 0 belongs to no row and the next five are the five orders, so if these marks still
    // counted, the first order could not be chosen.
    GUI::ListItemFlag = {false, true, true, true, true, true};
    Commands::SelectedUnit = &servant;
    Commands::CommandState = u"コマンド選択";
    ScriptedAnswers answers{ChooseListItem(u"自由：自由に行動させる")};
    Commands::OrderCommand();
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(servant.StoredMode(), u"通常");
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
}

TEST_F(OrderTest, ASummonedUnitReturnsToItsSummonerAndClosingTheListOrdersNothing) {
    Unit& caller = PlaceKind(u"試作機", u"ハル", Side::Ally, 8, 2);
    Unit& servant = PlaceKind(u"試作機", kSoldierName, Side::Npc, 5, 5);
    servant.Summoner = &caller;
    servant.SetMode(u"待機");
    Commands::SelectedUnit = &servant;
    Commands::CommandState = u"コマンド選択";
    // The check runs while the list is open. With a summoner and no master, the fifth row names
    // the summoner instead.
    ScriptedAnswers answers{CancelTheList([] { EXPECT_EQ(FindListRow(u"帰還：召喚主の所に戻る"), 5); })};
    Commands::OrderCommand();
    EXPECT_EQ(servant.StoredMode(), u"待機");
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");

    // Closing the list went back to choosing a unit, so the state is set again; the selected unit
    // carries over.
    Commands::CommandState = u"コマンド選択";
    ScriptedAnswers back{ChooseListItem(u"帰還：召喚主の所に戻る")};
    Commands::OrderCommand();
    EXPECT_EQ(servant.StoredMode(), u"ハル");
}

}  // namespace
}  // namespace qel
