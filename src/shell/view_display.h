// What the scripts' display functions read of the map view: its font and colour, the size of a
// text in that font, the view's size, the keys and the pointer, and the file dialogs. Start-up installs it with
// Script::SetDisplayPort.
#pragma once

#include "script/functions/display_port.h"

namespace qel::GUI {

class ViewDisplay : public Script::DisplayPort {
public:
    Script::DrawingFont Font() override;
    Script::TextExtent MeasureText(TextView text) override;
    int ViewWidth() override;
    int ViewHeight() override;
    bool IsKeyHeld(int virtualKey) override;
    bool IsMouseButtonHeld(bool selecting) override;
    Text ChooseFile(const Script::FileDialogRequest& request) override;
    double PointerX() override;
    double PointerY() override;
};

ViewDisplay& TheViewDisplay();

}  // namespace qel::GUI
