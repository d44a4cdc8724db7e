// In the wide layout a right click on an empty square brings the status panel up at the top, on
// the half of the view away from the pointer.
#include "lists_fixture.h"
#include "shell/status_boxes.h"

namespace qel {
namespace {

class StatusPanelPlaceTest : public ListsWorld {
protected:
    StatusPanelPlaceTest() {
        GUI::NewGUIMode = true;
        GUI::SetupMainForm();
    }
    ~StatusPanelPlaceTest() override { GUI::NewGUIMode = false; }

    // The map menu opened and closed at once, the pointer at that column of the view.
    static void RightClickAt(double x, bool byCancel = true) {
        ScriptedAnswers answers{[](const Question& question) { Simulate::PressKey(*question.window, Key::Escape); }};
        GUI::MouseX = x;
        GUI::MouseY = 1;
        Commands::ProceedCommand(byCancel);
        EXPECT_TRUE(answers.finished());
    }
};

TEST_F(StatusPanelPlaceTest, ThePanelGoesToTheHalfAwayFromThePointer) {
    ASSERT_EQ(GUI::MainPixelWidth, 640);
    GUI::HideStatusPanel();
    RightClickAt(100);
    EXPECT_TRUE(GUI::IsStatusPanelVisible());
    EXPECT_EQ(GUI::StatusPanelPosition(), (Point{400, 10}));
    RightClickAt(320);
    EXPECT_EQ(GUI::StatusPanelPosition(), (Point{5, 10}));
}

TEST_F(StatusPanelPlaceTest, TheClassicLayoutAndAStageWithoutAMapLeaveThePanelAlone) {
    GUI::HideStatusPanel();
    Map::MapFileName.clear();
    RightClickAt(100);
    EXPECT_FALSE(GUI::IsStatusPanelVisible());

    GUI::NewGUIMode = false;
    Map::MapFileName = u"stage.map";
    GUI::SetupMainForm();
    RightClickAt(100);
    EXPECT_FALSE(GUI::IsStatusPanelVisible());
}

}  // namespace
}  // namespace qel
