// The one list window that every single-choice list reuses: its rows, marks and highlight, its
// sizes, comment box, time bar and unit panels, and what the player's presses and keys do to it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/text.h"
#include "platform/input.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace qel::GUI {

inline constexpr int kListRowHeight = 16;

enum class ListWidth : std::uint8_t { Small, Medium };
enum class ListHeight : std::uint8_t { Medium, Large };

/// One unit panel above the heading.
struct ListPanel {
    Surface face{36, 36, Rgb(192, 192, 192)};
    Surface unit{32, 32, Rgb(192, 192, 192)};
    Text level;
    Text morale;
    Text hpLabel = u"HP";
    Text enLabel = u"EN";
    Text hpText;
    Text enText;
    int hpBar = 0;
    int enBar = 0;
};

class ListForm final : public WindowListener {
public:
    ListForm();

    Window window;
    Text heading;
    /// What each row shows, marks included, from 0.
    std::vector<Text> rows;
    std::vector<bool> disabled;
    /// First visible row and the highlighted one, from 0; -1 for no highlight.
    int top = 0;
    int highlighted = -1;
    /// The row of the last press, from 1; 0 after a cancel.
    int pressedRow = 0;

    ListWidth width = ListWidth::Medium;
    ListHeight height = ListHeight::Medium;
    bool commentShown = false;
    Text comment;
    bool withPanels = false;
    std::array<ListPanel, 2> panels;

    /// Ticks of 100 ms, while a timed list runs; the limit 0 when none.
    bool timed = false;
    int currentTime = 0;
    int timeLimit = 0;
    Timer timeBar;
    Timer hoverStatus;

    int ListPixelHeight() const;
    int ListPixelWidth() const;
    int VisibleRows() const;
    Rect CaptionArea() const;
    Rect ListArea() const;
    Rect BarArea() const;
    Rect CommentArea() const;
    Size ClientSize() const;
    int BarFill() const;

    void SetRows(std::vector<Text> shown, std::vector<bool> marks);
    /// Scrolls so that the row (from 0) is in view.
    void ScrollIntoView(int row);
    void ScrollTo(int first);
    /// The row under a point of the client area, from 0; -1 outside the rows.
    int RowAt(Point p) const;
    void Highlight(int row);
    /// What a window that opens shows highlighted: the row under a still pointer, -1 when the
    /// pointer is elsewhere (the arrow keys then start from the first row in view).
    int RowToHighlightOnOpening() const;
    /// Draws the whole window anew and shows it.
    void Refresh();
    /// The end of a timed list's time: a cancel, and the window hides.
    void RunOut();

    void OnEvent(Window& window, const WindowEvent& event) override;

private:
    bool IsChoosable(int row) const;
    void Choose(int row);
    void Cancel(int newTopItem);
    void CloseAfter(bool wasClicked);
    void LeftPress(Point p);
    void RightPressOnForm();
    void DoubleClick(Point p);
    void KeyDown(int key);
    void PressOnCaption(int button);
    void Tick();
    void ShowHoveredUnit();
};

/// The pointer in the client coordinates of a window.
Point PointerOnWindow(const Window& window);

/// The window, made on first use; null until then and after the program's end.
std::unique_ptr<ListForm>& LoadedListForm();
ListForm& TheListForm();
/// Lets events through until a choice or a cancel has come; the cancel button counts once it
/// has been seen released.
void WaitForListChoice();

}  // namespace qel::GUI
