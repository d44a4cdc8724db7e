/*
 * Finds rows in the engine's list window and picks them with simulated mouse and keys. Rows count
 * from 1, so the 0 from FindListRow means no match and must not be passed on to ChooseListRow.
 */
#include "harness/list_steps.h"

#include "platform/window.h"
#include "shell/list_box.h"

namespace qel {

int FindListRow(TextView text) {
    const std::vector<Text>& rows = GUI::ListBoxRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TextView row = rows[i];
        if (row == text || row == Concat(u"  ", text) || row == Concat(u"×", text)) return static_cast<int>(i) + 1;
    }
    return 0;
}

void ChooseListRow(Window& list, int row) {
    const int top = GUI::ListBoxTopIndex();
    // With top 4 and 5 visible rows, rows 5 to 9 are clicked directly.
    if (row > top && row <= top + GUI::ListBoxVisibleRows()) {
        const Point at = GUI::ListBoxRowPoint(row);
        Simulate::MouseMove(list, at);
        Simulate::Click(list, at);
        return;
    }
    // Pointing at the first visible row gives the keys a known start: with top 4, row 12 takes
    // seven presses of Down from row 5.
    Simulate::MouseMove(list, GUI::ListBoxRowPoint(top + 1));
    for (int r = top + 1; r < row; ++r) Simulate::PressKey(list, Key::Down);
    Simulate::PressKey(list, Key::Return);
}

bool IsListQuestion(const Question& question) {
    return question.asked == Asked::Window && question.window == &GUI::ListBoxWindow();
}

}  // namespace qel
