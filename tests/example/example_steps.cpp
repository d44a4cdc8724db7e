/*
 * Turns what a player does into lists of steps, which a playthrough later runs against the
 * questions the game asks. Building a step only stores names and numbers; squares, units and list
 * rows are looked up when the step runs, so they fit the game as it then stands. Clicks on the map
 * share one path: find the square, scroll it into view, work out its pixel, click. The stage lists
 * are chains in which a step relies on the menu or window the one before it left open, and their
 * battles count on the fixed dice of FavourThePlayer.
 */
#include "example_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "base/dice.h"
#include "harness/list_steps.h"
#include "harness/menu_steps.h"
#include "platform/answering.h"
#include "platform/files.h"
#include "platform/window.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "support/game_state.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::example {

namespace fs = std::filesystem;

void CopyExample(const Playthrough& game) {
    // canonical resolves the ".." and throws when the folder doesn't exist, so a missing staging
    // shows here and not later as missing data.
    const fs::path staged = fs::canonical(fs::path{ToHostPath(ProgramFolder())} / ".." / "example");
    CreateFolder(game.folder() / u"example");
    // The walk gives a folder before what it holds, so the target folder is made before files are
    // copied into it.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(staged)) {
        // The game's paths use backslashes: Data/sp.txt goes to example\Data\sp.txt.
        const Text relative = Replaced(FromUtf8(fs::relative(entry.path(), staged).string()), u"/", u"\\");
        const Text target = game.folder() / Concat(u"example\\", relative);
        if (entry.is_directory()) {
            CreateFolder(target);
        } else {
            CopyFile(FromHostPath(entry.path().string()), target);
        }
    }
}

void FavourThePlayer() {
    // The phase is read at each roll, so one call serves a whole game. It goes by whose turn it
    // is, not by who rolls: a roll of 100 sides gives 1 in the 味方 phase and 100 in any other, a
    // counter in the enemy's turn included. Dice with another number of sides give 1.
    LoadDice([](int sides) {
        if (sides != 100) return 1;
        return Qel::Phase == u"味方" ? 1 : 100;
    });
}

namespace {

// A question may come without a window, hence the test for null before the title is read.
bool IsMessage(const Question& question) {
    return question.window != nullptr && question.window->Title().starts_with(u"メッセージ");
}

bool IsMainWindow(const Question& question) { return question.window != nullptr && question.window == GUI::MainForm(); }

// Where the square's middle is drawn in the view when the view is centred on `centre`.
Point PixelOf(Point square, Point centre) {
    // Squares are 32 pixels wide and 16 leads to the middle. The GUI's answer holds for the
    // present centre and is shifted to the wanted one: a centre three squares further right moves
    // the square 96 pixels left. So the point can be known without waiting for the GUI's own
    // centre to change.
    return {GUI::MapToPixelX(square.x) - (centre.x - GUI::MapX) * 32 + 16,
            GUI::MapToPixelY(square.y) - (centre.y - GUI::MapY) * 32 + 16};
}

// Scrolls the view with the arrow keys, as a player does, until the square is in it, and answers
// where the view's centre will then be.
Point ScrollToShow(Window& window, Point square) {
    Point centre{GUI::MapX, GUI::MapY};
    const Rect view = GUI::MainViewArea();
    const Point pixel = PixelOf(square, centre);
    // One key press for each square, with the value counted along. At most one of the two loops
    // runs.
    const auto press = [&window](int& value, int wanted, int less, int more) {
        for (; value > wanted; --value) Simulate::PressKey(window, less);
        for (; value < wanted; ++value) Simulate::PressKey(window, more);
    };
    // Each axis is judged alone, so a square that is out of view only sideways causes no scrolling
    // up or down.
    if (pixel.x < 0 || pixel.x >= view.width()) {
        // The centre is held between 1 and the scroll limit. With a limit of 15, a square at 18
        // gives a centre of 15; counting on to 18 would put the later click three squares off.
        press(centre.x, std::clamp(square.x, 1, GUI::HScrollMax()), Key::Left, Key::Right);
    }
    if (pixel.y < 0 || pixel.y >= view.height()) {
        press(centre.y, std::clamp(square.y, 1, GUI::VScrollMax()), Key::Up, Key::Down);
    }
    return centre;
}

// Takes a function and not a point, because units move between the building of the list and the
// click. Button 1 is the left one; any other number clicks right.
Answer ClickAt(std::string description, std::function<Point()> square, int button) {
    return Step(std::move(description), [square, button](const Question& question, Playthrough&) {
        if (!IsMainWindow(question)) return Reply::NotMine;
        const Point at = square();
        const Point centre = ScrollToShow(*question.window, at);
        const Rect view = GUI::MainViewArea();
        const Point pixel = PixelOf(at, centre);
        // The pixel counts from the corner of the map view, the click from that of the window, so
        // the view's offset is added.
        const Point point{view.left + pixel.x, view.top + pixel.y};
        Simulate::MouseMove(*question.window, point);
        Simulate::Click(*question.window, point, button == 1 ? Key::LeftButton : Key::RightButton);
        return Reply::Answered;
    });
}

// An unknown pilot, or one without a unit, is recorded as a failure. Square 1,1 is still returned
// so that the step has somewhere to click and play goes on.
Point SquareOf(TextView pilot) {
    Pilot* found = Pilots::Item(pilot);
    if (found == nullptr || found->Unit == nullptr) {
        ADD_FAILURE() << "no unit of " << ToUtf8(pilot);
        return {1, 1};
    }
    // Read from the form in use, so the unit is still found after カザハヤ changes to 飛行形態 in stage 1.
    return {found->Unit->CurrentForm().X, found->Unit->CurrentForm().Y};
}

Point NearestEnemyTo(TextView pilot) {
    const Point from = SquareOf(pilot);
    // An x of 0 marks that nothing was found, and is tested after the loop.
    Point best{0, 0};
    int bestDistance = 1 << 30;
    for (int n = 1; n <= Units::Count(); ++n) {
        const Unit& unit = Units::At(n);
        if (unit.Party0() != Side::Enemy || unit.Status != UnitStatus::Deployed) continue;
        // Steps along both axes are added: from 8,5 an enemy at 10,6 is 3 away, and so is one at
        // 8,8. Of equals the earlier in the roster wins, as only a smaller distance replaces the
        // best.
        const int distance = std::abs(unit.X - from.x) + std::abs(unit.Y - from.y);
        if (distance < bestDistance) {
            best = {unit.X, unit.Y};
            bestDistance = distance;
        }
    }
    EXPECT_NE(best.x, 0) << "no enemy left";
    return best;
}

}  // namespace

Answer ClickNearestEnemy(TextView pilot) {
    // The name is copied into a Text, since the step runs long after this call and a view might no
    // longer point at anything. The other steps here that take a name or a text do the same.
    return ClickAt(
        "click the enemy nearest to " + ToUtf8(pilot), [name = Text{pilot}] { return NearestEnemyTo(name); }, 1);
}

Answer ChooseRowWith(TextView text) {
    return Step("choose the row with " + ToUtf8(text), [wanted = Text{text}](const Question& question, Playthrough&) {
        if (!IsListQuestion(question)) return Reply::NotMine;
        const std::vector<Text> rows = GUI::ListBoxRows();
        // The first row containing the text wins, so it must be distinctive enough. Indexes start
        // at 0 but rows are chosen from 1, hence the + 1.
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (!Contains(rows[row], wanted)) continue;
            ChooseListRow(*question.window, static_cast<int>(row) + 1);
            return Reply::Answered;
        }
        ADD_FAILURE() << "no row with " << ToUtf8(wanted);
        return Reply::NotMine;
    });
}

std::vector<Answer> MoveTo(TextView pilot, int x, int y) {
    return {ClickUnitOf(pilot), ChooseMenuItem(u"移動"), ClickSquare(x, y)};
}

std::vector<Answer> Attack(TextView pilot, TextView weapon) {
    std::vector<Answer> steps{ClickUnitOf(pilot), ChooseMenuItem(u"攻撃"), ChooseRowWith(weapon),
                              ClickNearestEnemy(pilot)};
    Add(steps, ReadTalk());
    return steps;
}

// Must come straight after a move, whose menu is still open; clicking the unit first, as Attack
// does, has no place there.
std::vector<Answer> AttackAfterMove(TextView pilot, TextView weapon) {
    std::vector<Answer> steps{ChooseMenuItem(u"攻撃"), ChooseRowWith(weapon), ClickNearestEnemy(pilot)};
    Add(steps, ReadTalk());
    return steps;
}

Answer ClickThePicture(std::string name) {
    return Step("look at the picture " + name, [name](const Question& question, Playthrough& game) {
        if (!IsMainWindow(question)) return Reply::NotMine;
        // The picture is kept before the click, which lets the game go on to something else.
        game.SavePicture(*question.window, name);
        Simulate::Click(*question.window, {200, 200});
        return Reply::Answered;
    });
}

std::vector<Answer> ReadTalk(int most) {
    std::vector<Answer> steps;
    // The length of the list is fixed before anyone knows how many messages come. With three
    // messages and the default of 40, three steps click and the other 37 let the question pass.
    for (int n = 0; n < most; ++n) {
        steps.push_back(Step("read a message", [](const Question& question, Playthrough&) {
            if (IsMessage(question)) {
                Simulate::Click(*question.window, {250, 40});
                return Reply::Answered;
            }
            // Attacked, the player answers the way the list offers first: strike back.
            if (IsListQuestion(question) && Contains(question.window->Title(), u"命中率")) {
                ChooseListRow(*question.window, 1);
                return Reply::Answered;
            }
            // Looked, so that steps left over don't stand in the way of what follows the talk.
            return Reply::Looked;
        }));
    }
    return steps;
}

Answer ClickSquare(int x, int y, int button) {
    return ClickAt(
        "click " + std::to_string(x) + "," + std::to_string(y),
        [x, y] {
            return Point{x, y};
        },
        button);
}

Answer ClickUnitOf(TextView pilot) {
    return ClickAt(
        "click the unit of " + ToUtf8(pilot), [name = Text{pilot}] { return SquareOf(name); }, 1);
}

// The offset is added to where the unit stands at the time of the click: dx -1 is one square to
// the left, dy 1 one square down.
Answer ClickBeside(TextView pilot, int dx, int dy) {
    return ClickAt(
        "click beside " + ToUtf8(pilot),
        [name = Text{pilot}, dx, dy] {
            const Point at = SquareOf(name);
            return Point{at.x + dx, at.y + dy};
        },
        1);
}

std::vector<Answer> EndTurn() {
    return {OpenMapMenu(), ChooseMenuItem(u"ターン終了"),
            Step("confirm the end of the turn", [](const Question& question, Playthrough&) {
                // The message box may not come, and then the question is passed on to the next
                // step untouched.
                if (question.asked != Asked::MessageBox) return Reply::Looked;
                Simulate::AnswerMessageBox(MessageAnswer::Ok);
                return Reply::Answered;
            })};
}

// The squares and the order of attacks fit this map and these dice. A change to either can leave a
// later step without its enemy or its menu.
std::vector<Answer> StageOneFromTheTitle(TextView choice) {
    std::vector<Answer> steps;
    Add(steps, ClickThePicture("example_title"));
    Add(steps, ReadTalk());
    Add(steps, PictureOfMap("example_stage1"));
    // Turn 1: both machines leave the carrier.
    Add(steps, {ClickUnitOf(u"ソウマ"), ChooseMenuItem(u"発進"), ChooseRowWith(u"カザハヤ"), ClickSquare(8, 5),
                ChooseMenuItem(u"待機")});
    Add(steps, {ClickUnitOf(u"ソウマ"), ChooseMenuItem(u"発進"), ChooseRowWith(u"ハヤテ"), ClickSquare(9, 7),
                ChooseMenuItem(u"待機")});
    Add(steps, EndTurn());
    Add(steps, ReadTalk());
    // Turn 2: the two drones that came close fall; the tank falls to a counter in the enemy's turn.
    Add(steps, Attack(u"アオイ", u"ウィンドブレード"));
    Add(steps, Attack(u"ミナト", u"ガトリング"));
    Add(steps, EndTurn());
    Add(steps, ReadTalk());
    // Turn 3: ハヤテ boards the carrier; カザハヤ flies out to the drone over the sea.
    Add(steps, MoveTo(u"ミナト", 8, 8));
    // Boarding ends in a confirmation and not in the menu after a move, so no 待機 follows as it
    // does in turn 1.
    Add(steps, Confirm());
    Add(steps, {ClickUnitOf(u"アオイ"), ChooseMenuItem(u"飛行形態")});
    Add(steps, MoveTo(u"アオイ", 13, 7));
    Add(steps, AttackAfterMove(u"アオイ", u"機関砲"));
    // The last attack wins the stage, and the choice comes up in the talk after it.
    Add(steps, ChooseRowWith(choice));
    Add(steps, ReadTalk());
    return steps;
}

std::vector<Answer> StageTwo() {
    std::vector<Answer> steps;
    // Turn 1: the map weapon takes the three drones at the cape's neck; カザハヤ strikes a tank.
    Add(steps, {ClickUnitOf(u"ミナト"), ChooseMenuItem(u"攻撃"), ChooseRowWith(u"拡散ミサイル"),
                PictureOfMap("example_map_weapon"), ClickNearestEnemy(u"ミナト")});
    Add(steps, ReadTalk());
    Add(steps, MoveTo(u"アオイ", 18, 7));
    Add(steps, AttackAfterMove(u"アオイ", u"ウィンドブレード"));
    Add(steps, EndTurn());
    Add(steps, ReadTalk());
    // Turn 2: the boss came up beside カザハヤ; a special power doubles her next blow.
    Add(steps, {ClickUnitOf(u"アオイ"), ChooseMenuItem(u"スペシャルパワー"), ChooseRowWith(u"熱血")});
    Add(steps, ReadTalk());
    // No end of turn follows: the boss falls to this blow, and the reading inside Attack runs on
    // into the ending.
    Add(steps, Attack(u"アオイ", u"疾風斬り"));
    return steps;
}

// The rows lead from the machine to its first slot to the item. The two cancels then close the
// lists still open, so that the next step finds the intermission menu.
std::vector<Answer> EquipTheBooster() {
    return {Choose(u"アイテム交換"),
            ChooseRowWith(u"カザハヤ"),
            ChooseRow(1),
            ChooseRowWith(u"試作ブースター"),
            CancelList(),
            CancelList()};
}

std::vector<Answer> SaveInTheIntermission(TextView file) { return {Choose(u"データセーブ"), PickFile(file)}; }

// Taken by value, so the steps can be moved out of the list.
void Add(std::vector<Answer>& steps, std::vector<Answer> more) {
    for (Answer& step : more) steps.push_back(std::move(step));
}

void Add(std::vector<Answer>& steps, Answer more) { steps.push_back(std::move(more)); }

}  // namespace qel::example
