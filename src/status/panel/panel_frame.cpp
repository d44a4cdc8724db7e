/*
 * Sizes the panel, paints its background and lays the frame over it as four filled bands, taking
 * width and colours from the status window settings.
 */
#include "status/panel/panel_frame.h"

#include <algorithm>
#include <utility>
#include "base/numbers.h"

#include "shell/status_boxes.h"

namespace qel::Status {

void DrawPanelFrame(Canvas& panel, int height) {
    panel.surface.Resize(kPanelWidth, height);
    panel.background = StatusWindowBackColor;
    panel.surface.Fill(StatusWindowBackColor);
    const int width = StatusWindowFrameWidth;
    const int a = RoundToInt((width - 1) / 2.0);
    const int b = RoundToInt((width + 1) / 2.0);
    // Each edge is a band `width` pixels across, centred on the outline as a wide pen draws it.
    const int before = width / 2;
    // Returns the start and the exclusive end of a band around c. With a width of 3, a is 1 and
    // the left band is 0 to 3, while b is 2 and the right band is 232 to 235, flush with the panel
    // edge. A width of 0 still gives one pixel.
    const auto band = [&](int c) { return std::pair{c - before, c - before + std::max(1, width)}; };
    const auto [left0, left1] = band(a);
    const auto [top0, top1] = band(a);
    const auto [right0, right1] = band(kPanelWidth - b);
    const auto [bottom0, bottom1] = band(height - b);
    const Colour colour = StatusWindowFrameColor;
    panel.surface.Fill({left0, top0, right1, top1}, colour);
    panel.surface.Fill({left0, bottom0, right1, bottom1}, colour);
    panel.surface.Fill({left0, top0, left1, bottom1}, colour);
    panel.surface.Fill({right0, top0, right1, bottom1}, colour);
}

}  // namespace qel::Status
