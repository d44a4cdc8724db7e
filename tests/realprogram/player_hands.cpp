/*
 * Plays the program from outside, by looking at its windows and screen pixels and sending mouse
 * clicks and keys through xdotool. Windows are looked up by process id and title, and the view's
 * place is worked out again from the main window for each operation that needs it. Cells count
 * columns and rows from 0 at the view's corner, not in map coordinates. A caller typically waits
 * for a still picture, finds a unit in it by colour, clicks its cell and picks a row from the menu
 * that opens.
 */
#include "player_hands.h"

#include <chrono>
#include <map>
#include <thread>

namespace qel::realprogram {
namespace {

// The classic layout of the main window: the view 4 pixels in from the client area's corner,
// 15 × 15 squares of 32 pixels. Without a window manager the window has no frame, so its place
// is its client area's.
constexpr int kViewInset = 4;
constexpr int kSquare = 32;
constexpr int kViewSquares = 15;
// A pop-up menu: a frame of 3 pixels around rows of 18.
constexpr int kMenuFrame = 3;
constexpr int kMenuRow = 18;

// Titles are regular expressions, anchored so that they match from the start.
constexpr const char* kMainTitle = "^Qel - ";
// The menu is the program's one window without a title.
constexpr const char* kMenuTitle = "^$";

// How long the picture must stay the same to count as still.
constexpr auto kStillFor = std::chrono::milliseconds(400);

}  // namespace

// Also stops waiting when the program ends, so a crash doesn't use up the whole timeout. An empty
// string means that no window was found.
std::string PlayerHands::WaitForWindow(const std::string& title, Seconds timeout) {
    std::string found;
    WaitFor(
        [&] {
            const std::vector<std::string> windows = VisibleWindows(program_.pid(), title);
            if (!windows.empty()) found = windows.front();
            return !found.empty() || !program_.IsRunning();
        },
        timeout);
    return found;
}

// Compares window ids, not titles, so a new menu opened in place of the old one doesn't count as
// the old one.
bool PlayerHands::WaitUntilGone(const std::string& window, Seconds timeout) {
    return WaitFor(
        [&] {
            for (const std::string& shown : VisibleWindows(program_.pid())) {
                if (shown == window) return false;
            }
            return true;
        },
        timeout);
}

// Gives a picture once the wanted window is the only one visible and has not changed for
// kStillFor. If the last change was seen at 1.0 s, the answer comes at the first look from 1.4 s
// on. The result is empty on a timeout or when the program ends.
std::optional<ScreenPicture> PlayerHands::WaitUntilStill(const std::string& title, Seconds timeout) {
    const std::string wanted = title.empty() ? std::string{kMainTitle} : title;
    std::optional<ScreenPicture> last;
    auto stillSince = std::chrono::steady_clock::now();
    std::optional<ScreenPicture> answer;
    WaitFor(
        [&] {
            if (!program_.IsRunning()) return true;
            const std::vector<std::string> windows = VisibleWindows(program_.pid());
            const std::optional<Geometry> main = windows.size() == 1 && !VisibleWindows(program_.pid(), wanted).empty()
                                                     ? GeometryOf(windows[0])
                                                     : std::nullopt;
            if (!main) {
                // An open menu or other window starts the measurement afresh, so stillness from
                // before it doesn't count.
                last.reset();
                return false;
            }
            ScreenPicture now = ScreenPicture::Grab();
            const auto time = std::chrono::steady_clock::now();
            if (!last || !now.SameIn(*last, *main)) {
                last = std::move(now);
                stillSince = time;
                return false;
            }
            if (time - stillSince < kStillFor) return false;
            answer = std::move(now);
            return true;
        },
        timeout);
    return answer;
}

// The view is located once, before the wait, so the window must not have moved since the earlier
// picture was taken.
bool PlayerHands::WaitUntilViewChanges(const ScreenPicture& before, Seconds timeout) {
    const std::optional<Geometry> view = View();
    return view && WaitFor([&] { return !ScreenPicture::Grab().SameIn(before, *view); }, timeout);
}

std::optional<Geometry> PlayerHands::View() {
    const std::vector<std::string> windows = VisibleWindows(program_.pid(), kMainTitle);
    if (windows.empty()) return std::nullopt;
    const std::optional<Geometry> main = GeometryOf(windows.front());
    if (!main) return std::nullopt;
    return Geometry{main->x + kViewInset, main->y + kViewInset, kViewSquares * kSquare, kViewSquares * kSquare};
}

// Counts the pixels of exactly this colour in each cell and takes the cell with the most, if it
// has at least leastPixels. A pixel 70 right and 40 down from the view's corner belongs to column
// 2, row 1.
std::optional<Cell> PlayerHands::FindUnit(const ScreenPicture& screen, Rgb colour, int leastPixels) {
    const std::optional<Geometry> view = View();
    if (!view) return std::nullopt;
    std::map<std::pair<int, int>, int> counts;
    for (int y = view->y; y < view->y + view->height && y < screen.height(); ++y) {
        for (int x = view->x; x < view->x + view->width && x < screen.width(); ++x) {
            if (screen.At(x, y) == colour) ++counts[{(x - view->x) / kSquare, (y - view->y) / kSquare}];
        }
    }
    std::optional<Cell> best;
    int most = leastPixels - 1;
    for (const auto& [cell, count] : counts) {
        // On a tie the earlier cell stays, in the map's order: the smaller column, then the
        // smaller row.
        if (count <= most) continue;
        most = count;
        best = Cell{cell.first, cell.second};
    }
    return best;
}

bool PlayerHands::ShowsWhole(const ScreenPicture& screen, Cell cell, Rgb colour) {
    const std::optional<Geometry> view = View();
    if (!view) return false;
    // The block looked for is as large as the area searched, so it fits only if the whole square
    // has the colour.
    const Geometry square{view->x + cell.column * kSquare, view->y + cell.row * kSquare, kSquare, kSquare};
    return screen.FindBlock(colour, square, kSquare).has_value();
}

bool PlayerHands::ClickCell(Cell cell, int button) {
    const std::optional<Geometry> view = View();
    if (!view) return false;
    // Half a square more aims at the centre: column 8, row 6 is 272 right and 208 down from the
    // view's corner.
    return ClickAt(view->x + cell.column * kSquare + kSquare / 2, view->y + cell.row * kSquare + kSquare / 2, button);
}

bool PlayerHands::ClickAt(int x, int y, int button) {
    return Run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " + std::to_string(button));
}

bool PlayerHands::Key(const std::string& name) { return Run("xdotool key " + name); }

std::optional<PlayerHands::Menu> PlayerHands::WaitForMenu(Seconds timeout) {
    const std::string window = WaitForWindow(kMenuTitle, timeout);
    if (window.empty()) return std::nullopt;
    const std::optional<Geometry> geometry = GeometryOf(window);
    if (!geometry) return std::nullopt;
    // The row count comes from the height alone: 60 pixels less the two frames leave 54, which is
    // 3 rows.
    return Menu{window, *geometry, (geometry->height - 2 * kMenuFrame) / kMenuRow};
}

// Rows count from 0, and one outside the menu is refused without a click. Success also needs the
// menu to close, so that a later WaitForMenu doesn't find the old one.
bool PlayerHands::ChooseRow(const Menu& menu, int row) {
    if (row < 0 || row >= menu.rows) return false;
    const int y = menu.geometry.y + kMenuFrame + row * kMenuRow + kMenuRow / 2;
    return ClickAt(menu.geometry.x + menu.geometry.width / 2, y) && WaitUntilGone(menu.window);
}

// Saves the screen as a picture and returns a sentence for a failure message.
std::string PlayerHands::Describe(const std::string& name) {
    const std::string path = pictures_ + "/" + name + ".ppm";
    ScreenPicture::Grab().Save(path);
    // The exit status is asked for only once the program has stopped, so no waiting time is
    // needed.
    const std::optional<int> status = program_.IsRunning() ? std::nullopt : program_.WaitForExit(Seconds{0});
    return "the screen is in " + path +
           (status ? "; the program has ended with status " + std::to_string(*status) : "; the program runs");
}

}  // namespace qel::realprogram
