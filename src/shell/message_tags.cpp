// The inline tags of one printed line: styles, sizes and colours.
#include <algorithm>
#include <optional>

#include "base/numbers.h"
#include "platform/window.h"
#include "script/expression.h"
#include "shell/hex_colour.h"
#include "shell/message_text.h"
#include "shell/message_window.h"

namespace qel::GUI {
namespace {

// The size that SetBaseMessageStyle sets and that "/size" goes back to, whatever size came before
// the tag.
constexpr double kBaseSize = 12;

struct NamedColour {
    TextView name;
    Colour colour;
};
constexpr NamedColour kColours[] = {
    {u"black", Rgb(0, 0, 0)},       {u"gray", Rgb(128, 128, 128)}, {u"silver", Rgb(192, 192, 192)},
    {u"white", Rgb(255, 255, 255)}, {u"red", Rgb(255, 0, 0)},      {u"yellow", Rgb(255, 255, 0)},
    {u"lime", Rgb(0, 255, 0)},      {u"aqua", Rgb(0, 255, 255)},   {u"blue", Rgb(0, 0, 255)},
    {u"fuchsia", Rgb(255, 0, 255)}, {u"maroon", Rgb(128, 0, 0)},   {u"olive", Rgb(128, 128, 0)},
    {u"green", Rgb(0, 128, 0)},     {u"teal", Rgb(0, 128, 128)},   {u"navy", Rgb(0, 0, 128)},
    {u"purple", Rgb(128, 0, 128)},
};

// Names match exactly and in lower case. A value that is no name goes to ParseColour, and on an
// empty result Apply keeps the present text colour.
std::optional<Colour> ColourOf(TextView value) {
    for (const NamedColour& named : kColours) {
        if (value == named.name) return named.colour;
    }
    return ParseColour(value);
}

// What printing one line keeps between its pieces.
struct LinePrinter {
    Canvas& canvas;
    // The lowest line bottom that a change of size has shown in this line.
    int lowest = 0;

    void Piece(TextView text) {
        if (!text.empty()) canvas.Print(text, false);
    }

    // Sizes below one point are raised to one, so "small" at 2 points gives 1 and not 0. Opening
    // tags pass `measured` to note how low the line now reaches; closing tags do not, as End adds
    // the height of the final font itself.
    void ChangeSize(double points, bool measured) {
        canvas.font.points = std::max(1.0, points);
        if (measured) lowest = std::max(lowest, canvas.printPosition.y + LineHeight(canvas.font));
    }

    // False when the word is no tag, so that it is printed as it stands.
    bool Apply(TextView word) {
        Font& font = canvas.font;
        if (word == u"b")
            font.bold = true;
        else if (word == u"/b")
            font.bold = false;
        else if (word == u"i")
            font.italic = true;
        else if (word == u"/i")
            font.italic = false;
        else if (word == u"big")
            ChangeSize(font.points + 2, true);
        else if (word == u"/big")
            ChangeSize(font.points - 2, false);
        else if (word == u"small")
            ChangeSize(font.points - 2, true);
        else if (word == u"/small")
            ChangeSize(font.points + 2, false);
        else if (word.starts_with(u"size=")) {
            // A size that is not a number leaves the font alone, yet the tag still counts as one
            // and is not printed.
            if (const auto size = ParseNumber(word.substr(5))) ChangeSize(*size, true);
        } else if (word == u"/size")
            ChangeSize(kBaseSize, false);
        else if (word.starts_with(u"color=")) {
            // The value is evaluated first, so ColourOf sees the result and not the letters of the
            // tag.
            const Text value = Expression::GetValueAsString(word.substr(6));
            if (const auto colour = ColourOf(value)) canvas.textColour = *colour;
        } else if (word == u"/color")
            canvas.textColour = Rgb(0, 0, 0);
        else if (word == u"lt")
            Piece(u"<");
        else if (word == u"gt")
            Piece(u">");
        else
            return false;
        return true;
    }

    // With the pen at y 0, a line height of 14 and `lowest` at 20, the closing bracket is printed
    // at y 6, its bottom is 20, and the next line starts at x 1, y 21. A bracket with a tag after
    // it is not in `rest` and gets no such shift.
    void End(TextView rest) {
        const int lineHeight = LineHeight(canvas.font);
        if (rest.ends_with(u"」")) {
            Piece(rest.substr(0, rest.size() - 1));
            const int bottom = canvas.printPosition.y + lineHeight;
            // The closing bracket sits on the bottom of the largest characters of the line.
            if (lowest > bottom) canvas.printPosition.y = lowest - lineHeight;
            Piece(u"」");
        } else {
            Piece(rest);
        }
        const int next = canvas.printPosition.y + LineHeight(canvas.font);
        canvas.printPosition = {1, std::max(lowest, next) + 1};
    }
};

}  // namespace

void SetBaseMessageStyle() {
    Canvas& canvas = MessageCanvas();
    canvas.font = Font{u"ＭＳ Ｐ明朝", kBaseSize};
    canvas.textColour = Rgb(0, 0, 0);
}

// `start` marks the first character not yet printed. Font and colour stay in the canvas after the
// call, so a tag left open in one line also styles the next, while `lowest` starts from zero with
// each new printer.
void PrintMessage(TextView text, bool bracketMode) {
    LinePrinter printer{MessageCanvas()};
    std::size_t start = 0;
    int depth = 0;
    bool inTag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (bracketMode && !inTag && c == u'[') {
            // Only the outermost brackets are dropped: "a[b[c]d]" prints "a" and then "b[c]d".
            // Tags between brackets are printed as plain text, since "<" is looked at only at
            // depth zero.
            if (++depth > 1) continue;
            printer.Piece(text.substr(start, i - start));
            start = i + 1;
        } else if (bracketMode && !inTag && c == u']' && depth > 0) {
            if (--depth > 0) continue;
            printer.Piece(text.substr(start, i - start));
            start = i + 1;
        } else if (c == u'<' && !inTag && depth == 0) {
            printer.Piece(text.substr(start, i - start));
            start = i;
            inTag = true;
        } else if (c == u'>' && inTag) {
            inTag = false;
            const TextView word = text.substr(start + 1, i - start - 1);
            // Apply gets the lowered copy, but an unknown tag is printed from `text`, with its own
            // letters and both angle brackets.
            if (!printer.Apply(ToLower(word))) printer.Piece(text.substr(start, i - start + 1));
            start = i + 1;
        }
    }
    printer.End(text.substr(start));
    RefreshMessageForm();
}

int MessageLen(TextView text) {
    Text plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'<') {
            plain += text[i];
            continue;
        }
        const std::size_t close = text.find(u'>', i);
        // Text from an unclosed "<" onwards adds nothing to the width.
        if (close == TextView::npos) break;
        i = close;
    }
    return TextWidth(MessageCanvas().font, plain);
}

}  // namespace qel::GUI
