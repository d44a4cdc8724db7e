/*
 * Works a dialog with five kinds of control and checks which changes its listener hears of. The
 * program first sets values itself, which must stay silent; then Simulate acts as the player, and
 * each act must bring one event, in order. Both halves share the window and the recorder, so the
 * silence must be checked before the first simulated act, and the second half starts from the
 * values the first one left.
 */
#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <vector>

#include "harness/answers.h"
#include "platform/answering.h"
#include "platform/input.h"
#include "platform/window.h"

namespace qel {
namespace {

using Widgets = OffscreenTest;

/// Keeps the control events that reach the window.
struct Heard final : WindowListener {
    std::vector<WindowEvent> events;
    void OnEvent(Window&, const WindowEvent& event) override {
        // Other kinds, such as those that showing the window may cause, would upset both the
        // emptiness check and the exact list.
        if (event.kind == EventKind::ControlChanged || event.kind == EventKind::ControlClicked) events.push_back(event);
    }
};

TEST_F(Widgets, OnlyThePlayersActsAreNews) {
    Window window{WindowStyle::FixedDialog, u"操作", {240, 160}};
    Heard heard;
    // Set before the controls are added, so that an event from adding one would be caught as well.
    window.SetListener(&heard);
    const int box = AddCheckBox(window, {8, 8, 200, 28}, u"表示する");
    const int list = AddDropDown(window, {8, 36, 120, 58}, {u"低速", u"高速"});
    const int bar = AddScrollBar(window, {8, 66, 200, 84}, {0, 100, 10});
    const int line = AddLineEdit(window, {8, 92, 60, 114});
    const int button = AddButton(window, {8, 122, 80, 148}, u"OK");
    window.Show();

    SetChecked(window, box, true);
    ChooseItem(window, list, 1);
    SetScrollValue(window, bar, 40);
    window.SetControlText(line, u"40");
    // Lets a notification that was merely queued arrive before the list is checked for being
    // empty.
    DoEvents();
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(window.ControlText(list), u"高速");
    EXPECT_EQ(ScrollValue(window, bar), 40);
    // The scroll bar also stands at 40, but the search goes by text and must find the line edit.
    EXPECT_EQ(FindControl(window, u"40"), line);

    Simulate::ClickControl(window, box);
    // Item 0 differs from the item 1 set above, as 70 below differs from 40, so each act is a real
    // change.
    Simulate::ChooseFromList(window, list, 0);
    Simulate::DragScrollBar(window, bar, 70);
    Simulate::TypeInto(window, line, u"7");
    Simulate::ClickControl(window, button);
    DoEvents();
    const std::vector<std::pair<EventKind, int>> expected{{EventKind::ControlChanged, box},
                                                          {EventKind::ControlChanged, list},
                                                          {EventKind::ControlChanged, bar},
                                                          {EventKind::ControlChanged, line},
                                                          {EventKind::ControlClicked, button}};
    std::vector<std::pair<EventKind, int>> got;
    for (const WindowEvent& event : heard.events) got.emplace_back(event.kind, event.control);
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(IsChecked(window, box));

    // A greyed control takes no click.
    SetControlEnabled(window, box, false);
    // The box is unchecked at this point, so a click that got through would check it.
    Simulate::ClickControl(window, box);
    DoEvents();
    EXPECT_FALSE(IsChecked(window, box));
    EXPECT_THROW(IsChecked(window, list), std::invalid_argument);
}

}  // namespace
}  // namespace qel
