// The colours, pen and fill that scripts choose for their shapes. They live with the language so
// that whoever runs scripts on the side (animations) can keep them for the scripts it interrupts.
#pragma once

#include "base/text.h"
#include "platform/drawing.h"

namespace qel::Event {
inline Colour DrawColor = Rgb(255, 255, 255);
inline Colour FillColor = Rgb(255, 255, 255);
inline qel::FillStyle FillStyle = qel::FillStyle::Transparent;
inline int DrawWidth = 1;
/// "背景" draws on the map background, "保持" on the view and its saved copy; anything else on
/// the view alone.
inline Text DrawOption;
}  // namespace qel::Event
