// The caption window over the map view: a line or three of large text for one second.
#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/window.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/message_window.h"

namespace qel::GUI {
namespace {

constexpr int kTelopWidth = 378;
// 800 and 1170 twips.
constexpr int kOneLineHeight = 53;
// At 15 twips to the pixel, 800 gives 53 and 1170 gives 78.
constexpr int kThreeLineHeight = 78;
// Only the left, right and width are used below; the height of the window decides where the lines
// stand.
constexpr Rect kLabel{8, 16, 8 + 357, 16 + 57};
const Font kTelopFont{u"ＭＳ Ｐ明朝", 15.75, true, true};

// The label wraps words that do not fit, and centres each line.
std::vector<Text> Wrapped(TextView text) {
    std::vector<Text> lines;
    for (TextView paragraph : Split(text, u"\n")) {
        Text line;
        for (char16_t c : paragraph) {
            // A line breaks before whichever character would pass the label's width, even inside a
            // word. The test for an empty line lets a character wider than the label stand alone
            // instead of adding empty lines before it.
            if (!line.empty() && TextWidth(kTelopFont, Concat(line, c)) > kLabel.width()) {
                lines.push_back(line);
                line.clear();
            }
            line += c;
        }
        // Added even when empty, so an empty paragraph keeps its height.
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

Surface TelopPicture(TextView text, int height) {
    Surface picture{kTelopWidth, height, Rgb(255, 255, 255)};
    const int lineHeight = LineHeight(kTelopFont);
    const std::vector<Text> lines = Wrapped(text);
    // Centred in the window too, so that three lines are not cut at the foot of the label.
    int y = std::max(0, (height - static_cast<int>(lines.size()) * lineHeight) / 2);
    for (const Text& line : lines) {
        const int x = kLabel.left + (kLabel.width() - TextWidth(kTelopFont, line)) / 2;
        DrawText(picture, {x, y}, line, kTelopFont, Rgb(0, 0, 0), {kLabel.left, 0, kLabel.right, height});
        y += lineHeight;
    }
    return picture;
}

namespace {

void ReplaceFirstStop(Text& text) {
    if (const std::size_t stop = text.find(u'.'); stop != Text::npos) text.replace(stop, 1, u"\n");
}

void Place(Window& telop) {
    Window* main = MainForm();
    if (!IsMainFormInSight()) {
        telop.CentreOnScreen();
        return;
    }
    const Point origin = main->Position();
    const Point client = main->ClientOrigin();
    const Rect view = MainViewArea();
    const int left = client.x + view.left + (view.width() - kTelopWidth) / 2;
    // The frame below is taken to be as thick as the one at the left. With a client height of 600
    // and offsets of 30 down and 8 across, the whole is 638 high, and a caption of 53 starts 292
    // below the window's top.
    const int outerHeight = main->ClientSize().height + (client.y - origin.y) + (client.x - origin.x);
    const int top = origin.y + (outerHeight - telop.ClientSize().height) / 2;
    telop.MoveTo({left, top});
}

}  // namespace

// Only the first two stops become line breaks: a.b.c.d gives the lines a, b and c.d.
Text TelopLines(TextView text) {
    Text shown{text};
    ReplaceFirstStop(shown);
    ReplaceFirstStop(shown);
    return shown;
}

// Formats the caller's text in place, while the line breaks go into a copy.
void DisplayTelop(Text& text) {
    Expression::FormatMessage(text);
    const Text shown = TelopLines(text);
    const bool twoStops = text.find(u'.') != Text::npos;
    Window telop{WindowStyle::Borderless, u"", {kTelopWidth, twoStops ? kThreeLineHeight : kOneLineHeight}};
    telop.SetBackground(Rgb(255, 255, 255));
    Place(telop);
    telop.Present(TelopPicture(shown, telop.ClientSize().height));
    telop.Show(Activation::KeepFocus);
    telop.SetTopmost(true);
    // The right button skips the second of waiting.
    if (!IsRButtonPressed(false)) Sleep(1000);
}

}  // namespace qel::GUI
