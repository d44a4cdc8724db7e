// What the scripts' display functions read of the map view: its font and colour, the size of a
// text in that font, and the view's size. Start-up installs it with Script::SetDisplayPort.
#pragma once

#include "script/functions/display_port.h"

namespace qel::GUI {

class ViewDisplay : public Script::DisplayPort {
public:
    Script::DrawingFont Font() override;
    Script::TextExtent MeasureText(TextView text) override;
    int ViewWidth() override;
    int ViewHeight() override;
};

ViewDisplay& TheViewDisplay();

}  // namespace qel::GUI
