// The information lists in a whole game: a stage is played, the player opens them from the menus
// on the map view, looks, and closes the game.
#include <gtest/gtest.h>

#include "harness/list_steps.h"
#include "harness/playthrough.h"
#include "platform/window.h"
#include "shell/command_menu_window.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"

namespace qel {
namespace {

// Plays a small stage from its script to a normal exit, with the player's input given as a list of
// steps. Each step looks at the window that waits, declines it if it is not the one meant, and
// otherwise clicks in it or merely notes something. The data texts below are handed to the game as
// its files, so the squares, levels and names in the stage are the source of the results checked
// at the end. Values seen on the way are written to variables of the test, because the windows are
// gone when the game returns.
constexpr TextView kUnits =
    u"試作機\n試作機, しさくき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, proto.bmp\n"
    u"ライフル, 1200, 1, 4, +10, 8, -, -, AAAA, +5, 射\n";
constexpr TextView kPilots =
    u"アキ\nアキ, あき, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\naki.bmp, "
    u"-\n\n"
    u"ハル\nハル, はる, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nharu.bmp, "
    u"-\n";
// After each pilot come the level and the square: アキ has level 1 at (2, 2), ハル level 7 at (30,
// 20). The unequal levels settle the order of the unit list, and the distance makes a move of the
// view noticeable.
constexpr TextView kStage =
    u"プロローグ:\nChangeMap stage.map\nCreate 味方 試作機 0 アキ 1 2 2\nCreate 味方 試作機 0 ハル 7 30 20\nExit\n"
    u"スタート:\nExit\n";

// A 40 × 30 map of plain land.
Text PlainMap() {
    Text map = u"MapData,\"平原\",40,30\r\n";
    // One line for each square, 1200 in all, which must agree with the 40,30 in the header.
    for (int i = 0; i < 40 * 30; ++i) map += u"0,0\r\n";
    return map;
}

// The null test matters before the main window exists: two null pointers would compare equal and
// pass for a match.
bool IsMainWindow(const Question& question) { return question.window != nullptr && question.window == GUI::MainForm(); }

// The square at the view's pixel, pressed with that button.
Answer PressOnView(std::string description, Point pixel, int button) {
    // The pixel is counted from the corner of the map view, so the view's own offset is added to
    // get a point in the window.
    return Step(std::move(description), [pixel, button](const Question& question, Playthrough&) {
        if (!IsMainWindow(question)) return Reply::NotMine;
        const Rect view = GUI::MainViewArea();
        Simulate::MouseMove(*question.window, {view.left + pixel.x, view.top + pixel.y});
        Simulate::Click(*question.window, {view.left + pixel.x, view.top + pixel.y}, button);
        return Reply::Answered;
    });
}

Answer ChooseMenuItem(TextView caption) {
    return Step("choose " + ToUtf8(caption), [caption = Text{caption}](const Question& question, Playthrough&) {
        GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
        // The menu is recognised by its window and not by a title, and other windows are declined.
        if (question.window != &menu.window) return Reply::NotMine;
        for (int row = 0; row < static_cast<int>(menu.rows().size()); ++row) {
            if (menu.rows()[static_cast<std::size_t>(row)].caption != caption) continue;
            Simulate::MouseMove(menu.window, menu.RowPoint(row));
            Simulate::Click(menu.window, menu.RowPoint(row));
            return Reply::Answered;
        }
        // A missing caption is recorded as a failure here, which names the item, and nothing is
        // clicked.
        ADD_FAILURE() << "no menu item " << ToUtf8(caption);
        return Reply::NotMine;
    });
}

// Rows count from 1, so 2 is the second line of the list.
Answer ChooseRowNumber(int row) {
    return Step("choose row " + std::to_string(row), [row](const Question& question, Playthrough&) {
        if (!IsListQuestion(question)) return Reply::NotMine;
        ChooseListRow(*question.window, row);
        return Reply::Answered;
    });
}

// Sends no input and reports that it only looked, so the step after it meets the same window. Both
// variables are held by reference and must outlive the game.
Answer NoteView(int& mapX, int& mapY) {
    return Step("note where the view stands", [&mapX, &mapY](const Question& question, Playthrough&) {
        if (!IsMainWindow(question)) return Reply::NotMine;
        mapX = GUI::MapX;
        mapY = GUI::MapY;
        return Reply::Looked;
    });
}

TEST(ListsPlaythrough, TheUnitListFromTheMapMenuBringsTheChosenUnitIntoView) {
    Playthrough game{{{u"scenario\\start.eve", Text{kStage}},
                      {u"scenario\\stage.map", PlainMap()},
                      {u"scenario\\Data\\unit.txt", Text{kUnits}},
                      {u"scenario\\Data\\pilot.txt", Text{kPilots}}}};
    // Neither start value equals the expected 30 or 20, so the test fails if the view is never
    // noted.
    int mapX = 0;
    int mapY = 0;
    // The list is opened twice: cancelling it the first time must leave the map ready for another
    // right click.
    std::vector<Answer> steps{PressOnView("right click on an empty square", {100, 100}, Key::RightButton),
                              ChooseMenuItem(u"部隊表"),
                              CancelList(),
                              PressOnView("right click on an empty square", {100, 100}, Key::RightButton),
                              ChooseMenuItem(u"部隊表"),
                              TakePicture("playthrough_unit_list"),
                              ChooseRowNumber(2),
                              NoteView(mapX, mapY)};
    // Without these steps the game would go on waiting at the main window. The temporary list
    // lives until the loop ends, so its steps can be moved out.
    for (Answer& quit : QuitFromMainWindow()) steps.push_back(std::move(quit));
    EXPECT_EQ(game.Play(u"scenario\\start.eve", std::move(steps)), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
    // ハル leads the level sort, at the far side of the map.
    EXPECT_EQ(mapX, 30);
    EXPECT_EQ(mapY, 20);
}

}  // namespace
}  // namespace qel

namespace qel {
namespace {

// The first of the squares that the view shows.
Answer RightClickOnSquare(std::vector<Point> squares) {
    // Takes map squares and not pixels, because where a square appears depends on how the view is
    // scrolled at that moment.
    return Step("right click on a unit", [squares](const Question& question, Playthrough&) {
        if (!IsMainWindow(question)) return Reply::NotMine;
        const Rect view = GUI::MainViewArea();
        Point at{-1, -1};
        for (Point square : squares) {
            const Point pixel{GUI::MapToPixelX(square.x) + 16, GUI::MapToPixelY(square.y) + 16};
            // The middle of the square, 16 pixels in from its corner, must lie inside the view. In
            // a view 480 wide, 479 is the last pixel that counts and 480 is already outside.
            if (pixel.x < 0 || pixel.y < 0 || pixel.x >= view.width() || pixel.y >= view.height()) continue;
            at = {view.left + pixel.x, view.top + pixel.y};
            break;
        }
        EXPECT_NE(at.x, -1) << "no unit in view";
        Simulate::MouseMove(*question.window, at);
        Simulate::Click(*question.window, at, Key::RightButton);
        return Reply::Answered;
    });
}

Answer ReadMessage() {
    return Step("read the message", [](const Question& question, Playthrough&) {
        // Only the start of the title is compared, so a title with more text after it still
        // matches.
        if (question.window == nullptr || !question.window->Title().starts_with(u"メッセージ")) return Reply::NotMine;
        Simulate::Click(*question.window, {250, 40});
        return Reply::Answered;
    });
}

TEST(ListsPlaythrough, AUnitsWeaponsOnARightClickAndTheWholeMapFromTheMenu) {
    Playthrough game{{{u"scenario\\start.eve", Text{kStage}},
                      {u"scenario\\stage.map", PlainMap()},
                      {u"scenario\\Data\\unit.txt", Text{kUnits}},
                      {u"scenario\\Data\\pilot.txt", Text{kPilots}}}};
    Text caption;
    // Whichever of the two units is in view will do, as both are of the same kind. The caption is
    // noted before the list is cancelled, and the list must be closed before the map takes the
    // next right click.
    std::vector<Answer> steps{RightClickOnSquare({{2, 2}, {30, 20}}),
                              Step("note the list",
                                   [&caption](const Question& question, Playthrough&) {
                                       if (!IsListQuestion(question)) return Reply::NotMine;
                                       caption = question.window->Title();
                                       return Reply::Looked;
                                   }),
                              CancelList(),
                              PressOnView("right click on an empty square", {100, 100}, Key::RightButton),
                              ChooseMenuItem(u"全体マップ"),
                              ReadMessage()};
    for (Answer& quit : QuitFromMainWindow()) steps.push_back(std::move(quit));
    EXPECT_EQ(game.Play(u"scenario\\start.eve", std::move(steps)), ExitStatus::Success);
    EXPECT_TRUE(game.ErrorMessages().empty());
    EXPECT_EQ(caption, u"武装一覧");
    // Both units created by the stage are allies and it creates no enemy, hence 2 and 0.
    EXPECT_EQ(game.Said(), (std::vector<Text>{u"味方ユニット： 2;敵ユニット  ： 0"}));
}

}  // namespace
}  // namespace qel
