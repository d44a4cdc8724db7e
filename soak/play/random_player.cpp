#include "play/random_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "harness/list_steps.h"
#include "map/map_grid.h"
#include "platform/files.h"
#include "platform/window.h"
#include "play/invariants.h"
#include "script/call_frames.h"
#include "script/expression.h"
#include "script/ports.h"
#include "shell/command_menu_window.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "stage/save_files.h"
#include "support/game_state.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::soak {
namespace {

/// Past its budget the player only closes windows; a game still going this much later is stuck.
constexpr int kQuitGrace = 400;
/// A map's square in the view is this many pixels wide.
constexpr int kSquare = 32;

bool IsMainWindow(const Window& window) { return &window == GUI::MainForm(); }

std::string ReadHostFile(const std::string& path) {
    std::ifstream in{path, std::ios::binary};
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

/// The first line where two texts differ, for the report.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left{a};
    std::istringstream right{b};
    std::string l;
    std::string r;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "no line differs";
        if (l != r || moreLeft != moreRight) return "line " + std::to_string(line) + ": [" + l + "] then [" + r + "]";
    }
}

}  // namespace

RandomPlayer::RandomPlayer(Random& random, const TempFolder& folder, int width, int height, int actionBudget)
    : random_(random), folder_(folder), width_(width), height_(height), actionBudget_(actionBudget) {}

bool RandomPlayer::Chance(int percent) { return Between(1, 100) <= percent; }
int RandomPlayer::Between(int low, int high) { return std::uniform_int_distribution<int>{low, high}(random_); }

Text RandomPlayer::TakeSuspendFile() {
    Text file = std::move(suspendFile_);
    suspendFile_.clear();
    return file;
}

void RandomPlayer::Answer(const Question& question, Millis) {
    ++figures_.actions;
    // Only the question right after a close counts as the same window coming back.
    closedJustBefore_ = lastClosed_;
    lastClosed_ = nullptr;
    static const bool trace = std::getenv("QEL_SOAK_TRACE") != nullptr;
    if (trace) {
        std::printf("  %d %s [%s %s, %d units]\n", figures_.actions, question.Describe().c_str(),
                    ToUtf8(Commands::CommandState).c_str(), ToUtf8(Commands::SelectedCommand).c_str(), Units::Count());
    }
    if (figures_.actions > actionBudget_ + kQuitGrace) throw RoundFault{"the game did not end when the player quit"};
    CountBattles();
    if (trace) {
        for (const std::string& fault : GridAndRosterFaults()) std::printf("    now: %s\n", fault.c_str());
    }
    for (const std::string& fault : BoundFaults()) Report("out of bounds: " + fault);
    switch (question.asked) {
        case Asked::MessageBox: AnswerMessageBox(*question.messageBox); return;
        case Asked::FileDialog: AnswerFileDialog(*question.fileDialog); return;
        case Asked::Window: break;
    }
    Window& window = *question.window;
    if (window.Title() == u"エラー") {
        ++figures_.errors;
        const std::string text = ToUtf8(window.ControlText(1));
        if (std::find(errorTexts_.begin(), errorTexts_.end(), text) == errorTexts_.end()) errorTexts_.push_back(text);
        Simulate::Close(window);
    } else if (IsMainWindow(window)) {
        AnswerMainWindow(window);
    } else if (&window == &GUI::TheCommandMenuWindow().window) {
        AnswerCommandMenu();
    } else if (IsListQuestion(question)) {
        AnswerList(window);
    } else {
        AnswerOtherWindow(window);
    }
}

void RandomPlayer::Report(const std::string& fault) {
    // Once a round for each kind of fault, whatever its figures and names.
    std::string kind = fault.substr(0, fault.find(':') == std::string::npos ? fault.size() : fault.find(':') + 12);
    kind.erase(std::remove_if(kind.begin(), kind.end(), [](char c) { return c >= '0' && c <= '9'; }), kind.end());
    if (std::find(faultKinds_.begin(), faultKinds_.end(), kind) != faultKinds_.end()) return;
    faultKinds_.push_back(kind);
    faults_.push_back("action " + std::to_string(figures_.actions) + ": " + fault);
}

void RandomPlayer::CountBattles() {
    figures_.turns = std::max(figures_.turns, Qel::TotalTurn);
    if (!Expression::IsGlobalVariableDefined(kBattleCounter)) return;
    const int counter = Expression::GetValueAsLong(kBattleCounter);
    // A restored game brings the counter back to what it was when saved; the battles still happened.
    if (counter > lastCounter_) figures_.battles += counter - lastCounter_;
    lastCounter_ = counter;
}

void RandomPlayer::CheckTheGame() {
    for (const std::string& fault : GridAndRosterFaults()) Report("map and rosters disagree: " + fault);
    if (Script::Screen().IsGUILocked()) Report("the screen is locked while the player is to act");
}

void RandomPlayer::AnswerMainWindow(Window& main) {
    suspending_ = false;
    if (Quitting()) {
        Simulate::Close(main);
        return;
    }
    // The player's turn, nothing selected and no event running: the moment between two actions.
    const bool idle = Commands::CommandState == u"ユニット選択" && !Commands::IsWaitingClick && Event::CallDepth == 0 &&
                      Qel::Phase == u"味方";
    if (idle) {
        CheckTheGame();
        if ((check_ != Check::None || Chance(3)) && StepSuspendCheck(main)) return;
        if (Chance(25) && OpenMapMenu(main)) return;
    }
    const bool aiming = Commands::CommandState.ends_with(u"ターゲット選択");
    if (aiming && Chance(85) && ClickInsideArea(main)) return;
    if (aiming) {
        ClickSquare(main, Between(1, width_), Between(1, height_), Key::RightButton);
        return;
    }
    const std::vector<Unit*> units = Units::Snapshot();
    if (!units.empty() && Chance(60)) {
        const Unit& unit = *units[static_cast<std::size_t>(Between(0, static_cast<int>(units.size()) - 1))];
        if (unit.Status == UnitStatus::Deployed) {
            ClickSquare(main, unit.X, unit.Y, Chance(3) ? Key::RightButton : Key::LeftButton);
            return;
        }
    }
    ClickSquare(main, Between(1, width_), Between(1, height_), Chance(15) ? Key::RightButton : Key::LeftButton);
}

void RandomPlayer::ClickSquare(Window& main, int x, int y, int button) {
    const Rect view = GUI::MainViewArea();
    Point pixel{GUI::MapToPixelX(x) + kSquare / 2, GUI::MapToPixelY(y) + kSquare / 2};
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= view.width() || pixel.y >= view.height()) {
        pixel = {Between(0, view.width() - 1), Between(0, view.height() - 1)};
    }
    const Point at{view.left + pixel.x, view.top + pixel.y};
    Simulate::MouseMove(main, at);
    Simulate::Click(main, at, button);
}

/// A square of the area the command offers (where to move, whom to attack), a unit's mostly.
bool RandomPlayer::ClickInsideArea(Window& main) {
    std::vector<std::pair<int, int>> squares;
    std::vector<std::pair<int, int>> occupied;
    for (int x = 1; x <= std::min(width_, Map::MapWidth); ++x) {
        for (int y = 1; y <= std::min(height_, Map::MapHeight); ++y) {
            if (Map::MaskData(x, y) != 0) continue;
            squares.emplace_back(x, y);
            const Unit* there = Map::UnitGrid(x, y);
            if (there != nullptr && there != Commands::SelectedUnit) occupied.emplace_back(x, y);
        }
    }
    // Where to go is an empty square; whom to attack, support or talk to stands on one.
    const TextView command = Commands::SelectedCommand;
    const bool going = command == u"移動" || command == u"テレポート" || command == u"ジャンプ" || command == u"発進";
    const auto& pool = !occupied.empty() && (going ? Chance(10) : Chance(85)) ? occupied : squares;
    // A unit that cannot go anywhere is only called back.
    if (pool.empty() || (going && squares.size() == 1) || (!going && occupied.empty() && Chance(70))) return false;
    const auto [x, y] = pool[static_cast<std::size_t>(Between(0, static_cast<int>(pool.size()) - 1))];
    static const bool trace = std::getenv("QEL_SOAK_TRACE") != nullptr;
    if (trace) std::printf("    click (%d,%d) of %zu squares, %zu occupied\n", x, y, squares.size(), occupied.size());
    ClickSquare(main, x, y, Key::LeftButton);
    return true;
}

bool RandomPlayer::OpenMapMenu(Window& main) {
    for (int tries = 0; tries < 20; ++tries) {
        const int x = Between(1, width_);
        const int y = Between(1, height_);
        const int px = GUI::MapToPixelX(x);
        const int py = GUI::MapToPixelY(y);
        const Rect view = GUI::MainViewArea();
        if (Map::UnitGrid(x, y) != nullptr || px < 0 || py < 0 || px + kSquare > view.width() ||
            py + kSquare > view.height()) {
            continue;
        }
        ClickSquare(main, x, y, Key::RightButton);
        return true;
    }
    return false;
}

/// Quick save, quick load, quick save again, through the map menu; the two files must be equal.
bool RandomPlayer::StepSuspendCheck(Window& main) {
    const std::string saved = ToHostPath(folder_ / Concat(u"scenario\\", Qel::kQuickSaveFile));
    switch (check_) {
        case Check::None:
            wantedMapCommand_ = u"クイックセーブ";
            check_ = Check::Save;
            break;
        case Check::Save:
            firstSave_ = ReadHostFile(saved);
            wantedMapCommand_ = u"クイックロード";
            check_ = Check::Load;
            break;
        case Check::Load:
            wantedMapCommand_ = u"クイックセーブ";
            check_ = Check::SaveAgain;
            break;
        case Check::SaveAgain: {
            check_ = Check::None;
            const std::string again = ReadHostFile(saved);
            ++figures_.suspendChecks;
            if (again != firstSave_) {
                if (const char* keep = std::getenv("QEL_SOAK_KEEP")) {
                    std::ofstream{std::string{keep} + "/first.qel", std::ios::binary} << firstSave_;
                    std::ofstream{std::string{keep} + "/again.qel", std::ios::binary} << again;
                }
                Report("suspending after a restore gives other data: " + FirstDifference(firstSave_, again));
            }
            return false;
        }
    }
    if (OpenMapMenu(main)) return true;
    check_ = Check::None;
    wantedMapCommand_.clear();
    return false;
}

void RandomPlayer::AnswerCommandMenu() {
    GUI::CommandMenuWindow& menu = GUI::TheCommandMenuWindow();
    const auto& rows = menu.rows();
    if (Quitting() || rows.empty()) {
        // The menu after a move comes back until a command is chosen: waiting ends it.
        for (int r = 0; Quitting() && r < static_cast<int>(rows.size()); ++r) {
            if (rows[static_cast<std::size_t>(r)].caption != u"待機") continue;
            Simulate::MouseMove(menu.window, menu.RowPoint(r));
            Simulate::Click(menu.window, menu.RowPoint(r));
            return;
        }
        Simulate::Close(menu.window);
        return;
    }
    int chosen = -1;
    if (!wantedMapCommand_.empty()) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].caption == wantedMapCommand_) chosen = static_cast<int>(r);
        }
        wantedMapCommand_.clear();
        if (chosen < 0) check_ = Check::None;
    }
    // Weighted so that turns end and units act, with everything else now and then.
    std::vector<int> weighted;
    for (std::size_t r = 0; r < rows.size() && chosen < 0; ++r) {
        const Text& caption = rows[r].caption;
        int weight = 1;
        if (caption == u"ターン終了") weight = 10;
        // Information is looked at now and then; it changes nothing.
        if (caption.ends_with(u"一覧") || caption == u"部隊表") weight = Chance(25) ? 1 : 0;
        if (caption == u"攻撃") weight = 10;
        if (caption == u"移動") weight = 5;
        if (caption == u"中断") weight = figures_.resumes < 2 ? 1 : 0;
        if (caption == u"クイックロード" || caption == u"リスタート") weight = Chance(30) ? 1 : 0;
        for (int w = 0; w < weight; ++w) weighted.push_back(static_cast<int>(r));
    }
    if (chosen < 0 && (weighted.empty() || Chance(5))) {
        Simulate::Click(menu.window, {1, 1}, Key::RightButton);
        return;
    }
    if (chosen < 0) chosen = weighted[static_cast<std::size_t>(Between(0, static_cast<int>(weighted.size()) - 1))];
    if (rows[static_cast<std::size_t>(chosen)].caption == u"中断") suspending_ = true;
    Simulate::MouseMove(menu.window, menu.RowPoint(chosen));
    Simulate::Click(menu.window, menu.RowPoint(chosen));
}

void RandomPlayer::AnswerList(Window& list) {
    const int rows = static_cast<int>(GUI::ListBoxRows().size());
    // Lists of information would hold the player for ever; a choice of weapon or power seldom.
    const Text title = list.Title();
    const bool informative = title.ends_with(u"一覧");
    // A list that must be answered (how to meet an attack) comes back after a cancel: then a row.
    const bool cancelledBefore = lastCancelled_ == title;
    lastCancelled_.clear();
    if (rows == 0 || (!cancelledBefore && (Quitting() || Chance(informative ? 60 : 10)))) {
        lastCancelled_ = title;
        Simulate::Click(list, {2, 2}, Key::RightButton);
        return;
    }
    ChooseListRow(list, Between(1, rows));
}

void RandomPlayer::AnswerMessageBox(const MessageBoxQuestion& box) {
    const bool yes = Quitting() || !wantedMapCommand_.empty() || check_ == Check::Load || Chance(75);
    switch (box.buttons) {
        case MessageButtons::Ok: Simulate::AnswerMessageBox(MessageAnswer::Ok); return;
        case MessageButtons::OkCancel:
            Simulate::AnswerMessageBox(yes ? MessageAnswer::Ok : MessageAnswer::Cancel);
            return;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            Simulate::AnswerMessageBox(yes ? MessageAnswer::Yes : MessageAnswer::No);
            return;
    }
}

void RandomPlayer::AnswerFileDialog(const FileDialogQuestion& dialog) {
    const Text file = folder_ / u"scenario\\soak.qel";
    if (dialog.save && !Quitting()) {
        Simulate::AnswerFileDialog(file);
        if (suspending_) suspendFile_ = file;
        suspending_ = false;
        return;
    }
    if (!dialog.save && Chance(50) && Simulate::AnswerFileDialog(file)) return;
    Simulate::AnswerFileDialog(u"");
}

void RandomPlayer::AnswerOtherWindow(Window& window) {
    // A message goes on at a click; any other window is closed, the one answer that it always hears
    // (an answer that the engine ignores would leave its wait with nothing to come).
    // A window that stays after its close box (the battle's own windows) is clicked, as a player would.
    const bool closedBefore = &window == closedJustBefore_;
    if (closedBefore || (!Quitting() && window.Title().starts_with(u"メッセージ"))) {
        const Size size = window.ClientSize();
        const Point at{Between(0, std::max(size.width - 1, 0)), Between(0, std::max(size.height - 1, 0))};
        Simulate::MouseMove(window, at);
        Simulate::Click(window, at, Chance(10) ? Key::RightButton : Key::LeftButton);
        if (closedBefore) Simulate::PressKey(window, Key::Return);
        return;
    }
    lastClosed_ = &window;
    Simulate::Close(window);
}

}  // namespace qel::soak
