// Walks, jumps and teleports as the player gives them: the range, the square, the after-move menu
// and the step back.
#include <gtest/gtest.h>

#include "map/map_grid.h"
#include "map/movement_range.h"
#include "move_world.h"
#include "script/expression.h"
#include "script/ports.h"
#include "script/variables.h"
#include "shell/music_files.h"
#include "status/status_panel.h"
#include "support/transcript.h"

namespace qel {
namespace {

using MoveCommandTest = MoveWorld;

// The whole path goes through the command menu: one answer opens the range, one cancels the
// after-move menu, and the last waits on the square of a second walk. The first walk checks what a
// cancel restores, and the second shows that the restored range still takes a click.
TEST_F(MoveCommandTest, AWalkOpensTheAfterMoveMenuAndACancelPutsTheUnitBack) {
    Unit& aki = PlaceKind(u"試作機", u"アキ", Side::Ally, 3, 3);
    // No real move cost is negative, so a look that never ran cannot pass for a measured value.
    int costInMenu = -1;
    Text stateInMenu;
    int xInMenu = 0;
    // The answers are used up in the order in which the engine asks: the first inside OpenMenuOf,
    // the second inside the click on (5, 3), the third inside the click on (4, 4). The cost, the
    // state and the position are noted while the menu is open, because the cancel has undone them
    // by the time ClickSquare returns.
    ScriptedAnswers answers{ChooseItem(u"移動"), CancelAfterMove([&] {
                                costInMenu = Commands::SelectedUnitMoveCost;
                                stateInMenu = Commands::CommandState;
                                xInMenu = aki.X;
                            }),
                            ChooseItem(u"待機")};
    OpenMenuOf(aki);
    ASSERT_EQ(Commands::CommandState, u"ターゲット選択");
    EXPECT_EQ(Commands::SelectedCommand, u"移動");
    EXPECT_EQ(Map::MaskData(6, 3), Map::kInArea) << "three squares of plain are in reach";
    EXPECT_EQ(Map::MaskData(7, 3), Map::kOutOfArea);
    SavePicture(*GUI::MainForm(), "move_range");

    ClickSquare(5, 3);
    EXPECT_EQ(stateInMenu, u"移動後コマンド選択");
    EXPECT_EQ(xInMenu, 5);
    EXPECT_EQ(costInMenu, 2 * 2) << "two squares of plain, counted in half steps";
    // Cancelled: back on the first square, with the range shown again.
    EXPECT_EQ(aki.X, 3);
    EXPECT_EQ(Map::UnitAtPoint(3, 3), &aki);
    EXPECT_EQ(Map::UnitAtPoint(5, 3), nullptr);
    EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    // The 4 half steps of the cancelled walk are given back too, so the next walk starts from
    // nothing spent.
    EXPECT_EQ(Commands::SelectedUnitMoveCost, 0);

    ClickSquare(4, 4);
    EXPECT_TRUE(answers.finished());
    EXPECT_EQ(Map::UnitAtPoint(4, 4), &aki);
    EXPECT_EQ(aki.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// The same walk played on the main window itself, as the player gives it.
TEST_F(MoveCommandTest, ThePlayerWalksAUnitWithTheMouse) {
    // The clicks now go to the window and not straight to ProceedCommand, so the port has to be in
    // place before the main loop starts to wait.
    Commands::InstallMainWindowPort();
    GUI::ShowMainForm();
    Unit& aki = PlaceKind(u"試作機", u"アキ", Side::Ally, 3, 3);
    Point shownAt{};
    // Three of these steps answer the main window's own wait and the others answer a menu. The
    // last one hides the window, without which RunMainLoop would go on waiting with no answer
    // left.
    ScriptedAnswers answers{ClickOnMainWindow(3, 3),
                            ChooseItem(u"移動"),
                            ClickOnMainWindow(5, 4, "move_range_on_main_window"),
                            CancelAfterMove([&] {
                                shownAt = {aki.X, aki.Y};
                            }),
                            ClickOnMainWindow(4, 5),
                            ChooseItem(u"待機"),
                            LeaveTheMainLoop()};
    GUI::RunMainLoop();
    EXPECT_TRUE(answers.finished());
    // Taken while the after-move menu was open; after the loop the unit already stands on (4, 5).
    EXPECT_EQ(shownAt, (Point{5, 4}));
    EXPECT_EQ(Map::UnitAtPoint(5, 4), nullptr);
    EXPECT_EQ(Map::UnitAtPoint(4, 5), &aki);
    EXPECT_EQ(aki.UsedAction, 1);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
}

// The second move after an attack ends the action on the square, also for a unit that attacked
// without moving first, which would otherwise get the after-move menu and attack again. The action
// ends in the target state, which is no after-move state: the powers that last until a move stay.
TEST_F(MoveCommandTest, TheSecondMoveAfterAnAttackEndsTheAction) {
    LoadPowerLastingUntilAMove();
    // 0 stands for a unit that attacked from where it stood, 2 for one that had walked first; both
    // must end the same way.
    for (const int movedBefore : {0, 2}) {
        // Clears away the unit of the pass before, which ended on (4, 3), the square this pass
        // walks to.
        Reset();
        Unit& aki = PlaceKind(u"試作機", u"アキ", Side::Ally, 3, 3);
        aki.MakeSpecialPowerInEffect(u"疾風");
        Commands::SelectedUnit = &aki;
        Commands::SelectedUnitMoveCost = movedBefore;
        Commands::SelectedCommand = u"再移動";
        // The test skips the menu, so it marks the reachable squares itself before it sets the
        // state in which the click is read as a target.
        Map::AreaInSpeed(aki, false);
        Commands::CommandState = u"ターゲット選択";
        // With no answer queued, an after-move menu that opened here would be a question nobody
        // answers.
        ScriptedAnswers noMenu;
        ClickSquare(4, 3);
        SCOPED_TRACE(movedBefore);
        EXPECT_EQ(Map::UnitAtPoint(4, 3), &aki);
        EXPECT_EQ(aki.UsedAction, 1);
        EXPECT_TRUE(aki.IsSpecialPowerInEffect(u"疾風"));
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

// Each row starts a leap directly, clicks a square, reads the EN and the move cost while the
// after-move menu is open, and then cancels. The unit must be back on its square with the EN it
// had before.
TEST_F(MoveCommandTest, JumpsAndTeleportsPayTheirENAndATakeBackRestoresIt) {
    struct Case {
        const char16_t* kind;
        void (*start)();
        int enBefore;
        int enAfter;
    };
    // The EN expected in the menu is the start less the price, and not below zero: 100 - 20 = 80,
    // 100 - 40 = 60, and 90 - 130 stops at 0. The last row also shows that a price beyond the
    // unit's EN does not forbid the leap, and its start of 90 tells a true restore from a refill
    // to 100.
    const Case cases[] = {
        {u"跳躍機", Commands::StartJumpCommand, 100, 100},     // a jump without a price is free
        {u"有料跳躍機", Commands::StartJumpCommand, 100, 80},  // 跳躍 20
        {u"転移機", Commands::StartTeleportCommand, 100, 60},  // a teleport without a price costs 40
        {u"無料転移機", Commands::StartTeleportCommand, 100, 100},
        {u"高価転移機", Commands::StartTeleportCommand, 90, 0},  // more than it has leaves none
    };
    // Without an animation or an effect of the scenario's own, each leap has its sound.
    run_.folder().Write(u"Sound\\Swing.wav", u"");
    // Empty files are enough, since the test compares just the name of the sound.
    run_.folder().Write(u"Sound\\Whiz.wav", u"");
    // The files were written after the world was set up, so anything remembered about the sound
    // folders has to be dropped for them to be found.
    Sound::ResetSoundFolderCache();
    Transcript::Watch(true);
    for (const Case& c : cases) {
        Reset();
        // The first entry is read below as the sound of this leap, so entries of earlier rows must
        // be gone.
        Transcript::Clear();
        SCOPED_TRACE(ToUtf8(c.kind));
        Unit& unit = PlaceKind(c.kind, u"アキ", Side::Ally, 3, 3);
        unit.SetEN(c.enBefore);
        Commands::SelectedUnit = &unit;
        Commands::CommandState = u"コマンド選択";
        // Whatever it walked before, a leap spends the whole move.
        Commands::SelectedUnitMoveCost = 3;
        c.start();
        ASSERT_EQ(Commands::CommandState, u"ターゲット選択");
        int enInMenu = -1;
        int costInMenu = -1;
        ScriptedAnswers answers{CancelAfterMove([&] {
            enInMenu = unit.EN();
            costInMenu = Commands::SelectedUnitMoveCost;
        })};
        ClickSquare(5, 4);
        EXPECT_TRUE(answers.finished());
        EXPECT_EQ(enInMenu, c.enAfter);
        // The 3 set before the leap is replaced, not added to: the cost is 100, not 103.
        EXPECT_EQ(costInMenu, 100);
        const bool jump = c.start == Commands::StartJumpCommand;
        ASSERT_FALSE(Transcript::Entries().empty());
        EXPECT_TRUE(Transcript::Entries()[0].text.ends_with(jump ? u"Swing.wav" : u"Whiz.wav"));
        EXPECT_EQ(Map::UnitAtPoint(3, 3), &unit);
        EXPECT_EQ(unit.EN(), c.enBefore);
        EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    }
}

// The carrier is entered once on foot and once by a jump, with the same kind of unit, which can do
// both. Each pass refuses the question first and then agrees, so the refusal has to leave the unit
// free to start the command again.
TEST_F(MoveCommandTest, EnteringACarrierAsksAndTheLandingEndsTheAction) {
    struct Case {
        void (*start)();
        bool carrierShown;  // a leap shows the carrier, a walk the unit that landed
    };
    for (const Case& c : {Case{Commands::StartMoveCommand, false}, Case{Commands::StartJumpCommand, true}}) {
        Reset();
        // The script outlives both passes, so the count starts again here for each to expect
        // exactly 1.
        Expression::SetVariableAsLong(u"収納回数", 0);
        Unit& ship = PlaceKind(u"輸送艦", u"ハル", Side::Ally, 5, 3);
        Unit& aki = PlaceKind(u"跳躍機", u"アキ", Side::Ally, 3, 3);
        Commands::SelectedUnit = &aki;
        Commands::CommandState = u"コマンド選択";
        c.start();
        MessageBoxQuestion asked;
        // After the refusal the command menu comes back, and it needs an answer of its own: Escape
        // closes it and leaves the command state checked below.
        ScriptedAnswers refuse{scripted::AnswerBox(MessageAnswer::Cancel, &asked), CloseMenu()};
        ClickSquare(5, 3);
        EXPECT_TRUE(refuse.finished());
        EXPECT_EQ(asked.text, u"着艦しますか？");
        EXPECT_EQ(asked.caption, u"着艦");
        EXPECT_EQ(Map::UnitAtPoint(3, 3), &aki);
        EXPECT_EQ(Commands::CommandState, u"コマンド選択");

        c.start();
        ScriptedAnswers agree{scripted::AnswerBox(MessageAnswer::Ok)};
        ClickSquare(5, 3);
        EXPECT_TRUE(agree.finished());
        EXPECT_EQ(aki.Status, UnitStatus::Stored);
        EXPECT_EQ(ship.UnitOnBoard(1), &aki);
        EXPECT_EQ(Map::UnitAtPoint(5, 3), &ship);
        // One landing event for the two clicks: the refused one raised none.
        EXPECT_EQ(run_.Value(u"収納回数"), u"1");
        EXPECT_EQ(aki.UsedAction, 1);
        EXPECT_EQ(Status::DisplayedUnit, c.carrierShown ? &ship : &aki);
        EXPECT_EQ(Commands::CommandState, u"ユニット選択");
        EXPECT_FALSE(Script::Screen().IsGUILocked());
    }
}

// The pilot's name picks the script's label: the landing event for ナツ runs Cancel, while the one
// for アキ counts. The cancel comes after the boarding, so the unit stays in the carrier, but no
// action is spent and the cancel flag is down again for the next command.
TEST_F(MoveCommandTest, AnEventThatCancelsTheLandingLeavesTheUnitAboardWithItsAction) {
    Unit& ship = PlaceKind(u"輸送艦", u"ハル", Side::Ally, 5, 3);
    Unit& natsu = PlaceKind(u"試作機", u"ナツ", Side::Ally, 3, 3);
    Commands::SelectedUnit = &natsu;
    Commands::CommandState = u"コマンド選択";
    Commands::StartMoveCommand();
    ScriptedAnswers agree{scripted::AnswerBox(MessageAnswer::Ok)};
    ClickSquare(5, 3);
    EXPECT_TRUE(agree.finished());
    EXPECT_EQ(ship.UnitOnBoard(1), &natsu);
    EXPECT_EQ(natsu.UsedAction, 0);
    EXPECT_FALSE(Qel::IsCanceled);
    EXPECT_EQ(Status::DisplayedUnit, nullptr);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// Only a unit with someone aboard lands: one without a crew that walked into a carrier goes on as a
// combination would, with the carrier as the unit that acted.
TEST_F(MoveCommandTest, AUnitWithoutCrewEnteringACarrierEndsTheCarriersAction) {
    Unit& ship = PlaceKind(u"輸送艦", u"ハル", Side::Ally, 5, 3);
    // Built by hand because PlaceKind always puts a pilot aboard.
    Unit& drone = *Units::Add(u"試作機", 0, Side::Ally);
    drone.Update();
    drone.FullRecover();
    drone.StandBy(3, 3);
    Commands::SelectedUnit = &drone;
    Commands::CommandState = u"コマンド選択";
    Commands::StartMoveCommand();
    MessageBoxQuestion asked;
    ScriptedAnswers agree{scripted::AnswerBox(MessageAnswer::Ok, &asked)};
    ClickSquare(5, 3);
    EXPECT_TRUE(agree.finished());
    EXPECT_EQ(asked.text, u"着艦しますか？");
    EXPECT_EQ(ship.UnitOnBoard(1), &drone);
    // The selection passes from the drone to the carrier, which is why the action is counted on
    // the ship and not on the unit that walked.
    EXPECT_EQ(Commands::SelectedUnit, &ship);
    EXPECT_EQ(ship.UsedAction, 1);
    EXPECT_EQ(drone.UsedAction, 0);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// Both parts name each other and the same result in their 合体 ability. The combined unit takes the
// partner's square, becomes the selected unit and carries the spent action.
TEST_F(MoveCommandTest, WalkingOntoAPartnerCombinesTheTwoAndEndsTheAction) {
    Unit& front = PlaceKind(u"前パーツ", u"アキ", Side::Ally, 3, 3);
    PlaceKind(u"後パーツ", u"ハル", Side::Ally, 4, 3);
    // It is added but never placed on a square; the map shows it only once the two have combined.
    Units::Add(u"合体後", 0, Side::Ally);  // the form they combine into
    Commands::SelectedUnit = &front;
    Commands::CommandState = u"コマンド選択";
    Commands::StartMoveCommand();
    ASSERT_EQ(Map::MaskData(4, 3), Map::kInArea) << "the partner's square is open";
    MessageBoxQuestion asked;
    ScriptedAnswers agree{scripted::AnswerBox(MessageAnswer::Ok, &asked)};
    ClickSquare(4, 3);
    EXPECT_TRUE(agree.finished());
    EXPECT_EQ(asked.text, u"合体しますか？");
    Unit* combined = Map::UnitAtPoint(4, 3);
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->Name(), u"合体後");
    EXPECT_EQ(Commands::SelectedUnit, combined);
    EXPECT_EQ(run_.Value(u"合体回数"), u"1");
    EXPECT_EQ(combined->UsedAction, 1);
    EXPECT_EQ(Status::DisplayedUnit, combined);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    EXPECT_FALSE(Script::Screen().IsGUILocked());
}

// On a large map the move range leaves the view where it is; the range displays follow the unit.
TEST_F(MoveCommandTest, TheRangeDisplaysCentreTheUnitAlsoOnALargeMap) {
    // The map has to grow before the unit is placed, since (30, 30) lies outside the 10 × 10 map
    // of this world.
    Map::SetMapSize(40, 40);
    Expression::DefineGlobalVariable(u"Option(大型マップ)");
    Unit& aki = PlaceKind(u"試作機", u"アキ", Side::Ally, 30, 30);
    Commands::SelectedUnit = &aki;
    GUI::MapX = GUI::MapY = 8;
    Commands::StartMoveCommand();
    EXPECT_EQ(GUI::MapX, 8);
    // Two squares across and one down make three steps, the edge of the reach, so the range is
    // right although the view did not follow.
    EXPECT_EQ(Map::MaskData(32, 31), Map::kInArea);

    for (void (*show)() : {Commands::ShowMoveRangeCommand, Commands::ShowAttackRangeCommand}) {
        // The first display leaves the view at 30, so without this the second would pass even if
        // it moved nothing.
        GUI::MapX = GUI::MapY = 8;
        show();
        EXPECT_EQ(GUI::MapX, 30);
        EXPECT_EQ(GUI::MapY, 30);
        EXPECT_EQ(Commands::CommandState, u"ターゲット選択");
    }
}

// The gunner has a rifle with range 1 to 3 and a map weapon with range 1 to 6. A square at
// distance 4, such as (7, 3) or (3, 7), therefore tells whether the map weapon was wrongly
// counted.
TEST_F(MoveCommandTest, TheWeaponRangeIsThatOfOrdinaryWeaponsAndLeavesOutAllies) {
    Unit& gunner = PlaceKind(u"狙撃機", u"アキ", Side::Ally, 3, 3);
    Unit& turret = PlaceKind(u"砲台", kSoldierName, Side::Ally, 8, 8);
    PlaceKind(u"試作機", kSoldierName, Side::Enemy, 6, 3);  // three squares away: the rifle reaches it
    PlaceKind(u"試作機", kSoldierName, Side::Enemy, 3, 7);  // only the map weapon would reach it
    PlaceKind(u"試作機", kSoldierName, Side::Ally, 4, 3);
    Commands::SelectedUnit = &gunner;
    Commands::ShowAttackRangeCommand();
    EXPECT_EQ(Commands::SelectedCommand, u"射程範囲");
    const auto inArea = [](int x, int y) { return Map::MaskData(x, y) == Map::kInArea; };
    EXPECT_TRUE(inArea(3, 3));
    EXPECT_TRUE(inArea(6, 3));
    EXPECT_FALSE(inArea(3, 7));
    EXPECT_FALSE(inArea(4, 3)) << "an ally is no target";
    EXPECT_TRUE(inArea(5, 3)) << "empty squares in reach are shown";
    EXPECT_FALSE(inArea(7, 3)) << "the map weapon's reach is left out";
    SavePicture(*GUI::MainForm(), "attack_range");

    // The turret has nothing but the map weapon, so no square is in reach except its own, which is
    // shown in any case. Counting over the whole map also proves that the gunner's marks were
    // wiped.
    Commands::SelectedUnit = &turret;
    Commands::ShowAttackRangeCommand();
    int shown = 0;
    // Map squares are numbered from 1, so both bounds are included.
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) shown += inArea(x, y) ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(inArea(8, 8));
}

}  // namespace
}  // namespace qel
