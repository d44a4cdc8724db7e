#include "app/screen_ports.h"

#include "commands/drawing_state.h"
#include "platform/input.h"
#include "player/commands.h"
#include "script/ports.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/view_display.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"

namespace qel::App {
namespace {

class ViewScreen final : public Script::ScreenPort {
public:
    // The lock also disables the main window's scroll bars.
    void LockGUI() override { GUI::LockGUI(); }
    void UnlockGUI() override { GUI::UnlockGUI(); }
    // The windows stay alive while a long chain of events runs; the lock keeps clicks from
    // starting commands meanwhile.
    void ProcessPendingEvents() override { DoEvents(); }
    // A label about a unit lost or damaged starts from the plain map: no panel of a unit, no
    // message window left over from the battle.
    void PrepareForUnitEvent() override {
        if (GUI::IsMainFormVisible()) {
            Status::ClearUnitStatus();
            GUI::RedrawScreen();
        }
        if (GUI::IsMessageFormVisible()) GUI::CloseMessageForm();
    }
    void ResetDrawingDefaults() override { Commands::ResetDrawingDefaults(); }
    void SetDrawingX(int x) override { GUI::MainPicture(0).printPosition.x = x; }
    void SetDrawingY(int y) override { GUI::MainPicture(0).printPosition.y = y; }
    void ForgetScenarioDrawing() override {
        GUI::IsPictureDrawn = false;
        GUI::IsCursorVisible = false;
        GUI::PaintedAreaX1 = GUI::MainPixelWidth;
        GUI::PaintedAreaY1 = GUI::MainPixelHeight;
        GUI::PaintedAreaX2 = -1;
        GUI::PaintedAreaY2 = -1;
    }
};

}  // namespace

void InstallScreenPorts() {
    static ViewScreen screen;
    Script::SetScreenPort(&screen);
    Script::SetDisplayPort(&GUI::TheViewDisplay());
    Commands::InstallMainWindowPort();
}

}  // namespace qel::App
