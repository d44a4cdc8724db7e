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

}  // namespace

const std::vector<WrittenPiece>& WrittenPieces() { return Pieces(); }
void ForgetWrittenPieces() { Pieces().clear(); }

Palette CurrentPalette() {
    if (!GUI::NewGUIMode) return {Rgb(0, 0, 150), Rgb(0, 0, 0), Rgb(0, 0, 255), Rgb(150, 0, 0)};
    return {StatusWindowANameColor, StatusWindowStringColor, StatusWindowEnableColor, StatusWindowDisableColor};
}

void StatusWriter::Write(TextView text, Colour colour) {
    if (canvas_.printPosition.x < lineStart_) canvas_.printPosition.x = lineStart_;
    const Colour before = canvas_.textColour;
    canvas_.textColour = colour;
    Pieces().push_back({&canvas_, canvas_.printPosition, Text{text}, colour});
    // Blanks leave a transparent background as it is, and the columns are mostly blanks: only
    // the position moves over them.
    const auto first = text.find_first_not_of(u' ');
    if (first == TextView::npos) {
        canvas_.printPosition.x += TextWidth(canvas_.font, text);
    } else {
        const auto last = text.find_last_not_of(u' ');
        canvas_.printPosition.x += TextWidth(canvas_.font, text.substr(0, first));
        canvas_.Print(text.substr(first, last - first + 1), false);
        canvas_.printPosition.x += TextWidth(canvas_.font, text.substr(last + 1));
    }
    canvas_.textColour = before;
}

void StatusWriter::EndLine() {
    canvas_.printPosition = {lineStart_, canvas_.printPosition.y + LineHeight(canvas_.font)};
}

void StatusWriter::MoveDown(int pixels) { canvas_.printPosition.y += pixels; }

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
