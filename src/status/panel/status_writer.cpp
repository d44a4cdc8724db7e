#include "status/panel/status_writer.h"

#include "base/general_lib.h"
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

}  // namespace

const std::vector<WrittenPiece>& WrittenPieces() { return Pieces(); }
void ForgetWrittenPieces() {
    Pieces().clear();
    Held().canvas = nullptr;
    Held().text.clear();
}

Palette CurrentPalette() {
    if (!GUI::NewGUIMode) return {Rgb(0, 0, 150), Rgb(0, 0, 0), Rgb(0, 0, 255), Rgb(150, 0, 0)};
    return {StatusWindowANameColor, StatusWindowStringColor, StatusWindowEnableColor, StatusWindowDisableColor};
}

void StatusWriter::Write(TextView text, Colour colour) {
    if (canvas_.printPosition.x < lineStart_) canvas_.printPosition.x = lineStart_;
    const Point at = canvas_.printPosition;
    Pieces().push_back({&canvas_, at, Text{text}, colour});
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
        const Point saved = canvas.printPosition;
        const Colour savedColour = canvas.textColour;
        const double savedPoints = canvas.font.points;
        canvas.font.points = held.points;
        canvas.textColour = held.colour;
        canvas.printPosition = {held.at.x + TextWidth(canvas.font, text.substr(0, first)), held.at.y};
        canvas.Print(text.substr(first, last - first + 1), false);
        canvas.printPosition = saved;
        canvas.textColour = savedColour;
        canvas.font.points = savedPoints;
    }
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

void TwoColumns::Cell(TextView text, Colour colour, bool ownLine, TextView label, Colour labelColour) {
    if (ownLine) {
        if (count_ > 0) writer_.EndLine();
        count_ = 1;
    }
    if (!label.empty()) writer_.Write(label, labelColour);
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
