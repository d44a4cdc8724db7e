// The list that picks several units at once, with buttons to pick from either end, to sort, and
// to look at the map instead.
#include <algorithm>
#include <array>
#include <exception>

#include "platform/answering.h"
#include "platform/collation.h"
#include "platform/window.h"
#include "shell/list_box.h"
#include "shell/list_drawing.h"
#include "shell/list_form.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "units/crew.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::GUI {
namespace {

// True from just after Run shows the form until just after it hides it;
// IsMultiSelectListBoxVisible hands it to the other code.
bool multiSelectShown = false;

using namespace ListLook;

constexpr Size kClient{497, 331};
constexpr Rect kCaption = Rect::At({8, 6}, {479, 22});
constexpr Rect kList = Rect::At({8, 32}, {479, 228});
constexpr int kVisibleRows = 14;
const Font kButtonFont{u"ＭＳ Ｐゴシック", 9};
const Font kBoldButtonFont{u"ＭＳ Ｐゴシック", 9, true};
const Font kCountFont{u"ＭＳ 明朝", 15.75};
constexpr Rect kCount = Rect::At({424, 296}, {57, 29});

// These values index both kButtonAreas and the captions array in Refresh, so all three must keep
// the same order. kButtons stays last because it serves as the count.
enum ButtonId { kSelectFirst, kSelectLast, kSort, kResume, kFinish, kButtons };
constexpr std::array<Rect, kButtons> kButtonAreas = {
    Rect::At({8, 264}, {153, 27}),  Rect::At({168, 264}, {161, 27}), Rect::At({336, 264}, {153, 27}),
    Rect::At({96, 296}, {161, 27}), Rect::At({264, 296}, {153, 27}),
};
constexpr TextView kByName = u"名称順に並べ替え";
constexpr TextView kByLevel = u"レベル順に並べ替え";

// Text, id and mark travel together, so a sort moves a row's mark with it. The shared ListItemFlag
// array is not touched until the form closes.
struct Row {
    Text text;
    Text id;
    bool chosen = false;
};

class MultiSelectForm final : public WindowListener {
public:
    // Entry 0 of `items` is skipped, because the shared lists count from 1: items[1] becomes
    // rows_[0]. An item beyond the end of ListItemID gets an empty id. The window reports to this
    // object by pointer, so the form must stay where it was built.
    MultiSelectForm(TextView caption, TextView heading, const std::vector<Text>& items, int maximum)
        : window_(WindowStyle::FixedDialog, caption, kClient),
          heading_(Concat(u"　", heading)),
          maximum_(maximum),
          hover_(100, [this] { ShowHoveredUnit(); }) {
        window_.SetListener(this);
        // The close box does not close the window by itself; it arrives as a CloseRequest, which
        // OnEvent treats like the map button.
        window_.SetCloseBox(CloseBox::OnlyReports);
        window_.SetBackground(kForm);
        for (std::size_t i = 1; i < items.size(); ++i) {
            rows_.push_back({items[i], i < ListItemID.size() ? ListItemID[i] : Text{}, false});
        }
    }

    // Shows the form and waits until Finish or Resume sets done_, then answers how many rows were
    // chosen. The count is read back from ListItemFlag, so it is 0 after Resume, which clears the
    // flags.
    int Run() {
        Commands::CommandState = u"ユニット選択";
        PlaceByMainWindow();
        // A desktop tells a window that appears under a still pointer where the pointer is.
        highlighted_ = RowAt(PointerOnWindow(window_));
        Refresh();
        window_.Show();
        window_.SetTopmost(true);
        multiSelectShown = true;
        // The first row's unit is displayed before the pointer has touched a row. The test
        // matters, as rows_[0] does not exist in an empty list.
        if (!rows_.empty()) ShowUnit(rows_[0].id);
        hover_.Start();
        const Question question = Question::For(window_);
        while (!done_) WaitUntil(kNoDeadline, &question);
        hover_.Stop();
        window_.Hide();
        multiSelectShown = false;
        int count = 0;
        // Both bounds are needed: Resume does not resize ListItemFlag, which may be shorter than
        // the rows, and after Finish it may be longer, with old flags behind them.
        for (std::size_t i = 1; i < ListItemFlag.size() && i <= rows_.size(); ++i) count += ListItemFlag[i] ? 1 : 0;
        return count;
    }

    void OnEvent(Window&, const WindowEvent& event) override {
        switch (event.kind) {
            case EventKind::MouseMove: highlighted_ = RowAt(event.position); break;
            case EventKind::MouseDown:
            // The second press of a quick pair comes as a double click. Handling it like a single
            // press lets it toggle the row again.
            case EventKind::DoubleClick:
                if (event.button == Key::LeftButton) Press(event.position);
                break;
            // One wheel step moves three rows, upwards for a positive step: from top_ 5, a step of
            // 1 gives 2. ScrollTo catches values beyond either end.
            case EventKind::Wheel: ScrollTo(top_ - event.wheel * 3); break;
            case EventKind::CloseRequest: Resume(); break;
            default: return;
        }
        if (!done_) Refresh();
    }

private:
    int Count() const {
        return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.chosen; }));
    }
    // More rows than allowed may be marked by hand; that merely blocks finishing. With a maximum
    // of 4, counts of 1 to 4 pass, while 0 and 5 do not.
    bool CanFinish() const { return Count() > 0 && Count() <= maximum_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }

    // Turns a point in the window into an index in rows_, counting the scrolled rows, or -1
    // outside the list and below the last item. The test against kVisibleRows keeps a row that is
    // not drawn from being named.
    int RowAt(Point p) const {
        const Rect inner = Inside(kList, 2);
        if (!inner.Contains(p)) return -1;
        const int row = (p.y - inner.top + 1) / kListRowHeight + top_;
        return row < RowCount() && row < top_ + kVisibleRows ? row : -1;
    }

    // With 20 rows, top_ may run from 0 to 6. The inner max keeps the upper limit at 0 for short
    // lists, since clamp needs limits in ascending order.
    void ScrollTo(int first) { top_ = std::clamp(first, 0, std::max(0, RowCount() - kVisibleRows)); }

    void Press(Point p) {
        for (int b = 0; b < kButtons; ++b) {
            if (kButtonAreas[static_cast<std::size_t>(b)].Contains(p)) return PressButton(static_cast<ButtonId>(b));
        }
        if (!Inside(kList, 2).Contains(p)) return;
        highlighted_ = RowAt(p);
        if (highlighted_ >= 0) rows_[static_cast<std::size_t>(highlighted_)].chosen ^= true;
    }

    void PressButton(ButtonId button) {
        switch (button) {
            case kSelectFirst: ChooseEnd(true); break;
            case kSelectLast: ChooseEnd(false); break;
            case kSort: Sort(); break;
            case kResume: Resume(); break;
            case kFinish:
                // Refresh merely draws the button as disabled; this test is what stops a press on
                // it.
                if (CanFinish()) Finish();
                break;
            default: break;
        }
    }

    // Replaces all earlier marks. With 20 rows and a maximum of 5 it marks rows 0 to 4, or 15 to
    // 19 from the bottom, and scrolls to that end. When the list is shorter than the maximum, all
    // of it is marked.
    void ChooseEnd(bool fromTop) {
        const int n = std::min(maximum_, RowCount());
        for (int i = 0; i < RowCount(); ++i) {
            rows_[static_cast<std::size_t>(i)].chosen = fromTop ? i < n : i >= RowCount() - n;
        }
        ScrollTo(fromTop ? 0 : std::max(RowCount() - kVisibleRows, 0));
    }

    // Level counts first and experience breaks ties while it stays below 500: level 12 with 130
    // gives 6130, under level 13 with 0 at 6500. A missing unit or one without a pilot gets 0;
    // CountPilot is asked before the main pilot is used.
    static int LevelKey(const Row& row) {
        Unit* unit = Units::Item(row.id);
        if (unit == nullptr || unit->CountPilot() == 0) return 0;
        const Pilot& pilot = *unit->MainPilot();
        return pilot.Level() * 500 + pilot.Exp();
    }

    static Text NameKey(const Row& row) {
        Unit* unit = Units::Item(row.id);
        return unit != nullptr ? unit->KanaName() : Text{};
    }

    // A selection sort that keeps the earlier row on ties. The chosen row swaps places with the
    // one it displaces, so rows that tie may change their order, as players have always seen it.
    template <class Before>
    void SelectionSort(Before before) {
        // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round for an
        // empty list.
        for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
            std::size_t best = i;
            for (std::size_t j = i + 1; j < rows_.size(); ++j) {
                if (before(rows_[j], rows_[best])) best = j;
            }
            // With levels A5, B5, C9 sorted downwards, C swaps with A and the result is C, B, A:
            // the tied A and B have changed order.
            if (best != i) std::swap(rows_[i], rows_[best]);
        }
    }

    // The caption names the sort that the next press will do, and doubles as the state: the first
    // press sorts by name, the second by level, and so on in turn.
    void Sort() {
        if (sortCaption_ == kByName) {
            SelectionSort([](const Row& a, const Row& b) { return CompareInCollation(NameKey(a), NameKey(b)) < 0; });
            sortCaption_ = kByLevel;
        } else {
            SelectionSort([](const Row& a, const Row& b) { return LevelKey(a) > LevelKey(b); });
            sortCaption_ = kByName;
        }
        ScrollTo(0);
    }

    // Writes the rows back shifted by one, rows_[0] to entry 1. The ids are written too, because a
    // sort may have changed the order and flag i must belong to id i. The arrays grow if needed
    // but never shrink, so entries past the rows keep their old values.
    void Finish() {
        ListItemFlag.resize(std::max(ListItemFlag.size(), rows_.size() + 1));
        ListItemID.resize(std::max(ListItemID.size(), rows_.size() + 1));
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            ListItemFlag[i + 1] = rows_[i].chosen;
            ListItemID[i + 1] = rows_[i].id;
        }
        View().ClearUnitStatus();
        done_ = true;
    }

    // Leaves without a choice: all flags are cleared, also those past the rows, while the ids stay
    // as they were.
    void Resume() {
        std::fill(ListItemFlag.begin(), ListItemFlag.end(), false);
        View().ClearUnitStatus();
        done_ = true;
    }

    void PlaceByMainWindow() {
        const Size screen = ScreenSize();
        Point at{(screen.width - kClient.width) / 2, (screen.height - kClient.height) / 2};
        // The form is centred on the screen, but takes its left edge from the main window when
        // that is visible.
        if (const Window* main = MainForm(); main != nullptr && main->IsVisible()) at.x = main->Position().x;
        window_.MoveTo(at);
    }

    static void ShowUnit(const Text& id) {
        try {
            Unit* unit = Units::Item(id);
            // The hover timer asks again on its ticks while the pointer rests, so a unit already
            // on display is not drawn anew.
            if (unit != nullptr && View().DisplayedUnit() != unit) View().DisplayUnitStatus(*unit);
        } catch (const std::exception&) {
            // A row's unit that cannot be shown leaves the status window as it is. Only errors
            // stop here: the program's end passes on to main.
        }
    }

    void ShowHoveredUnit() {
        // A highlight of -1 must not reach the index below. The command state is the one Run set;
        // if other code changes it, hovering stops changing the status window.
        if (!window_.IsVisible() || highlighted_ < 0 || Commands::CommandState != u"ユニット選択") return;
        ShowUnit(rows_[static_cast<std::size_t>(highlighted_)].id);
    }

    // Paints the whole form into a picture of its own and presents it in one go, so it needs no
    // record of what changed.
    void Refresh() {
        Surface picture{kClient.width, kClient.height, kForm};
        Sunken(picture, kCaption);
        DrawText(picture, {kCaption.left + 3, kCaption.top + 3}, heading_, kRowFont, kBlack, Inside(kCaption, 1));
        picture.Fill(kList, kWhite);
        Sunken(picture, kList);
        const Rect inner = Inside(kList, 2);
        for (int row = top_; row < std::min(RowCount(), top_ + kVisibleRows); ++row) {
            const Rect line{inner.left, inner.top + (row - top_) * kListRowHeight, inner.right,
                            inner.top + (row - top_ + 1) * kListRowHeight};
            const Row& r = rows_[static_cast<std::size_t>(row)];
            Colour ink = kBlack;
            if (row == highlighted_) {
                picture.Fill(line, kNavy);
                ink = kWhite;
            }
            // The unmarked row gets a full-width blank in place of the circle, so that the texts
            // line up.
            DrawText(picture, {line.left + 1, line.top}, Concat(r.chosen ? u"○" : u"　", r.text), kRowFont, ink, line);
        }
        const std::array<TextView, kButtons> captions = {u"先頭から選択", u"最後から選択", sortCaption_,
                                                         u"マップを見る", u"終了"};
        for (int b = 0; b < kButtons; ++b) {
            const auto i = static_cast<std::size_t>(b);
            Button(picture, kButtonAreas[i], captions[i], b != kFinish || CanFinish(),
                   b == kFinish ? kBoldButtonFont : kButtonFont);
        }
        const Text count = Concat(ToText(Count()), u"/", ToText(maximum_));
        const int width = TextWidth(kCountFont, count);
        // Centres the count in its area: a text 31 wide in the 57 of kCount starts 13 further
        // right, at 437.
        DrawText(picture, {kCount.left + (kCount.width() - width) / 2, kCount.top + 4}, count, kCountFont, kBlack);
        window_.Present(picture);
    }

    Window window_;
    Text heading_;
    int maximum_;
    std::vector<Row> rows_;
    int top_ = 0;
    int highlighted_ = -1;
    TextView sortCaption_ = kByName;
    bool done_ = false;
    // Declared last and so destroyed first: the callback uses the members above and must not
    // outlive them.
    Timer hover_;
};

}  // namespace

bool IsMultiSelectListBoxVisible() { return multiSelectShown; }

// Blocks until the player is done and returns the number chosen, 0 when the map was asked for
// instead. The choice itself is left in ListItemFlag and ListItemID.
int MultiSelectListBox(TextView caption, const std::vector<Text>& items, TextView heading, int maximum) {
    MaxListItem = maximum;
    MultiSelectForm form{caption, heading, items, maximum};
    return form.Run();
}

}  // namespace qel::GUI
