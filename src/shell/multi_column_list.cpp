// Many short items in four columns, one choice, with the hovered item's comment below.
#include <algorithm>

#include "platform/answering.h"
#include "platform/window.h"
#include "shell/list_box.h"
#include "shell/list_drawing.h"
#include "shell/list_form.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "units/selection.h"

namespace qel::GUI {
namespace {

using namespace ListLook;

constexpr Size kClient{670, 446};
constexpr Rect kList = Rect::At({8, 8}, {654, 404});
constexpr Rect kComment = Rect::At({8, 416}, {654, 23});
constexpr int kColumns = 4;

// A list that runs until it is answered: Run shows it and waits, while OnEvent leaves the answer
// in SelectedListItem and ends the wait through IsFormClicked. Items count from 0 inside the class
// but from 1 in SelectedListItem, TopItem, ListItemFlag and ListItemComment, where a selection of
// 0 means no choice.
class MultiColumnForm final : public WindowListener {
public:
    MultiColumnForm(TextView caption, const std::vector<Text>& items)
        : window_(WindowStyle::FixedDialog, caption, kClient) {
        window_.SetListener(this);
        window_.SetCloseBox(CloseBox::OnlyReports);
        window_.SetBackground(kForm);
        window_.SetTopmost(true);
        // Element 0 of `items` is not shown. An item beyond the end of ListItemFlag counts as
        // usable.
        for (std::size_t i = 1; i < items.size(); ++i) {
            const bool off = i < ListItemFlag.size() && ListItemFlag[i];
            rows_.push_back(Concat(off ? u"×" : u"  ", items[i]));
            disabled_.push_back(off);
        }
        rowsPerColumn_ = MultiColumnRows(Count());
        // The last usable item in view, then nothing highlighted.
        for (int i = Count() - 1; i >= 0; --i) {
            if (disabled_[static_cast<std::size_t>(i)]) continue;
            // Puts the item's column last in view. With 24 rows, item 130 is in column 130 / 24 =
            // 5, so the first column shown is 5 - 4 + 1 = 2 and top_ becomes 48.
            if (i >= rowsPerColumn_ * kColumns) top_ = (i / rowsPerColumn_ - kColumns + 1) * rowsPerColumn_;
            break;
        }
    }

    int Run(bool centred) {
        ListItemComment.resize(std::max<std::size_t>(rows_.size() + 1, 1));
        Place(centred);
        // TopItem carries the scroll position from one list to the next; it is cut to the item
        // count, since this list may be shorter.
        if (TopItem > 0 && TopItem != top_ + 1) ScrollTo(std::min(TopItem, Count()) - 1);
        Commands::SelectedListItem = 0;
        // Events still pending are handled before the flag is cleared, so a click made before the
        // list appeared does not answer it.
        DoEvents();
        IsFormClicked = false;
        // A desktop tells a window that appears under a still pointer where the pointer is.
        if (const Point pointer = PointerOnWindow(window_); Inside(kList, 2).Contains(pointer)) Hover(pointer);
        Refresh();
        window_.Show();
        const Question question = Question::For(window_);
        while (!IsFormClicked) WaitUntil(kNoDeadline, &question);
        window_.Hide();
        return Commands::SelectedListItem;
    }

    void OnEvent(Window&, const WindowEvent& event) override {
        switch (event.kind) {
            case EventKind::Activated: comment_.clear(); break;
            case EventKind::MouseMove: Hover(event.position); break;
            case EventKind::MouseDown:
            case EventKind::DoubleClick: Press(event.position, event.button); break;
            // One wheel notch moves by a whole column, and ScrollTo keeps the result within the
            // list.
            case EventKind::Wheel: ScrollTo(top_ - event.wheel * rowsPerColumn_); break;
            case EventKind::CloseRequest:
                TopItem = top_ + 1;
                IsFormClicked = true;
                break;
            default: return;
        }
        if (window_.IsVisible()) Refresh();
    }

private:
    int Count() const { return static_cast<int>(rows_.size()); }
    int ColumnWidth() const { return kList.width() / kColumns; }

    // Rounds down to the start of a column and stops where the last column is at the right edge:
    // with 131 items in 24 rows, a `first` of 59 gives column 2 and top_ 48.
    void ScrollTo(int first) {
        const int column = std::max(0, first) / std::max(rowsPerColumn_, 1);
        const int lastColumn = std::max(0, (Count() - 1) / rowsPerColumn_ - kColumns + 1);
        top_ = std::min(column, lastColumn) * rowsPerColumn_;
    }

    int ItemAt(Point p) const {
        const Rect inner = Inside(kList, 2);
        if (!inner.Contains(p)) return -1;
        const int column = (p.x - inner.left) / ColumnWidth();
        const int row = (p.y - inner.top + 1) / kListRowHeight;
        if (column >= kColumns || row >= rowsPerColumn_) return -1;
        const int item = column * rowsPerColumn_ + row + top_;
        return item < Count() ? item : -1;
    }

    void Hover(Point p) {
        highlighted_ = ItemAt(p);
        const std::size_t index = highlighted_ >= 0 ? static_cast<std::size_t>(highlighted_) + 1 : 0;
        comment_ = highlighted_ >= 0 && index < ListItemComment.size() ? ListItemComment[index] : Text{};
    }

    void Press(Point p, int button) {
        // The item under the press is found afresh, so the choice does not depend on an earlier
        // mouse move.
        Hover(p);
        const bool wasClicked = IsFormClicked;
        if (button == Key::LeftButton) {
            // A press on a disabled item or on empty space leaves the list open.
            if (!window_.IsVisible() || highlighted_ < 0 || disabled_[static_cast<std::size_t>(highlighted_)]) return;
            Commands::SelectedListItem = highlighted_ + 1;
            TopItem = top_ + 1;
        } else if (button == Key::RightButton) {
            Commands::SelectedListItem = 0;
            TopItem = Inside(kList, 2).Contains(p) ? top_ + 1 : top_;
        } else {
            return;
        }
        if (wasClicked) window_.Hide();
        IsFormClicked = true;
    }

    void Place(bool centred) {
        const Size screen = ScreenSize();
        Point at{(screen.width - kClient.width) / 2, (screen.height - kClient.height) / 2};
        const Window* main = MainForm();
        if (IsMainFormInSight() && !centred) {
            // Subtracting the height of the title makes the bottom of this client area meet the
            // bottom of the main window's client area. The horizontal position stays centred on
            // the screen.
            at.y = main->ClientOrigin().y + main->ClientSize().height - kClient.height -
                   (window_.ClientOrigin().y - window_.Position().y);
        }
        window_.MoveTo(at);
    }

    void Refresh() {
        Surface picture{kClient.width, kClient.height, kForm};
        picture.Fill(kList, kWhite);
        Sunken(picture, kList);
        const Rect inner = Inside(kList, 2);
        for (int item = top_; item < std::min(Count(), top_ + rowsPerColumn_ * kColumns); ++item) {
            const int column = (item - top_) / rowsPerColumn_;
            const int row = (item - top_) % rowsPerColumn_;
            const Rect cell = Rect::At({inner.left + column * ColumnWidth(), inner.top + row * kListRowHeight},
                                       {ColumnWidth(), kListRowHeight});
            Colour ink = disabled_[static_cast<std::size_t>(item)] ? kGreyText : kBlack;
            if (item == highlighted_) {
                picture.Fill(Intersection(cell, inner), kNavy);
                ink = kWhite;
            }
            // Clipped to the cell, so that a long item does not run into the next column.
            DrawText(picture, {cell.left + 1, cell.top}, rows_[static_cast<std::size_t>(item)], kRowFont, ink,
                     Intersection(cell, inner));
        }
        Sunken(picture, kComment);
        DrawText(picture, {kComment.left + 3, kComment.top + 3}, comment_, kRowFont, kBlack, Inside(kComment, 1));
        window_.Present(picture);
    }

    Window window_;
    std::vector<Text> rows_;
    std::vector<bool> disabled_;
    int rowsPerColumn_ = 25;
    // The first item in view, always a multiple of rowsPerColumn_, which drawing and hit testing
    // rely on to turn an index into column and row.
    int top_ = 0;
    int highlighted_ = -1;
    Text comment_;
};

}  // namespace

// Up to 100 items fit four columns of 25 without scrolling; from 101 on the columns have 24 rows
// and the list scrolls.
int MultiColumnRows(int items) { return kColumns * 25 >= items ? 25 : 24; }

int MultiColumnListBox(TextView caption, const std::vector<Text>& items, bool centred) {
    MultiColumnForm form{caption, items};
    return form.Run(centred);
}

}  // namespace qel::GUI
