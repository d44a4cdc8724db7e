/*
 * Turns the panel's writes into few drawings. Write records each piece, moves the canvas position
 * and passes the text to Hold, which joins pieces that follow each other on a line; Flush trims
 * such a run and makes it a Stroke. Strokes and gauges then go through Stroked, which draws them
 * at once or, between HoldStrokes and TakeStrokes or DropHeldText, keeps them in a list. The
 * pieces, the held run and the list are function statics shared by all writers, so a flush through
 * one writer also ends a run begun by another.
 */
#include "status/panel/status_writer.h"

#include <utility>

#include "base/general_lib.h"
#include "base/numbers.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "shell/status_boxes.h"
#include "shell/view_pictures.h"

namespace qel::Status {
namespace {

std::vector<WrittenPiece>& Pieces() {
    static std::vector<WrittenPiece> pieces;
    return pieces;
}

// Text written but not drawn yet, on one line of one surface in one colour and font.
struct HeldText {
    Canvas* canvas = nullptr;
    Point at;
    // Where the run stops; a new piece must start at exactly this point to join it.
    Point end;
    Text text;
    Colour colour = 0;
    double points = 0;
};
HeldText& Held() {
    static HeldText held;
    return held;
}

void Hold(Canvas& canvas, Point at, TextView text, Colour colour, Point end) {
    HeldText& held = Held();
    // A run goes on only on the same canvas, in the same colour and size, and without a gap: text
    // held up to x 30 takes in a piece that starts at x 30 on that line, while one at x 31 begins
    // a new run. After a flush the canvas is null, so the next piece also begins a new run.
    const bool follows =
        held.canvas == &canvas && held.colour == colour && held.end == at && held.points == canvas.font.points;
    if (!follows) {
        StatusWriter::Flush();
        held.canvas = &canvas;
        held.at = at;
        held.colour = colour;
        held.points = canvas.font.points;
    }
    held.text += text;
    held.end = end;
}

struct Strokes {
    bool holding = false;
    std::vector<Stroke> kept;
};
Strokes& KeptStrokes() {
    static Strokes strokes;
    return strokes;
}

// Print works from the canvas's own font, colour and position, so these are lent to the stroke and
// put back: by the time a stroke is drawn the writer may already stand further along.
void DrawText(const Stroke& stroke) {
    Canvas& canvas = *stroke.canvas;
    const Point saved = canvas.printPosition;
    const Colour savedColour = canvas.textColour;
    const Font savedFont = canvas.font;
    canvas.font = stroke.font;
    canvas.textColour = stroke.colour;
    canvas.printPosition = stroke.at;
    canvas.Print(stroke.text, false);
    canvas.printPosition = saved;
    canvas.textColour = savedColour;
    canvas.font = savedFont;
}

void DrawGauge(Surface& surface, Point at, int value, int maximum) {
    const int x = at.x;
    const int y = at.y;
    const Pen dark{Rgb(100, 100, 100), 1};
    const Pen light{Rgb(220, 220, 220), 1};
    DrawLine(surface, {x + 116, y + 2}, {x + 206, y + 2}, dark);
    DrawLine(surface, {x + 116, y + 2}, {x + 116, y + 9}, dark);
    DrawLine(surface, {x + 117, y + 8}, {x + 206, y + 8}, light);
    DrawLine(surface, {x + 206, y + 3}, {x + 206, y + 9}, light);
    surface.Fill({x + 117, y + 3, x + 206, y + 8}, Rgb(200, 0, 0));
    if (value > 0 && maximum > 0) {
        // The red trough is 89 wide and the green part is 1 + 88 * value / maximum, rounded: 50 of
        // 100 gives 45, a full value gives 89, and 1 of 1000 still leaves a green sliver of 1.
        const int right = x + 117 + RoundToInt(88.0 * value / maximum);
        surface.Fill({x + 117, y + 3, right + 1, y + 8}, Rgb(0, 210, 0));
    }
}

void Stroked(Stroke stroke) {
    if (KeptStrokes().holding) {
        KeptStrokes().kept.push_back(std::move(stroke));
        return;
    }
    Draw(stroke);
}

}  // namespace

void HoldStrokes() {
    KeptStrokes().holding = true;
    KeptStrokes().kept.clear();
}

std::vector<Stroke> TakeStrokes() {
    // The flush must come first, while strokes are still being kept: it adds the last run to the
    // list, which DropHeldText would otherwise discard.
    StatusWriter::Flush();
    return DropHeldText();
}

std::vector<Stroke> DropHeldText() {
    Held().canvas = nullptr;
    Held().text.clear();
    KeptStrokes().holding = false;
    return std::exchange(KeptStrokes().kept, {});
}

void Draw(const Stroke& stroke) {
    // A negative maximum marks text. A gauge with maximum 0 still goes to DrawGauge, which then
    // leaves the bar red.
    if (stroke.maximum < 0) return DrawText(stroke);
    DrawGauge(stroke.canvas->surface, stroke.at, stroke.value, stroke.maximum);
}

Rect Reach(const Stroke& stroke) {
    const Surface& surface = stroke.canvas->surface;
    const int x = stroke.at.x;
    const int y = stroke.at.y;
    if (stroke.maximum >= 0) return Intersection(surface.bounds(), {x + 116, y + 2, x + 207, y + 10});
    // As far as glyphs may reach beyond the line's box, and the box filled behind the text.
    const int margin = LineHeight(stroke.font);
    const int width = TextWidth(stroke.font, stroke.text);
    return Intersection(surface.bounds(), {x - margin, y - margin, x + width + margin, y + 2 * margin});
}

void Draw(const Stroke& stroke, Rect clip) {
    Surface& surface = stroke.canvas->surface;
    const Rect reach = Reach(stroke);
    const Rect kept = Intersection(reach, clip);
    if (kept.empty()) return;
    // A stroke wholly inside the clip needs no copy.
    if (kept == reach) return Draw(stroke);
    // Drawn over a copy of the pixels it may change, of which only those inside the clip are taken:
    // each pixel comes out of what it was and the stroke alone.
    const Canvas& canvas = *stroke.canvas;
    Canvas copy{Surface(reach.width(), reach.height()),
                {},
                stroke.font,
                stroke.colour,
                canvas.background,
                canvas.transparentText,
                canvas.pen,
                canvas.brush};
    copy.surface.Copy(surface, reach, {0, 0});
    Stroke moved = stroke;
    moved.canvas = &copy;
    // The copy's origin is the corner of the reach: with the reach starting at x 90, a stroke at x
    // 100 is drawn at x 10 of the copy, and a clip starting at x 95 is taken from x 5.
    moved.at = {stroke.at.x - reach.left, stroke.at.y - reach.top};
    Draw(moved);
    surface.Copy(copy.surface,
                 {kept.left - reach.left, kept.top - reach.top, kept.right - reach.left, kept.bottom - reach.top},
                 {kept.left, kept.top});
}

const std::vector<WrittenPiece>& WrittenPieces() { return Pieces(); }
void ForgetWrittenPieces() {
    Pieces().clear();
    DropHeldText();
}

Palette CurrentPalette() {
    if (!GUI::NewGUIMode) return {Rgb(0, 0, 150), Rgb(0, 0, 0), Rgb(0, 0, 255), Rgb(150, 0, 0)};
    return {StatusWindowANameColor, StatusWindowStringColor, StatusWindowEnableColor, StatusWindowDisableColor};
}

void StatusWriter::Write(TextView text, Colour colour) {
    // Moves the position right to the line start but not left, so after a switch to a writer with
    // a smaller start on the same surface, StartLine is needed.
    if (canvas_.printPosition.x < lineStart_) canvas_.printPosition.x = lineStart_;
    const Point at = canvas_.printPosition;
    Pieces().push_back({&canvas_, at, Text{text}, colour});
    // The position advances by the measured width, blanks included, since the drawing itself comes
    // later and without the outer blanks.
    canvas_.printPosition.x += TextWidth(canvas_.font, text);
    Hold(canvas_, at, text, colour, canvas_.printPosition);
}

void StatusWriter::Flush() {
    HeldText& held = Held();
    if (held.canvas == nullptr) return;
    Canvas& canvas = *held.canvas;
    held.canvas = nullptr;
    const TextView text = held.text;
    const auto first = text.find_first_not_of(u' ');
    if (first != TextView::npos) {
        const auto last = text.find_last_not_of(u' ');
        Font font = canvas.font;
        // The canvas may have another size by now; the run keeps the one it was measured with.
        font.points = held.points;
        // Leading blanks become an offset: two blanks before a word move its start right by their
        // width. A run of blanks alone makes no stroke.
        const Point at{held.at.x + TextWidth(font, text.substr(0, first)), held.at.y};
        Stroked({&canvas, at, Text{text.substr(first, last - first + 1)}, held.colour, std::move(font)});
    }
    // The view above points into this text, so it is emptied only after the stroke has its own
    // copy.
    held.text.clear();
}

void StatusWriter::EndLine() {
    Flush();
    canvas_.printPosition = {lineStart_, canvas_.printPosition.y + LineHeight(canvas_.font)};
}

void StatusWriter::MoveDown(int pixels) {
    Flush();
    canvas_.printPosition.y += pixels;
}

void StatusWriter::Gauge(int value, int maximum) {
    Flush();
    // The maximum must not be negative, or the stroke would count as text.
    Stroked({&canvas_, canvas_.printPosition, {}, 0, canvas_.font, value, maximum});
}

void TwoColumns::Cell(TextView text, Colour colour, bool ownLine, TextView label, Colour labelColour) {
    if (ownLine) {
        if (count_ > 0) writer_.EndLine();
        // Counting the cell as the second one makes the test below end its line: after one begun
        // cell, an own-line cell closes that line, fills the next and leaves the count at 0.
        count_ = 1;
    }
    if (!label.empty()) writer_.Write(label, labelColour);
    // Only the text is padded; a label adds its own width to the cell.
    writer_.Write(RightPaddedString(text, width_), colour);
    if (++count_ >= 2) {
        writer_.EndLine();
        count_ = 0;
    }
}

void TwoColumns::Finish() {
    if (count_ > 0) writer_.EndLine();
    count_ = 0;
}

}  // namespace qel::Status
