// The single-choice lists: the plain list with its modes and the timed list.
#include "shell/list_box.h"
#include <cstdio>

#include <algorithm>

#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "shell/list_form.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/tool_tip.h"
#include "shell/window_frame.h"
#include "support/settings.h"
#include "units/selection.h"

namespace qel::GUI {
namespace {

// Switches found by searching the mode text, so the words may stand in any order and unknown ones
// are ignored. "カーソル移動(行きのみ)" contains "カーソル移動": it sets moveCursor and keeps moveBack false.
// moveCursor must stay declared before moveBack, which reads it while the members are initialised.
struct ListMode {
    bool comment = false;
    bool centred = false;
    bool showOnly = false;
    bool keepShown = false;
    bool moveCursor = false;
    bool moveBack = false;

    explicit ListMode(TextView mode)
        : comment(mode.find(u"コメント") != TextView::npos),
          centred(mode.find(u"中央表示") != TextView::npos),
          showOnly(mode.find(u"表示のみ") != TextView::npos),
          keepShown(mode.find(u"連続表示") != TextView::npos),
          moveCursor(mode.find(u"カーソル移動") != TextView::npos),
          moveBack(moveCursor && mode.find(u"カーソル移動(行きのみ)") == TextView::npos) {}
};

// Two entries are enough, index 0 belonging to no row; FlagOf answers false for rows past the end
// of the flags.
bool HasFlags() { return ListItemFlag.size() >= 2; }
bool FlagOf(std::size_t item) { return item < ListItemFlag.size() && ListItemFlag[item]; }

// Left edge on the main window's or centred; bottom edge on the main window's or centred. A
// minimised main window still gives its left edge, but no bottom to stand on.
void Place(bool alignLeft, bool alignBottom) {
    ListForm& form = TheListForm();
    const Size client = form.ClientSize();
    // Sized first, because OuterFrame measures the window as it stands and the position is worked
    // out from that.
    if (form.window.ClientSize() != client) form.window.SetClientSize(client);
    const Frame own = OuterFrame(form.window);
    const Size screen = ScreenSize();
    Point at{(screen.width - own.size.width) / 2, (screen.height - own.size.height) / 2};
    if (IsMainFormVisible()) {
        const Frame main = OuterFrame(*MainForm());
        if (alignLeft) at.x = main.topLeft.x;
        if (alignBottom && IsMainFormInSight()) at.y = main.topLeft.y + main.size.height - own.size.height;
    }
    form.window.MoveTo(at);
}

// The comment is cleared when the box is switched on or off; a call that changes nothing leaves
// the text alone.
void SetCommentBox(ListForm& form, bool on) {
    if (form.commentShown == on) return;
    form.commentShown = on;
    form.comment.clear();
}

// Skips items[0], so the result counts from 0: row r shows items[r + 1], and disabled[r] is its
// flag. Unmarked rows get two spaces where others have ×.
std::vector<Text> MarkedRows(const std::vector<Text>& items, bool marks, std::vector<bool>& disabled) {
    std::vector<Text> rows;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const bool off = marks && FlagOf(i);
        rows.push_back(marks ? Concat(off ? u"×" : u"  ", items[i]) : items[i]);
        disabled.push_back(off);
    }
    return rows;
}

// The cancel button counts only once it has been seen released since the list opened.
class CancelButtonWatch {
public:
    CancelButtonWatch() { PollKey(RButtonID); }
    void Check() {
        const KeyState state = PollKey(RButtonID);
        if (!state.held) {
            released_ = true;
        } else if (released_) {
            // Records no answer: ListBox has set SelectedListItem to 0 before the wait, so this
            // ends it as a cancel.
            IsFormClicked = true;
        }
    }

private:
    bool released_ = false;
};

// Refresh comes before Show so that the window appears with its new rows and not with its last
// picture.
void ShowOnTop(ListForm& form) {
    form.Refresh();
    form.window.Show();
    form.window.SetTopmost(true);
}

}  // namespace

// Blocks until IsFormClicked is set, by the form's own events or by the cancel button polled here.
// The caller must clear the flag first, or the wait ends at once with an old answer. The hover
// timer runs for as long as the wait.
void WaitForListChoice() {
    ListForm& form = TheListForm();
    const Question question = Question::For(form.window);
    CancelButtonWatch cancel;
    form.hoverStatus.Start();
    while (!IsFormClicked) {
        WaitUntil(kNoDeadline, &question);
        cancel.Check();
    }
    form.hoverStatus.Stop();
}

int ListBox(TextView caption, const std::vector<Text>& items, TextView heading, TextView modeText) {
    const ListMode mode{modeText};
    ListForm& form = TheListForm();
    form.window.RestoreFromMinimized();
    form.timed = false;
    SetCommentBox(form, mode.comment);
    form.window.SetTitle(caption);
    const bool marks = HasFlags();
    form.heading = marks ? Concat(u"  ", heading) : Text{heading};

    std::vector<bool> disabled;
    std::vector<Text> rows = MarkedRows(items, marks, disabled);
    form.SetRows(std::move(rows), std::move(disabled));
    if (marks) {
        // Searches upwards for the last row that can be chosen and brings it into view. A TopItem
        // of 1 or more overrides this below.
        for (int row = static_cast<int>(form.rows.size()) - 1; row >= 0; --row) {
            if (form.disabled[static_cast<std::size_t>(row)]) continue;
            form.ScrollIntoView(row);
            break;
        }
    }
    // Gives each row an entry and keeps index 0 even for empty `items`; comments beyond the items
    // are dropped.
    ListItemComment.resize(std::max<std::size_t>(items.size(), 1));

    // The narrow list lines up with the main window's left edge and the low one with its bottom
    // edge, unless the mode centres it.
    const bool alignLeft = form.width == ListWidth::Small;
    const bool alignBottom = form.height == ListHeight::Medium && !mode.centred;
    Place(alignLeft, alignBottom);

    const int count = static_cast<int>(form.rows.size());
    // TopItem counts from 1 and `top` from 0, so a TopItem of 5 asks for row 4 as the first. The
    // outer max covers an empty list, where count - 1 is -1.
    if (TopItem >= 1 && TopItem != form.top + 1) form.ScrollTo(std::max(0, std::min(TopItem - 1, count - 1)));
    // Highlight(-1) returns early after SetRows, so the comment for no row has to be put in here.
    if (form.commentShown) form.comment = ListItemComment.empty() ? Text{} : ListItemComment[0];

    Commands::SelectedListItem = 0;
    IsFormClicked = false;
    DoEvents();
    // Needs the final position and scrolling, since the row is found from where the pointer lies
    // on the window.
    form.Highlight(form.RowToHighlightOnOpening());

    // Returns without waiting and leaves the window up, so this 0 says nothing about a choice.
    if (mode.showOnly) {
        ShowOnTop(form);
        return 0;
    }
    ShowOnTop(form);
    if (mode.moveCursor && Qel::AutoMoveCursor) MoveCursorPos(u"ダイアログ");

    WaitForListChoice();

    // A list kept shown also keeps its comment box, and the pointer is not sent back even when
    // moveBack is set.
    if (!mode.keepShown) {
        form.window.Hide();
        if (mode.moveBack && Qel::AutoMoveCursor) RestoreCursorPos();
        SetCommentBox(form, false);
    }
    DoEvents();
    return Commands::SelectedListItem;
}

// Waits for the window to hide, where ListBox waits for IsFormClicked: a key or a press before the
// first tick records a row without ending the wait. ListItemFlag is not read, so no row is marked
// or refused.
int TimedListBox(TextView caption, const std::vector<Text>& items, TextView heading, int limit) {
    ListForm& form = TheListForm();
    form.window.SetTitle(caption);
    form.heading = Concat(u"  ", heading);
    SetCommentBox(form, false);
    std::vector<Text> rows;
    for (std::size_t i = 1; i < items.size(); ++i) rows.push_back(Concat(u"  ", items[i]));
    form.SetRows(std::move(rows), {});
    // Set before Place, as it decides the list's height and makes room for the time bar.
    form.timed = true;
    if (!form.rows.empty()) form.Highlight(0);
    Place(false, true);

    form.currentTime = 0;
    form.timeLimit = limit;
    form.timeBar.Start();
    Commands::SelectedListItem = 0;
    IsFormClicked = false;
    ShowOnTop(form);

    // Ticks run out at the limit; a little beyond it the wait gives up in any case, with the
    // answer the last tick would have given.
    const Millis end = Now() + (static_cast<Millis>(std::max(limit, 0)) + 2) * 100;
    const Question question = Question::For(form.window);
    while (form.window.IsVisible() && Now() < end) WaitUntil(end, &question);
    // Still visible here means that the wait passed `end`: for a limit of 30 that is (30 + 2) *
    // 100 = 3200 ms, 200 more than the ticks need.
    if (form.window.IsVisible()) form.RunOut();

    form.currentTime = 0;
    const int answer = Commands::SelectedListItem;
    form.timed = false;
    form.timeBar.Stop();
    return answer;
}

// Like its three siblings, only hides the window and records the size; Place or Refresh applies it
// later.
void EnlargeListBoxHeight() {
    ListForm& form = TheListForm();
    if (form.height != ListHeight::Medium) return;
    form.window.Hide();
    form.height = ListHeight::Large;
}

void ReduceListBoxHeight() {
    ListForm& form = TheListForm();
    if (form.height != ListHeight::Large) return;
    form.window.Hide();
    form.height = ListHeight::Medium;
}

void EnlargeListBoxWidth() {
    ListForm& form = TheListForm();
    if (form.width != ListWidth::Small) return;
    form.window.Hide();
    form.width = ListWidth::Medium;
}

void ReduceListBoxWidth() {
    ListForm& form = TheListForm();
    if (form.width != ListWidth::Medium) return;
    form.window.Hide();
    form.width = ListWidth::Small;
}

void HideListBox() {
    // TheListForm would create the window just to hide it, so the owner is asked first.
    if (!LoadedListForm()) return;
    ListForm& form = TheListForm();
    form.hoverStatus.Stop();
    if (form.window.IsVisible()) form.window.Hide();
}

bool IsListBoxVisible() { return LoadedListForm() && TheListForm().window.IsVisible(); }

void UnloadListBoxes() {
    LoadedListForm().reset();
    UnloadToolTip();
}
int ListBoxTopIndex() { return TheListForm().top; }
int ListBoxVisibleRows() { return TheListForm().VisibleRows(); }
Window& ListBoxWindow() { return TheListForm().window; }
const std::vector<Text>& ListBoxRows() { return TheListForm().rows; }
// No highlight is -1, which becomes 0.
int ListBoxHighlightedRow() { return TheListForm().highlighted + 1; }
int ListBoxBarFill() { return TheListForm().BarFill(); }

// The reverse of ListForm::RowAt. With `top` at 3, row 5 is the second line shown: one whole row
// height and a half below the border.
Point ListBoxRowPoint(int row) {
    const ListForm& form = TheListForm();
    const Rect list = form.ListArea();
    return {list.left + 40, list.top + 2 + (row - 1 - form.top) * kListRowHeight + kListRowHeight / 2};
}

}  // namespace qel::GUI
