// The colours, pen and fill that scripts choose for their shapes. Animations of every layer keep
// them around the scripts they run.
#pragma once

#include "base/scope.h"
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

/// Keeps the scripts' drawing state through the scripts of an animation, which start from the
/// defaults and must not leave theirs behind, however they end.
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
