#include "status/panel/panel_frame.h"

#include "base/numbers.h"
#include "platform/drawing.h"
#include "shell/status_boxes.h"

namespace qel::Status {

void DrawPanelFrame(Canvas& panel, int height) {
    panel.surface.Resize(kPanelWidth, height);
    panel.background = StatusWindowBackColor;
    panel.surface.Fill(StatusWindowBackColor);
    const int width = StatusWindowFrameWidth;
    const int a = RoundToInt((width - 1) / 2.0);
    const int b = RoundToInt((width + 1) / 2.0);
    const Pen pen{StatusWindowFrameColor, width};
    DrawBox(panel.surface, {a, a}, {kPanelWidth - b, height - b}, pen, Brush{});
}

}  // namespace qel::Status
