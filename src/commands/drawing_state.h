// The colours, pen and fill that scripts choose for their shapes, and how they read a colour.
#pragma once

#include <optional>

#include "base/text.h"
#include "platform/drawing.h"

namespace qel {

namespace Event {
inline Colour DrawColor = Rgb(255, 255, 255);
inline Colour FillColor = Rgb(255, 255, 255);
inline qel::FillStyle FillStyle = qel::FillStyle::Transparent;
inline int DrawWidth = 1;
/// "背景" draws on the map background, "保持" on the view and its saved copy; anything else on
/// the view alone.
inline Text DrawOption;
}  // namespace Event

namespace Commands {

/// "#RRGGBB"; nullopt for any other form.
std::optional<Colour> ParseColour(TextView text);
/// The same, throwing "色指定が不正です" for a text that is no colour.
Colour ColourArgument(TextView text);

/// The drawing state, the view's text settings and the string modes as a new event finds them.
void ResetDrawingDefaults();

}  // namespace Commands
}  // namespace qel
