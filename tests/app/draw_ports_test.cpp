/*
 * Drives the drawing and display state through the ports that App::InstallScreenPorts puts in
 * place, then reads the globals behind them. The first two tests work without a window, while
 * those of the fixture run over a shown main form with the message form open. The ports and the
 * GUI, Event and Status values are shared by the whole process, so the ports are cleared after
 * each test, either at its end or in the fixture's destructor.
 */
#include <gtest/gtest.h>

#include "app/screen_ports.h"
#include "commands/drawing_state.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "platform/answering.h"
#include "platform/window.h"
#include "script/functions/display_port.h"
#include "script/line_table.h"
#include "script/ports.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"
#include "status/status_panel.h"

namespace qel {
namespace {

TEST(DrawPorts, EventsEndWithTheDrawingStateAsNewAndTheBasePointMovesThePrintPosition) {
    App::InstallScreenPorts();
    Event::DrawColor = Rgb(1, 2, 3);
    Event::DrawOption = u"背景";
    GUI::KeepStringMode = true;
    GUI::MainPicture(0).font.points = 30;
    // Each value set above differs from what the reset must leave, so a reset that skipped one
    // would be caught. The font size is set on picture 0 but read back through the display port.
    Script::Screen().ResetDrawingDefaults();
    EXPECT_EQ(Event::DrawColor, Rgb(255, 255, 255));
    EXPECT_TRUE(Event::DrawOption.empty());
    EXPECT_FALSE(GUI::KeepStringMode);
    EXPECT_EQ(Script::Display().Font().size, 16);

    // The coordinates go in by separate calls, so setting y must leave the 40 of x in place.
    Script::Screen().SetDrawingX(40);
    Script::Screen().SetDrawingY(50);
    EXPECT_EQ(GUI::MainPicture(0).printPosition, (Point{40, 50}));
    Script::SetScreenPort(nullptr);
    Script::SetDisplayPort(nullptr);
}

TEST(DrawPorts, ClearingAStagesScriptForgetsWhatItDrewOnTheView) {
    App::InstallScreenPorts();
    GUI::IsPictureDrawn = true;
    GUI::IsCursorVisible = true;
    GUI::PaintedAreaX1 = GUI::PaintedAreaY1 = 5;
    GUI::PaintedAreaX2 = GUI::PaintedAreaY2 = 50;
    Event::ClearEventData();
    EXPECT_FALSE(GUI::IsPictureDrawn);
    EXPECT_FALSE(GUI::IsCursorVisible);
    // An empty area is kept inside out, with its first corner at the far edge and its second at
    // -1. Taking the minimum and maximum with a first point on the picture then gives just that
    // point.
    EXPECT_EQ(GUI::PaintedAreaX1, GUI::MainPixelWidth);
    EXPECT_EQ(GUI::PaintedAreaY1, GUI::MainPixelHeight);
    EXPECT_EQ(GUI::PaintedAreaX2, -1);
    EXPECT_EQ(GUI::PaintedAreaY2, -1);
    Script::SetScreenPort(nullptr);
    Script::SetDisplayPort(nullptr);
}

/// The screen ports over a shown main window with the message window open.
class DrawPortsOnScreen : public OffscreenTest {
protected:
    DrawPortsOnScreen() {
        App::InstallScreenPorts();
        GUI::CreateMainForm();
        GUI::ShowMainForm();
        GUI::OpenMessageForm();
    }
    // The message form is left to the tests: one has it closed by PrepareForUnitEvent, the other
    // closes it itself.
    ~DrawPortsOnScreen() override {
        GUI::UnloadMainForm();
        Script::SetScreenPort(nullptr);
        Script::SetDisplayPort(nullptr);
    }
};

TEST_F(DrawPortsOnScreen, ALabelAboutALostUnitStartsFromThePlainMap) {
    ASSERT_TRUE(GUI::IsMessageFormVisible());
    Status::IsStatusWindowLocked = false;
    Script::Screen().PrepareForUnitEvent();
    EXPECT_FALSE(GUI::IsMessageFormVisible());
    EXPECT_EQ(Status::DisplayedUnit, nullptr);
}

// Before each label, the input that came meanwhile is taken in: a click on the locked view while
// a message shows only notes that the player clicked.
TEST_F(DrawPortsOnScreen, PendingInputIsTakenInBeforeEachLabel) {
    GUI::LockGUI();
    // Lowered first, so that a raised flag can only come from the click below.
    GUI::IsFormClicked = false;
    Simulate::Click(*GUI::MainForm(), {100, 100});
    Script::Screen().ProcessPendingEvents();
    EXPECT_TRUE(GUI::IsFormClicked);
    GUI::UnlockGUI();
    GUI::CloseMessageForm();
}

}  // namespace
}  // namespace qel
