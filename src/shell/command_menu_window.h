// The window that shows a pop-up menu of the main window: its visible items, one a row, with the
// check marks, the highlight under the pointer, and the choice.
#pragma once

#include <optional>
#include <vector>

#include "base/text.h"
#include "platform/window.h"

namespace qel::GUI {

class CommandMenuWindow final : public WindowListener {
public:
    CommandMenuWindow();

    Window window;

    struct Row {
        int index;
        Text caption;
        bool checked;
    };
    /// Lays the rows out and puts the window's top centre at the screen point.
    void Open(std::vector<Row> rows, Point topCentre);
    /// The item chosen, none while open or after a close without a choice.
    std::optional<int> chosen() const { return chosen_; }
    const std::vector<Row>& rows() const { return rows_; }
    /// The centre of a row (from 0) in the client area.
    Point RowPoint(int row) const;

    void OnEvent(Window& window, const WindowEvent& event) override;

private:
    int RowAt(Point p) const;
    void Highlight(int row);
    void Choose(int row);
    void Close();
    void Refresh();

    std::vector<Row> rows_;
    int highlighted_ = -1;
    int width_ = 0;
    std::optional<int> chosen_;
};

/// The window, made on first use.
CommandMenuWindow& TheCommandMenuWindow();

}  // namespace qel::GUI
