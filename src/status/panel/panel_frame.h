// The wide panel's background and frame, shared by the unit and the global status.
#pragma once

#include "platform/canvas.h"

namespace qel::Status {

inline constexpr int kPanelWidth = 235;

/// Fills the panel with its background colour and draws the frame for that height.
void DrawPanelFrame(Canvas& panel, int height);

}  // namespace qel::Status
