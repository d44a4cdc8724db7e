/*
 * Prints text on a canvas and moves its print position on for the next call; an opaque background
 * is filled first, or it would cover the glyphs.
 */
#include "platform/canvas.h"

namespace qel {

void Canvas::Print(TextView text, bool newLine) {
    if (!transparentText) {
        const Size box{TextWidth(font, text), LineHeight(font)};
        surface.Fill(Rect::At(printPosition, box), background);
    }
    const Point after = DrawText(surface, printPosition, text, font, textColour);
    printPosition = newLine ? Point{0, printPosition.y + LineHeight(font)} : Point{after.x, printPosition.y};
}

void Canvas::ResetShapeStyle() {
    pen.width = 1;
    brush = Brush{};
}

}  // namespace qel
