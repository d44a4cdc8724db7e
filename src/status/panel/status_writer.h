// The status panel writes lines of text: a current position that moves right along a line and
// back to the line's start, one line lower, at its end; and cells, two to a line, filled with
// blanks to a width in code-page bytes so that the columns line up.
#pragma once

#include <vector>

#include "base/text.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace qel::Status {

/// The four colours of the text by role, as the layout gives them, and the colour of a blow that
/// would destroy its target.
struct Palette {
    Colour label;
    Colour value;
    Colour usable;
    Colour unusable;
};
Palette CurrentPalette();
inline constexpr Colour kFatalColour = Rgb(190, 0, 0);

/// One piece of text as the panel wrote it, kept until the panel is drawn again, so that what it
/// says can be read without reading its pixels.
struct WrittenPiece {
    const Canvas* box;
    Point at;
    Text text;
    Colour colour;
};
const std::vector<WrittenPiece>& WrittenPieces();
/// Forgets the pieces, drops the text held back and draws from then on.
void ForgetWrittenPieces();

/// One drawing that the writers made on a box: a run of text, or a gauge when `maximum` is set.
struct Stroke {
    Canvas* canvas;
    Point at;
    Text text;
    Colour colour;
    Font font;
    int value = 0;
    int maximum = -1;

    friend bool operator==(const Stroke&, const Stroke&) = default;
};
/// Starts a recording: until TakeStrokes the writers put their strokes in a list, which the panel
/// then draws on its boxes, whole or only where the strokes differ from the last ones.
void HoldStrokes();
/// The strokes kept since HoldStrokes, the text held back included; the writers draw again.
std::vector<Stroke> TakeStrokes();
/// The strokes kept so far, without the text held back, which is dropped; the writers draw again.
std::vector<Stroke> DropHeldText();
void Draw(const Stroke& stroke);
/// Draws only what falls inside `clip`, each pixel as Draw would make it.
void Draw(const Stroke& stroke, Rect clip);
/// The pixels that drawing the stroke may change.
Rect Reach(const Stroke& stroke);

class StatusWriter {
public:
    /// Lines start at `lineStart`; the position itself is the canvas's, so that two writers on one
    /// surface (the wide panel) go on from each other.
    StatusWriter(Canvas& canvas, int lineStart) : canvas_(canvas), lineStart_(lineStart) {}

    void SetFontSize(double points) {
        Flush();
        canvas_.font.points = points;
    }
    void SetLineStart(int x) { lineStart_ = x; }
    /// Puts the position at the line's start, as every new line of the wide layout does.
    void StartLine() { canvas_.printPosition.x = lineStart_; }

    /// Stays on the line.
    void Write(TextView text, Colour colour);
    void Write(TextView text) { Write(text, canvas_.textColour); }
    void SetColour(Colour colour) { canvas_.textColour = colour; }
    Colour colour() const { return canvas_.textColour; }
    /// Down one line of the current font, back to the line's start.
    void EndLine();
    void MoveDown(int pixels);
    /// A bar of `value` in `maximum` on the line, right of its label and figures; the position stays.
    void Gauge(int value, int maximum);

    Point position() const { return canvas_.printPosition; }
    void SetPosition(Point at) {
        Flush();
        canvas_.printPosition = at;
    }
    /// The surface, with every text written so far drawn on it.
    Canvas& canvas() {
        Flush();
        return canvas_;
    }

    /// Draws the texts held back: pieces of one colour that follow each other on a line are drawn
    /// together, since every drawing of a text has a cost of its own.
    static void Flush();

private:
    Canvas& canvas_;
    int lineStart_;
};

/// Cells two to a line. A cell that asks for a line of its own ends the line before it when one is
/// begun, and the line after it.
class TwoColumns {
public:
    TwoColumns(StatusWriter& writer, int width) : writer_(writer), width_(width) {}

    /// The text filled to the width, behind its label when one is given.
    void Cell(TextView text, Colour colour, bool ownLine, TextView label = {}, Colour labelColour = 0);
    /// Ends a line that is begun.
    void Finish();
    /// When the panel's own rules begin a cell before the list (the weapon and armour classes).
    void CountBegun() { count_ = 1; }

private:
    StatusWriter& writer_;
    int width_;
    int count_ = 0;
};

}  // namespace qel::Status
