// A surface with what a drawing on it remembers between calls: where the next text goes, in
// which font and colour, and the pen and brush of shapes.
#pragma once

#include "base/text.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/surface.h"

namespace qel {

struct Canvas {
    Surface surface;
    /// Where the next printed text starts.
    Point printPosition;
    Font font;
    Colour textColour = Rgb(0, 0, 0);
    /// Behind text printed on an opaque background, and what Clear fills with.
    Colour background = Rgb(255, 255, 255);
    /// Off prints each text on a box of the background colour.
    bool transparentText = true;
    Pen pen;
    Brush brush;

    int width() const { return surface.width(); }
    int height() const { return surface.height(); }

    /// Prints at the print position. With `newLine` the position then goes to the left edge of
    /// the next line; without it, it stays on the line just after the text.
    void Print(TextView text, bool newLine);
    /// Back to a pen of 1 pixel and no fill, as after each shape.
    void ResetShapeStyle();
};

}  // namespace qel
