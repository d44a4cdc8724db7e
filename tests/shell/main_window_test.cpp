// The main window: the layout chosen by the settings and the script option, the lock that holds
// its scroll bars, and what the window shows of the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/answers.h"
#include "map/map_grid.h"
#include "platform/answering.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/window.h"
#include "script/ports.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/main_window_chrome.h"
#include "shell/main_window_input.h"
#include "shell/map_view.h"
#include "shell/message_window.h"
#include "shell/status_boxes.h"
#include "shell/view_pictures.h"
#include "support/error_report.h"
#include "support/settings.h"
#include "units/selection.h"
#include "view_fixture.h"

namespace qel {
namespace {

class MainWindow : public ViewTest {
protected:
    ~MainWindow() override {
        GUI::NewGUIMode = false;
        GUI::UnlockGUI();
    }
    static void SetUpWith(TextView setting) {
        GUI::NewGUIMode = false;
        WriteIni(u"Option", u"NewGUI", setting);
        GUI::SetupMainForm();
    }
};

TEST_F(MainWindow, TheSettingChoosesTheLayoutAndAnUnknownWordIsWrittenBackAsOff) {
    struct Case {
        TextView setting;
        bool wide;
        Size client;
        TextView afterwards;
    };
    const Case cases[] = {
        {u"ON", true, {640, 480}, u"ON"},
        {u"off", false, {733, 504}, u"off"},
        {u"", false, {733, 504}, u"Off"},
        {u"maybe", false, {733, 504}, u"Off"},
    };
    for (const Case& c : cases) {
        SetUpWith(c.setting);
        EXPECT_EQ(GUI::NewGUIMode, c.wide) << ToUtf8(c.setting);
        EXPECT_EQ(GUI::MainWidth, c.wide ? 20 : 15);
        EXPECT_EQ(GUI::MainPicture(1).surface.size(), (Size{GUI::MainPixelWidth, 480}));
        EXPECT_EQ(GUI::MainForm()->ClientSize(), c.client);
        EXPECT_EQ(ReadIni(u"Option", u"NewGUI"), c.afterwards);
    }
}

TEST_F(MainWindow, SettingUpLocksTheGUIAndItsScrollBars) {
    SetUpWith(u"Off");
    EXPECT_TRUE(Script::Screen().IsGUILocked());
    EXPECT_FALSE(GUI::HScroll().enabled);
    EXPECT_EQ(Commands::CommandState, u"ユニット選択");
    GUI::UnlockGUI();
    EXPECT_FALSE(Script::Screen().IsGUILocked());
    EXPECT_TRUE(GUI::VScroll().enabled);
}

TEST_F(MainWindow, TheWindowShowsTheViewInsideItsFrameAndTheScrollBarsFollowTheCentre) {
    SetUpWith(u"Off");
    DrawMap({u"~.......~", u"........."});
    GUI::SetupBackground(u"", u"非同期");
    GUI::ShowMainForm();
    GUI::UnlockGUI();
    GUI::MapX = 1;
    GUI::MapY = 1;
    GUI::RedrawScreen();
    EXPECT_EQ(GUI::HScroll().value, 1);
    EXPECT_EQ(GUI::HScroll().max, 9);
    const Surface shown = GUI::MainForm()->Presented();
    // Square 1, 1 is at the centre of the view, which starts 4 pixels in.
    EXPECT_EQ(shown.At(4 + 224 + 5, 4 + 224 + 5), ChipColour(kSea));
    EXPECT_EQ(shown.At(4 + 223, 4 + 224 + 5), Rgb(0, 0, 0));
    GUI::HideMainForm();
    EXPECT_FALSE(GUI::IsMainFormVisible());
}

TEST_F(MainWindow, ClicksOnTheScrollBarsMoveTheViewOnlyWhileTheGUIIsFree) {
    SetUpWith(u"Off");
    DrawMap({u"....................", u"....................", u"...................."});
    GUI::SetupBackground(u"", u"非同期");
    GUI::ShowMainForm();
    GUI::MapX = 8;
    GUI::RedrawScreen();
    Window& window = *GUI::MainForm();
    const auto click = [&](Point at, int button = Key::LeftButton) {
        Simulate::Click(window, at, button);
        DoEvents();
    };
    click({490, 8});    // the vertical bar's top arrow, while locked
    click({480, 490});  // the horizontal bar's right arrow, while locked
    EXPECT_EQ(GUI::MapX, 8);
    GUI::UnlockGUI();
    GUI::RedrawScreen();  // a free GUI's redraw brings the bars to the centre square
    EXPECT_EQ(GUI::HScroll().value, 8);
    click({480, 490});
    EXPECT_EQ(GUI::MapX, 9);
    click({30, 490});  // the track left of the thumb: a page of 4
    EXPECT_EQ(GUI::MapX, 5);
    EXPECT_EQ(GUI::HScroll().value, 5);
    click({8, 490});
    EXPECT_EQ(GUI::MapX, 4);
    Simulate::DoubleClick(window, {480, 490});  // a quick pair on the arrow is two steps
    DoEvents();
    EXPECT_EQ(GUI::MapX, 6);
    click({480, 490}, Key::RightButton);
    EXPECT_EQ(GUI::MapX, 6) << "only the left button moves a bar";
}

// The start of a phase centres the view on a unit while the GUI is locked; the bars must show that
// view, or the first step along one would jump back to where they stood, and they must look usable
// as soon as the player may use them.
TEST_F(MainWindow, TheBarsFollowAViewMovedWhileTheGUIIsLockedAndShowWhenItIsFree) {
    SetUpWith(u"Off");
    DrawMap({u"....................", u"....................", u"...................."});
    GUI::SetupBackground(u"", u"非同期");
    GUI::ShowMainForm();
    GUI::MapX = 12;
    GUI::MapY = 3;
    GUI::RedrawScreen();
    // Where the thumb of the twelfth of 20 columns lies: 16 + 432 × 11 / 19 pixels along the bar.
    const Point thumb{4 + 266 + 8, 484 + 8};
    EXPECT_EQ(GUI::MainForm()->Presented().At(thumb.x, thumb.y), Rgb(224, 224, 224)) << "a locked bar has no thumb";
    GUI::UnlockGUI();
    EXPECT_EQ(GUI::MainForm()->Presented().At(thumb.x, thumb.y), Rgb(160, 160, 160)) << "a free bar shows at once";
    EXPECT_EQ(GUI::HScroll().value, 12);
    EXPECT_EQ(GUI::VScroll().value, 3);
    Simulate::Click(*GUI::MainForm(), {480, 490});  // the horizontal bar's right arrow
    DoEvents();
    EXPECT_EQ(GUI::MapX, 13);
    EXPECT_EQ(GUI::MapY, 3);
}

// A list screen keeps its last row at the foot of the view, in either layout: the wide layout's
// bars are hidden, but they still take each value the view moves to.
TEST_F(MainWindow, ArrowKeysStopAtTheFootOfAListScreenInBothLayouts) {
    for (const TextView setting : {u"Off", u"On"}) {
        SetUpWith(setting);
        DrawMap({u"...............", u"...............", u"...............", u"...............", u"...............",
                 u"...............", u"...............", u"...............", u"...............", u"...............",
                 u"...............", u"...............", u"...............", u"...............", u"...............",
                 u"...............", u"...............", u"...............", u"...............", u"..............."});
        Map::MapFileName.clear();
        GUI::SetupBackground(u"", u"ステータス");
        GUI::ShowMainForm();
        GUI::UnlockGUI();
        GUI::MapX = 8;
        GUI::MapY = 12;
        GUI::RedrawScreen();
        for (int press = 0; press < 4; ++press) {
            Simulate::PressKey(*GUI::MainForm(), Key::Down);
            DoEvents();
        }
        EXPECT_EQ(GUI::MapY, 20 - 7) << ToUtf8(setting);
        EXPECT_EQ(GUI::MapX, 8) << ToUtf8(setting);
        GUI::LockGUI();
    }
}

// The error window stays on top, so the close box's question would hide behind it.
TEST_F(MainWindow, TheCloseBoxPutsTheErrorWindowAsideForItsQuestion) {
    SetUpWith(u"Off");
    GUI::ShowMainForm();
    Window* error = nullptr;
    bool errorShownDuringTheQuestion = true;
    ScriptedAnswers answers{
        scripted::OnWindow([&](Window& window) {
            error = &window;
            Simulate::Close(*GUI::MainForm());
        }),
        [&](const Question& question) {
            errorShownDuringTheQuestion = error->IsVisible();
            scripted::AnswerBox(MessageAnswer::Cancel)(question);
        },
        scripted::CloseErrorWindow(),
    };
    SetAnswerer(&answers);
    GUI::ErrorMessage(u"データが不正です。");
    SetAnswerer(nullptr);
    EXPECT_TRUE(answers.finished()) << "the error window came back after the question";
    EXPECT_FALSE(errorShownDuringTheQuestion);
    EXPECT_EQ(GUI::ShownErrorWindow(), nullptr);
}

TEST_F(MainWindow, TheThumbOfAScrollBarFollowsThePointerWhileHeld) {
    SetUpWith(u"Off");
    DrawMap({u"....................", u"....................", u"...................."});
    GUI::SetupBackground(u"", u"非同期");
    GUI::ShowMainForm();
    GUI::UnlockGUI();
    GUI::MapX = 8;
    GUI::RedrawScreen();
    Window& window = *GUI::MainForm();
    const auto step = [&](auto action) {
        action();
        DoEvents();
    };
    // Column 8 of 20 puts the thumb 175 pixels along the bar, which starts 4 pixels in.
    step([&] { Simulate::MouseDown(window, {4 + 175 + 8, 490}); });
    EXPECT_EQ(GUI::MapX, 8) << "taking hold of the thumb moves nothing";
    step([&] { Simulate::MouseMove(window, {4 + 275 + 8, 470}); });
    EXPECT_EQ(GUI::MapX, 12) << "the nearest column to where the thumb is, off the bar too";
    EXPECT_EQ(GUI::HScroll().value, 12);
    step([&] { Simulate::MouseMove(window, {700, 490}); });
    EXPECT_EQ(GUI::MapX, 20);
    step([&] { Simulate::MouseMove(window, {0, 490}); });
    EXPECT_EQ(GUI::MapX, 1);
    step([&] { Simulate::MouseUp(window, {4 + 100, 490}); });
    const int released = GUI::MapX;
    step([&] { Simulate::MouseMove(window, {400, 490}); });
    EXPECT_EQ(GUI::MapX, released) << "let go, the thumb stays";

    // A press on the view is no press on the bar below it.
    step([&] { Simulate::Click(window, {100, 100}); });
    EXPECT_EQ(GUI::HScroll().value, released);
}

struct RecordingPort final : GUI::MainWindowPort {
    std::vector<std::string> calls;
    Unit* shown = nullptr;
    int index = 1;
    void ProceedCommand(bool right) override { calls.push_back(right ? "proceed right" : "proceed"); }
    void CancelCommand() override { calls.push_back("cancel"); }
    void InstantUnitStatusDisplay(int, int) override {}
    void ClearUnitStatus() override {}
    Unit* DisplayedUnit() override { return shown; }
    int DisplayedPilotIndex() override { return index; }
    void DisplayUnitStatus(Unit&, int crew) override { calls.push_back("crew " + std::to_string(crew)); }
    int CrewCount(Unit&) override { return 2; }
};

// The face of the classic status panel is a box of its own beside the view: a click on it pages
// through the crew of the unit shown, and neither it nor the other status boxes act as the view.
TEST_F(MainWindow, AClickOnTheStatusFacePagesTheCrewAndTheBoxesBesideTheViewAreNoView) {
    RecordingPort port;
    SetUpWith(u"Off");
    DrawMap({u"....................", u"....................", u"...................."});
    Unit& unit = Place(u"歩兵", 2, 2);
    GUI::SetupBackground(u"", u"非同期");
    GUI::ShowMainForm();
    GUI::UnlockGUI();
    GUI::MapX = 8;
    GUI::RedrawScreen();
    GUI::SetMainWindowPort(&port);
    Commands::CommandState = u"コマンド選択";
    Window& window = *GUI::MainForm();
    const auto click = [&](Point at) {
        port.calls.clear();
        Simulate::Click(window, at);
        DoEvents();
        return port.calls;
    };
    using Calls = std::vector<std::string>;
    const Point face{504 + 30, 4 + 30};

    EXPECT_EQ(click(face), Calls{}) << "no unit is shown";
    port.shown = &unit;
    EXPECT_EQ(click(face), Calls{"crew 2"});
    port.index = 2;
    EXPECT_EQ(click(face), Calls{"crew 1"}) << "past the last of the crew comes the first";
    // In this state a press on the view steps back; one on the pilot's or the unit's box does nothing.
    EXPECT_EQ(click({576 + 40, 4 + 30}), Calls{});
    EXPECT_EQ(click({504 + 100, 76 + 200}), Calls{});
    EXPECT_EQ(click({100, 100}), Calls{"cancel"}) << "the view itself still steps back";

    GUI::LockGUI();
    Commands::IsWaitingClick = true;
    GUI::IsFormClicked = false;
    EXPECT_EQ(click(face), Calls{});
    EXPECT_FALSE(GUI::IsFormClicked) << "the face answers no wait";
    click({100, 100});
    EXPECT_TRUE(GUI::IsFormClicked);
    Commands::IsWaitingClick = false;
    GUI::SetMainWindowPort(nullptr);
}

// The wide status panel floats over the view and hides the squares under it: a press on it, of
// either button, is no press on the map, and answers no wait. Once the panel is gone the same
// place is the map again.
TEST_F(MainWindow, APressOnTheWidePanelIsNoPressOnTheMapUnderIt) {
    RecordingPort port;
    SetUpWith(u"On");
    DrawMap({u"....................", u"....................", u"...................."});
    Place(u"歩兵", 14, 2);
    Place(u"歩兵", 2, 2);
    GUI::SetupBackground(u"", u"非同期");
    GUI::ShowMainForm();
    GUI::UnlockGUI();
    GUI::MapX = 10;
    GUI::MapY = 8;
    GUI::RedrawScreen();
    GUI::SetMainWindowPort(&port);
    Commands::CommandState = u"ユニット選択";
    Window& window = *GUI::MainForm();
    const auto press = [&](Point at, int button = Key::LeftButton) {
        port.calls.clear();
        Simulate::Click(window, at, button);
        DoEvents();
        return port.calls;
    };
    using Calls = std::vector<std::string>;
    // Both units stand in the top rows; the panel covers the right of the view from row 1 down.
    const Point underPanel{GUI::MapToPixelX(14) + 16, GUI::MapToPixelY(2) + 16};
    const Point beside{GUI::MapToPixelX(2) + 16, GUI::MapToPixelY(2) + 16};
    GUI::ShowStatusPanel({GUI::MainPixelWidth - 240, 10});
    ASSERT_TRUE(GUI::FloatingPanelArea().Contains(underPanel));

    EXPECT_EQ(press(underPanel), Calls{});
    EXPECT_EQ(press(underPanel, Key::RightButton), Calls{});
    Simulate::DoubleClick(window, underPanel, Key::RightButton);
    DoEvents();
    EXPECT_EQ(port.calls, Calls{});
    EXPECT_EQ(press(beside), Calls{"proceed"}) << "the view beside the panel is the map";
    GUI::LockGUI();
    Commands::IsWaitingClick = true;
    GUI::IsFormClicked = false;
    press(underPanel);
    EXPECT_FALSE(GUI::IsFormClicked);
    Commands::IsWaitingClick = false;
    GUI::UnlockGUI();

    GUI::HideStatusPanel();
    EXPECT_EQ(press(underPanel), Calls{"proceed"});
    GUI::SetMainWindowPort(nullptr);
}

// A minimised main window gives the message window and the lists no bottom edge to stand on: they
// are placed as with the main window hidden, in the middle of the screen.
TEST_F(MainWindow, WindowsThatStandOnTheMainWindowAreCentredWhileItIsMinimised) {
    SetUpWith(u"Off");
    const std::vector<Text> items{Text{}, u"a", u"b"};
    const auto placed = [&] {
        GUI::OpenMessageForm();
        const Point message = GUI::MessageWindow().Position();
        GUI::CloseMessageForm();
        GUI::ListBox(u"選択", items, u"どれ？", u"表示のみ");
        const Point list = GUI::ListBoxWindow().Position();
        GUI::HideListBox();
        return std::pair{message, list};
    };
    GUI::HideMainForm();
    placed();  // once made, the windows know their frames
    const auto centred = placed();
    GUI::ShowMainForm();
    const auto standing = placed();
    EXPECT_NE(standing.first.y, centred.first.y);
    EXPECT_NE(standing.second.y, centred.second.y);
    Simulate::Minimize(*GUI::MainForm());
    DoEvents();
    EXPECT_EQ(placed(), centred);
    GUI::UnloadListBoxes();
    GUI::UnloadMessageForm();
}

}  // namespace
}  // namespace qel
