/*
 * Runs a pop-up menu as a small borderless window and returns the item chosen. PopUpMenu gathers
 * the visible items of one menu, hands them to the single shared window through Open, then waits
 * until that window is hidden. Meanwhile OnEvent turns mouse and keyboard input into Highlight,
 * Choose or Close. Choose and Close both hide the window, which ends the wait, and chosen_ tells
 * the two outcomes apart.
 */
#include "shell/command_menu_window.h"

#include <algorithm>

#include "platform/answering.h"
#include "platform/fonts.h"
#include "platform/input.h"
#include "shell/command_menus.h"
#include "shell/list_drawing.h"
#include "shell/main_window.h"

namespace qel::GUI {
namespace {

using namespace ListLook;

const Font kMenuFont{u"ＭＳ Ｐゴシック", 9};
constexpr int kRowHeight = 18;
// Border on each side of the rows. Open, RowPoint, RowAt and Refresh all count from it, so drawing
// and hit testing stay in step.
constexpr int kFrame = 3;
// Room for the check mark on the left and a margin on the right, as desktop menus have.
constexpr int kMarkWidth = 18;
constexpr int kRightMargin = 16;
constexpr int kMinimumWidth = 80;

}  // namespace

CommandMenuWindow::CommandMenuWindow() : window(WindowStyle::Borderless, u"", {kMinimumWidth, kRowHeight}) {
    window.SetListener(this);
    window.SetBackground(kForm);
    window.SetTopmost(true);
}

// Each pop-up reuses this one window, so Open has to clear what the previous use left behind.
CommandMenuWindow& TheCommandMenuWindow() {
    // Never destroyed: a window torn down among the static destructors at exit may find the
    // toolkit's own statics gone already.
    static CommandMenuWindow* const menu = new CommandMenuWindow;
    return *menu;
}

// Clears the old choice and highlight before showing, so a menu closed without a choice cannot
// report the one before it.
void CommandMenuWindow::Open(std::vector<Row> rows, Point topCentre) {
    rows_ = std::move(rows);
    chosen_.reset();
    highlighted_ = -1;
    int widest = 0;
    for (const Row& row : rows_) widest = std::max(widest, TextWidth(kMenuFont, row.caption));
    // A widest caption of 100 pixels gives 18 + 100 + 16 + 6 = 140; short captions still get
    // kMinimumWidth.
    width_ = std::max(kMinimumWidth, kMarkWidth + widest + kRightMargin + 2 * kFrame);
    const int height = static_cast<int>(rows_.size()) * kRowHeight + 2 * kFrame;
    window.SetClientSize({width_, height});
    // Only x is centred: with topCentre.x 400 and a width of 140 the left edge lies at 330, and
    // the rows open downwards from topCentre.y.
    window.MoveTo({topCentre.x - width_ / 2, topCentre.y});
    Refresh();
    window.Show();
}

Point CommandMenuWindow::RowPoint(int row) const { return {width_ / 2, kFrame + row * kRowHeight + kRowHeight / 2}; }

// The row under a client point, or -1 on the frame, beyond the sides or below the last row. A y of
// 40 gives (40 - 3) / 18 = 2.
int CommandMenuWindow::RowAt(Point p) const {
    // The check on p.y must come before the division, which rounds towards zero: a y of 1 would
    // otherwise count as row 0.
    if (p.x < kFrame || p.x >= width_ - kFrame || p.y < kFrame) return -1;
    const int row = (p.y - kFrame) / kRowHeight;
    return row < static_cast<int>(rows_.size()) ? row : -1;
}

// Redraws the whole menu from rows_ and highlighted_, so whoever changes either has to call this
// for the change to show.
void CommandMenuWindow::Refresh() {
    const Size size = window.ClientSize();
    Surface picture{size.width, size.height, kForm};
    Edge(picture, {0, 0, size.width, size.height}, kLight, kBlack);
    Edge(picture, Inside({0, 0, size.width, size.height}, 1), kForm, kShadow);
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const Rect line{kFrame, kFrame + i * kRowHeight, size.width - kFrame, kFrame + (i + 1) * kRowHeight};
        Colour ink = kBlack;
        if (i == highlighted_) {
            picture.Fill(line, kNavy);
            ink = kWhite;
        }
        // Centres the text line within the row's height.
        const int textTop = line.top + (kRowHeight - LineHeight(kMenuFont)) / 2;
        if (rows_[static_cast<std::size_t>(i)].checked) {
            DrawText(picture, {line.left + 4, textTop}, u"✓", kMenuFont, ink, line);
        }
        DrawText(picture, {line.left + kMarkWidth, textTop}, rows_[static_cast<std::size_t>(i)].caption, kMenuFont, ink,
                 line);
    }
    window.Present(picture);
}

// Mouse moves arrive far more often than the row changes, so an unchanged row returns before the
// redraw. -1 removes the highlight.
void CommandMenuWindow::Highlight(int row) {
    if (row == highlighted_) return;
    highlighted_ = row;
    Refresh();
}

// Stores the item's index in the full menu, not the row number, since hidden items make the two
// differ. A negative row does nothing, so Return with no highlight leaves the menu open.
void CommandMenuWindow::Choose(int row) {
    if (row < 0) return;
    chosen_ = rows_[static_cast<std::size_t>(row)].index;
    window.Hide();
}

void CommandMenuWindow::Close() { window.Hide(); }

void CommandMenuWindow::OnEvent(Window&, const WindowEvent& event) {
    const int count = static_cast<int>(rows_.size());
    switch (event.kind) {
        case EventKind::MouseMove: Highlight(RowAt(event.position)); break;
        case EventKind::MouseUp:
            // Either button chooses, as in the desktop's pop-up menus; a release off the rows closes.
            if (RowAt(event.position) >= 0)
                Choose(RowAt(event.position));
            else
                Close();
            break;
        case EventKind::KeyDown:
            if (event.key == Key::Escape) Close();
            if (event.key == Key::Return) Choose(highlighted_);
            // With nothing highlighted, -1 + 1 lands on row 0, and the last row wraps to the
            // first. The check on count keeps the remainder from dividing by zero.
            if (event.key == Key::Down && count > 0) Highlight((highlighted_ + 1) % count);
            if (event.key == Key::Up && count > 0) Highlight((highlighted_ + count - 1) % count);
            break;
        // Losing activation closes the menu without a choice, which also ends the wait in
        // PopUpMenu.
        case EventKind::Deactivated:
        case EventKind::CloseRequest: Close(); break;
        default: break;
    }
}

namespace {

// Keeps each item's position in the full menu beside its caption. With the default map menu the
// sixth row shown carries index 16, because items 5 to 15 are hidden.
std::vector<CommandMenuWindow::Row> VisibleRows(MenuKind kind) {
    std::vector<CommandMenuWindow::Row> rows;
    // Generic because the two menus are arrays of different lengths and therefore different types.
    const auto add = [&](const auto& items) {
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const MenuItem& item = items[static_cast<std::size_t>(i)];
            if (item.visible) rows.push_back({i, item.caption, item.checked});
        }
    };
    if (kind == MenuKind::UnitCommand)
        add(UnitCommandItems());
    else
        add(MapCommandItems());
    return rows;
}

// Converts a pixel of the map view to screen coordinates by adding the client origin and the
// view's offset. Without a main window the origin is taken as (0, 0); fractions are cut off.
Point ScreenPointOfView(double x, double y) {
    Window* main = MainForm();
    const Point origin = main != nullptr ? main->ClientOrigin() : Point{};
    const Rect view = MainViewArea();
    return {origin.x + view.left + static_cast<int>(x), origin.y + view.top + static_cast<int>(y)};
}

}  // namespace

std::optional<int> PopUpMenu(MenuKind kind, double x, double y) {
    std::vector<CommandMenuWindow::Row> rows = VisibleRows(kind);
    // With no visible item the window is not opened at all, and the caller gets the same answer as
    // for a menu closed without a choice.
    if (rows.empty()) return std::nullopt;
    CommandMenuWindow& menu = TheCommandMenuWindow();
    menu.Open(std::move(rows), ScreenPointOfView(x, y));
    const Question question = Question::For(menu.window);
    while (menu.window.IsVisible()) WaitUntil(kNoDeadline, &question);
    return menu.chosen();
}

}  // namespace qel::GUI
