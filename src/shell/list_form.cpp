/*
 * Keeps the state of the shared list window, draws it and turns input into an answer. OnEvent
 * moves the highlight or the view, or has an answer recorded through Choose or Cancel in
 * Commands::SelectedListItem and TopItem; the waiting caller then sees IsFormClicked set or the
 * window hidden. The layout is computed on demand from `width`, `height`, `timed`, `withPanels`
 * and `commentShown`, so a change to one of these shows at the next Refresh. Rows count from 0
 * inside the form, but from 1 in answers, in TopItem and in ListItemComment and ListItemID.
 */
#include "shell/list_form.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/fonts.h"
#include "shell/list_box.h"
#include "shell/list_drawing.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "units/crew.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::GUI {
namespace {

using ListLook::Inside;
using ListLook::kBlack;
using ListLook::kGreyText;
using ListLook::kNavy;
using ListLook::kWhite;
using ListLook::Sunken;
constexpr Colour kFormColour = ListLook::kForm;
constexpr Colour kGaugeBack = Rgb(192, 0, 0);
constexpr Colour kGaugeBar = Rgb(0, 192, 0);

const Font& kListFont = ListLook::kRowFont;
const Font kCommentFont{u"ＭＳ ゴシック", 12};
const Font kPanelFont{u"ＭＳ Ｐゴシック", 9};
const Font kValueFont{u"ＭＳ 明朝", 9.75, true};

constexpr int kMargin = 6;
constexpr int kBorder = 2;
constexpr int kScrollBarWidth = 16;
// The strip of the unit panels pushes heading and list down.
constexpr int kPanelStrip = 41;
constexpr int kCommentHeight = 35;
constexpr int kBarHeight = 13;
constexpr int kWheelRows = 3;

// Lines of the comment box, broken where the next character would not fit.
std::vector<Text> WrappedLines(TextView text, int width) {
    // One empty line to begin with keeps back() valid from the first character; empty text thus
    // gives one blank line.
    std::vector<Text> lines{Text{}};
    for (const char16_t c : text) {
        if (c == u'\n') {
            lines.emplace_back();
            continue;
        }
        if (c == u'\r') continue;
        Text candidate = lines.back() + c;
        // The test for an empty line lets a character wider than the box stand alone instead of
        // leaving a blank line before it.
        if (!lines.back().empty() && TextWidth(kCommentFont, candidate) > width) {
            lines.emplace_back(1, c);
        } else {
            lines.back() = std::move(candidate);
        }
    }
    return lines;
}

void DrawScrollBar(Surface& picture, Rect bar, int top, int visible, int count) {
    picture.Fill(bar, Rgb(224, 224, 224));
    const Rect up{bar.left, bar.top, bar.right, bar.top + kScrollBarWidth};
    const Rect down{bar.left, bar.bottom - kScrollBarWidth, bar.right, bar.bottom};
    for (const Rect& button : {up, down}) {
        picture.Fill(button, kFormColour);
        Sunken(picture, button);
    }
    // Small triangles as the arrows.
    const int middle = (bar.left + bar.right) / 2;
    // Line i is 2i + 1 pixels wide, so 1, 3, 5 and 7: the upper arrow widens downwards from its
    // tip, the lower one upwards.
    for (int i = 0; i < 4; ++i) {
        picture.Fill({middle - i, up.top + 6 + i, middle + i + 1, up.top + 7 + i}, kBlack);
        picture.Fill({middle - i, down.bottom - 7 - i, middle + i + 1, down.bottom - 6 - i}, kBlack);
    }
    // A bar 96 pixels high has a track of 64. With 5 of 20 rows visible the thumb is 64 * 5 / 20 =
    // 16 high, and the last `top`, 15, puts it 48 down, flush with the lower button. The thumb
    // keeps at least 8 pixels in long lists, and the two max calls with 1 prevent a division by
    // zero.
    const int track = bar.height() - 2 * kScrollBarWidth;
    const int thumb = std::max(8, track * visible / std::max(count, 1));
    const int range = std::max(count - visible, 1);
    const int at = up.bottom + (track - thumb) * top / range;
    const Rect box{bar.left, at, bar.right, at + thumb};
    picture.Fill(box, kFormColour);
    Sunken(picture, box);
}

// `bar` is already a width in pixels, 120 being a full gauge in DrawPanel; 0 or less shows the
// back colour alone.
void DrawGauge(Surface& picture, Rect area, int bar) {
    picture.Fill(area, kGaugeBack);
    if (bar > 0) picture.Fill({area.left, area.top, area.left + bar, area.bottom}, kGaugeBar);
}

void DrawPanel(Surface& picture, const ListPanel& panel, int left) {
    picture.Copy(panel.face, {left, 3});
    DrawText(picture, {left + 40, 4}, u"Lv", kPanelFont, kBlack);
    DrawText(picture, {left + 56, 3}, panel.level, kValueFont, kBlack);
    DrawText(picture, {left + 40, 23}, u"M", kPanelFont, kBlack);
    DrawText(picture, {left + 56, 22}, panel.morale, kValueFont, kBlack);
    picture.Copy(panel.unit, {left + 88, 5});
    DrawText(picture, {left + 126, 2}, panel.hpLabel, kPanelFont, kBlack);
    DrawText(picture, {left + 150, 1}, panel.hpText, kValueFont, kBlack);
    DrawGauge(picture, {left + 126, 16, left + 246, 20}, panel.hpBar);
    DrawText(picture, {left + 126, 23}, panel.enLabel, kPanelFont, kBlack);
    DrawText(picture, {left + 150, 22}, panel.enText, kValueFont, kBlack);
    DrawGauge(picture, {left + 126, 37, left + 246, 41}, panel.enBar);
}

// Asked before View() is used in this file, as the main window may not exist or may be hidden.
bool IsMainWindowShown() {
    const Window* main = MainForm();
    return main != nullptr && main->IsVisible();
}

}  // namespace

// The timers are started by the list functions: timeBar by TimedListBox, hoverStatus by
// WaitForListChoice. With OnlyReports the close box arrives as an event, and OnEvent decides what
// it does.
ListForm::ListForm()
    : window(WindowStyle::FixedDialog, u"", {655, 140}),
      timeBar(100, [this] { Tick(); }),
      hoverStatus(100, [this] { ShowHoveredUnit(); }) {
    window.SetListener(this);
    window.SetCloseBox(CloseBox::OnlyReports);
    window.SetBackground(kFormColour);
    window.SetTopmost(true);
}

// Hands out the owning pointer itself, empty until TheListForm fills it. Callers can so test for a
// window without making one, and UnloadListBoxes can destroy it.
std::unique_ptr<ListForm>& LoadedListForm() {
    static std::unique_ptr<ListForm> form;
    return form;
}

ListForm& TheListForm() {
    std::unique_ptr<ListForm>& form = LoadedListForm();
    if (!form) form = std::make_unique<ListForm>();
    return *form;
}

// Height in pixels with both borders; a timed list has its own, whatever `height` holds.
int ListForm::ListPixelHeight() const {
    if (timed) return 86;
    return height == ListHeight::Large ? 260 : 100;
}
int ListForm::ListPixelWidth() const { return width == ListWidth::Small ? 486 : 643; }
// Counts whole rows only: the 100-pixel list has 96 pixels between its borders, the timed one 82,
// and a remainder stays blank.
int ListForm::VisibleRows() const { return (ListPixelHeight() - 2 * kBorder) / kListRowHeight; }

Rect ListForm::CaptionArea() const {
    const int strip = withPanels ? kPanelStrip : 0;
    return Rect::At({kMargin, 5 + strip}, {ListPixelWidth(), 23});
}
Rect ListForm::ListArea() const {
    const int strip = withPanels ? kPanelStrip : 0;
    return Rect::At({kMargin, 32 + strip}, {ListPixelWidth(), ListPixelHeight()});
}
// The time bar and the comment box start at the same place, 5 pixels below the list, so they must
// not be shown together; TimedListBox switches the comment box off.
Rect ListForm::BarArea() const { return Rect::At({kMargin, ListArea().bottom + 5}, {ListPixelWidth(), kBarHeight}); }
Rect ListForm::CommentArea() const {
    return Rect::At({kMargin, ListArea().bottom + 5}, {ListPixelWidth(), kCommentHeight});
}

// Ends a margin below the lowest area in use. A plain medium list without panels or comment is 643
// + 12 = 655 wide and 32 + 100 + 6 = 138 high.
Size ListForm::ClientSize() const {
    int bottom = ListArea().bottom;
    if (timed) bottom = BarArea().bottom;
    if (commentShown) bottom = CommentArea().bottom;
    return {ListPixelWidth() + 2 * kMargin, bottom + kMargin};
}

// A limit of 0 or less has no share to work out: the bar is empty before the first tick and full
// after it. Otherwise, in a bar of 643 pixels with a limit of 30, tick 10 fills 643 * 10 / 30 =
// 214. The product is taken in 64 bits against overflow, and min holds the bar at its width.
int ListForm::BarFill() const {
    if (!timed || timeLimit <= 0) return timed && currentTime > 0 ? BarArea().width() : 0;
    const std::int64_t filled = static_cast<std::int64_t>(BarArea().width()) * currentTime / timeLimit;
    return static_cast<int>(std::min<std::int64_t>(BarArea().width(), filled));
}

// Starts again at the first row with nothing highlighted. `marks` may be shorter than the rows,
// and TimedListBox passes none: the resize makes the rest choosable and gives both vectors one
// length, on which Refresh and IsChoosable rely when they index `disabled`.
void ListForm::SetRows(std::vector<Text> shown, std::vector<bool> marks) {
    rows = std::move(shown);
    disabled = std::move(marks);
    disabled.resize(rows.size(), false);
    top = 0;
    highlighted = -1;
}

// Stops where the last page is full: if 5 rows fit and there are 12, `top` runs from 0 to 7. It
// stays 0 when all rows fit.
void ListForm::ScrollTo(int first) {
    const int count = static_cast<int>(rows.size());
    top = std::clamp(first, 0, std::max(0, count - VisibleRows()));
}

// Scrolls no further than needed, so a row above the view becomes its first and one below its
// last. If 5 rows fit and `top` is 0, row 7 gives 7 - 5 + 1 = 3.
void ListForm::ScrollIntoView(int row) {
    if (row < top) ScrollTo(row);
    if (row >= top + VisibleRows()) ScrollTo(row - VisibleRows() + 1);
}

// Answers -1 for the border, for a partial row at the bottom and for the space after the last row.
// The scroll bar's strip is not left out, so LeftPress has to handle that before it asks.
int ListForm::RowAt(Point p) const {
    const Rect list = Inside(ListArea(), kBorder);
    if (!list.Contains(p)) return -1;
    const int row = (p.y - list.top + 1) / kListRowHeight + top;
    if (row >= static_cast<int>(rows.size()) || row >= top + VisibleRows()) return -1;
    return row;
}

// Takes the row's comment along, from index row + 1, or from index 0 when `row` is -1. It does not
// draw; the caller follows with Refresh. The same row again returns early and keeps the comment as
// it is.
void ListForm::Highlight(int row) {
    if (row == highlighted) return;
    highlighted = row;
    if (commentShown) {
        const std::size_t index = row >= 0 ? static_cast<std::size_t>(row) + 1 : 0;
        comment = index < ListItemComment.size() ? ListItemComment[index] : Text{};
    }
}

// Turns the pointer's screen position into the client coordinates that RowAt expects.
Point PointerOnWindow(const Window& window) {
    const Point origin = window.ClientOrigin();
    const Point pointer = PointerPosition();
    return {pointer.x - origin.x, pointer.y - origin.y};
}

int ListForm::RowToHighlightOnOpening() const {
    // A desktop tells a window that appears under a still pointer where the pointer is.
    return RowAt(PointerOnWindow(window));
}

// Paints everything afresh into one picture and presents it at the end. Changes to the fields stay
// unseen until this runs, and it also brings the window to the size they call for.
void ListForm::Refresh() {
    const Size size = ClientSize();
    if (window.ClientSize() != size) window.SetClientSize(size);
    Surface picture{size.width, size.height, kFormColour};
    if (withPanels) {
        DrawPanel(picture, panels[0], kMargin);
        DrawPanel(picture, panels[1], size.width / 2 + kMargin);
    }
    const Rect caption = CaptionArea();
    Sunken(picture, caption);
    DrawText(picture, {caption.left + 3, caption.top + 4}, heading, kListFont, kBlack, Inside(caption, 1));

    const Rect list = ListArea();
    picture.Fill(list, kWhite);
    Sunken(picture, list);
    Rect inner = Inside(list, kBorder);
    const int count = static_cast<int>(rows.size());
    // The bar's width comes off `inner` before the rows are drawn, so that the highlight and the
    // texts end beside the bar.
    if (count > VisibleRows()) {
        DrawScrollBar(picture, {inner.right - kScrollBarWidth, inner.top, inner.right, inner.bottom}, top,
                      VisibleRows(), count);
        inner.right -= kScrollBarWidth;
    }
    for (int row = top; row < std::min(count, top + VisibleRows()); ++row) {
        const Rect line{inner.left, inner.top + (row - top) * kListRowHeight, inner.right,
                        inner.top + (row - top + 1) * kListRowHeight};
        Colour ink = disabled[static_cast<std::size_t>(row)] ? kGreyText : kBlack;
        // The highlight overrides the grey, so a disabled row under the pointer differs from the
        // others only by its mark.
        if (row == highlighted) {
            picture.Fill(line, kNavy);
            ink = kWhite;
        }
        DrawText(picture, {line.left + 1, line.top}, rows[static_cast<std::size_t>(row)], kListFont, ink,
                 Intersection(line, inner));
    }

    if (timed) {
        const Rect bar = BarArea();
        picture.Fill(bar, kWhite);
        picture.Fill({bar.left, bar.top, bar.left + BarFill(), bar.bottom}, kNavy);
        Sunken(picture, bar);
    }
    if (commentShown) {
        const Rect box = CommentArea();
        picture.Fill(box, kWhite);
        Sunken(picture, box);
        const Rect text = Inside(box, kBorder);
        int y = text.top + 1;
        for (const Text& line : WrappedLines(comment, text.width() - 4)) {
            DrawText(picture, {text.left + 2, y}, line, kCommentFont, kBlack, text);
            y += LineHeight(kCommentFont);
        }
    }
    window.Present(picture);
}

bool ListForm::IsChoosable(int row) const {
    return row >= 0 && row < static_cast<int>(rows.size()) && !disabled[static_cast<std::size_t>(row)];
}

// A valid choice. Only a press closes a timed list at once, and only once its time has begun.
void ListForm::Choose(int row) {
    // Counted from 1 because 0 means a cancel: row 0 is recorded as 1.
    Commands::SelectedListItem = row + 1;
    pressedRow = row + 1;
    TopItem = top + 1;
}

// `newTopItem` counts from 1: `top + 1` keeps the view for the next ListBox, while plain `top`
// opens it one row higher, or leaves the view to the list when `top` is 0.
void ListForm::Cancel(int newTopItem) {
    Commands::SelectedListItem = 0;
    pressedRow = 0;
    TopItem = newTopItem;
}

// A second answer before the wait took the first closes the window.
void ListForm::CloseAfter(bool wasClicked) {
    // A timed list is not waited on by the flag, so a first key only records its answer and a
    // second one ends the list by hiding it.
    if (wasClicked) window.Hide();
    IsFormClicked = true;
}

// On the scroll bar a press moves by one row at the buttons and by a page in between, up or down
// by the half of the list it hits, and it chooses nothing. Elsewhere it highlights the row and
// chooses it; blank space highlights -1, which IsChoosable refuses.
void ListForm::LeftPress(Point p) {
    const Rect list = Inside(ListArea(), kBorder);
    if (static_cast<int>(rows.size()) > VisibleRows() && list.Contains(p) && p.x >= list.right - kScrollBarWidth) {
        if (p.y < list.top + kScrollBarWidth) {
            ScrollTo(top - 1);
        } else if (p.y >= list.bottom - kScrollBarWidth) {
            ScrollTo(top + 1);
        } else {
            ScrollTo(p.y < (list.top + list.bottom) / 2 ? top - VisibleRows() : top + VisibleRows());
        }
        return;
    }
    if (list.Contains(p)) Highlight(RowAt(p));
    if (!window.IsVisible() || !IsChoosable(highlighted)) return;
    Choose(highlighted);
    IsFormClicked = true;
    // TimedListBox waits for the window to hide, so setting IsFormClicked would not be enough
    // here.
    if (timed && currentTime > 0) {
        timeBar.Stop();
        window.Hide();
    }
}

// pressedRow is 0 when the last recorded answer was a cancel, and the double click then answers a
// cancel too. Otherwise it records the highlighted row again. If IsFormClicked is still set from
// the press before it, CloseAfter also hides the window.
void ListForm::DoubleClick(Point p) {
    if (Inside(ListArea(), kBorder).Contains(p)) Highlight(RowAt(p));
    if (!IsChoosable(highlighted)) return;
    const bool wasClicked = IsFormClicked;
    if (pressedRow != 0 && window.IsVisible()) {
        Choose(highlighted);
    } else {
        Cancel(top + 1);
    }
    TopItem = top + 1;
    CloseAfter(wasClicked);
}

void ListForm::RightPressOnForm() {
    const bool wasClicked = IsFormClicked;
    Cancel(top);
    CloseAfter(wasClicked);
}

// Three keys cancel and the arrows move the highlight, left like up and right like down. Any other
// key chooses the highlighted row, if it can be chosen.
void ListForm::KeyDown(int key) {
    if (!window.IsVisible()) return;
    const bool wasClicked = IsFormClicked;
    switch (key) {
        case Key::Backspace:
        case Key::Escape:
        case Key::Delete:
            Cancel(top);
            CloseAfter(wasClicked);
            return;
        case Key::Up:
        case Key::Left:
        case Key::Down:
        case Key::Right: {
            if (rows.empty()) return;
            const int step = key == Key::Up || key == Key::Left ? -1 : 1;
            // Without a highlight either direction starts at the first row in view. The highlight
            // stops at both ends and may rest on a disabled row.
            const int row =
                highlighted < 0 ? top : std::clamp(highlighted + step, 0, static_cast<int>(rows.size()) - 1);
            ScrollIntoView(row);
            Highlight(row);
            return;
        }
        default: break;
    }
    if (!IsChoosable(highlighted)) return;
    Choose(highlighted);
    CloseAfter(wasClicked);
}

// A press other than the right button swaps the status display: the target if the selected unit is
// shown, and the selected unit in any other case. It needs both of them and a unit already on
// display.
void ListForm::PressOnCaption(int button) {
    if (button == Key::RightButton) {
        RightPressOnForm();
        return;
    }
    if (!IsMainWindowShown()) return;
    Unit* shown = View().DisplayedUnit();
    Unit* unit = Commands::SelectedUnit;
    Unit* target = Commands::SelectedTarget;
    if (shown == nullptr || unit == nullptr || target == nullptr) return;
    View().DisplayUnitStatus(shown == unit ? *target : *unit);
}

void ListForm::Tick() {
    ++currentTime;
    // A limit of 0 runs out at the first tick.
    if (currentTime >= timeLimit) RunOut();
    // RunOut may just have hidden the window, which then needs no drawing.
    if (window.IsVisible()) Refresh();
}

// Whatever a key or an early press recorded, a list whose time is up answers a cancel.
void ListForm::RunOut() {
    // Overwrites the recorded row before Hide ends the wait in TimedListBox, which reads the
    // answer next.
    Cancel(top);
    window.Hide();
    timeBar.Stop();
}

// Runs on the hover timer and shows the highlighted row's unit in the status display. Rows without
// an identifier and units without a pilot change nothing. A unit already on display is left alone,
// which saves drawing it again every 100 ms.
void ListForm::ShowHoveredUnit() {
    if (!window.IsVisible() || !IsMainWindowShown() || highlighted < 0) return;
    const std::size_t index = static_cast<std::size_t>(highlighted) + 1;
    if (index >= ListItemID.size()) return;
    try {
        Unit* unit = Units::Item2(ListItemID[index]);
        if (unit == nullptr || unit->CountPilot() == 0 || View().DisplayedUnit() == unit) return;
        View().DisplayUnitStatus(*unit);
    } catch (const std::exception&) {
        // A row's unit may be gone or half made; the status window simply stays as it is. Only
        // errors stop here: the program's end passes on to main.
    }
}

void ListForm::OnEvent(Window&, const WindowEvent& event) {
    // What comes after the window has hidden (the rest of a double click) goes nowhere.
    if (!window.IsVisible()) return;
    const Point p = event.position;
    // Includes the border, where RowAt answers -1 and a move of the pointer clears the highlight.
    const bool inList = ListArea().Contains(p);
    switch (event.kind) {
        case EventKind::MouseMove:
            if (inList) Highlight(RowAt(p));
            break;
        // The highlight stays when the pointer leaves, so a key can still choose that row.
        case EventKind::MouseLeave: break;
        case EventKind::MouseDown:
            if (event.button == Key::LeftButton && inList) {
                LeftPress(p);
            } else if (event.button == Key::RightButton && inList) {
                // Sets the flag without CloseAfter, so a right press on the list never hides the
                // window itself, unlike one beside it.
                Cancel(top + 1);
                IsFormClicked = true;
            } else if (CaptionArea().Contains(p)) {
                PressOnCaption(event.button);
            } else if (event.button == Key::RightButton) {
                RightPressOnForm();
            }
            break;
        case EventKind::DoubleClick:
            if (event.button == Key::LeftButton && inList) DoubleClick(p);
            if (event.button == Key::RightButton) {
                if (inList) {
                    Cancel(top + 1);
                    IsFormClicked = true;
                } else {
                    RightPressOnForm();
                }
            }
            break;
        case EventKind::Wheel:
            ScrollTo(top - event.wheel * kWheelRows);
            // The rows have moved under a still pointer, so the highlight has to be found again.
            if (inList) Highlight(RowAt(p));
            break;
        case EventKind::KeyDown: KeyDown(event.key); break;
        case EventKind::CloseRequest:
            // SelectedListItem is left as it stands: 0 from the opening, or a row recorded since,
            // such as by an early press in a timed list.
            TopItem = top + 1;
            IsFormClicked = true;
            window.Hide();
            break;
        default: return;
    }
    // The one redraw for handled events, which is why the handlers above only change fields; an
    // event that hid the window skips it.
    if (window.IsVisible()) Refresh();
}

}  // namespace qel::GUI
