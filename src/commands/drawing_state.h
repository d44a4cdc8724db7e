// How scripts read a colour, and the drawing defaults that a new event finds.
#pragma once

#include <optional>

#include "base/text.h"
#include "platform/drawing.h"
#include "shell/hex_colour.h"
#include "shell/script_drawing_state.h"

namespace qel::Commands {

/// A "#RRGGBB" colour (see ParseColour), throwing "色指定が不正です" for a text that is no colour.
Colour ColourArgument(TextView text);

/// The drawing state, the view's text settings and the string modes as a new event finds them.
void ResetDrawingDefaults();

}  // namespace qel::Commands
