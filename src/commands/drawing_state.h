// How scripts read a colour, and the drawing state kept across an animation.
#pragma once

#include <optional>

#include "base/scope.h"
#include "base/text.h"
#include "platform/drawing.h"
#include "script/drawing_settings.h"

namespace qel {

namespace Commands {

/// "#RRGGBB"; nullopt for any other form.
std::optional<Colour> ParseColour(TextView text);
/// The same, throwing "色指定が不正です" for a text that is no colour.
Colour ColourArgument(TextView text);

/// The drawing state, the view's text settings and the string modes as a new event finds them.
void ResetDrawingDefaults();

/// Keeps the scripts' drawing state through the scripts of an animation, which start from the
/// defaults and must not leave theirs behind.
class [[nodiscard]] KeptDrawingState {
public:
    KeptDrawingState() = default;

private:
    ScopedValue<Colour> drawColour_{Event::DrawColor};
    ScopedValue<Colour> fillColour_{Event::FillColor};
    ScopedValue<FillStyle> fillStyle_{Event::FillStyle};
    ScopedValue<int> drawWidth_{Event::DrawWidth};
    ScopedValue<Text> drawOption_{Event::DrawOption};
};

}  // namespace Commands
}  // namespace qel
