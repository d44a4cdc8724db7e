/*
 * Keeps one small topmost window for captions and redraws it only when the text changes. LoadedTip
 * looks at the stored window without making it, while Tip makes it on demand. Hiding and asking
 * about a redraw test LoadedTip first, so neither creates a window.
 */
#include "shell/tool_tip.h"

#include <memory>

#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/window.h"

namespace qel::GUI {
namespace {

constexpr Colour kPaper = Rgb(255, 255, 225);
const Font kTipFont{u"ＭＳ Ｐゴシック", 9};

struct ToolTip {
    Window window{WindowStyle::Borderless, u"", {1, 1}};
    Text shown;
    // Needed for an empty first caption: `shown` starts empty too, so comparing the texts alone
    // would leave the window undrawn.
    bool drawn = false;
    ToolTip() { window.SetTopmost(true); }
};

std::unique_ptr<ToolTip>& LoadedTip() {
    static std::unique_ptr<ToolTip> tip;
    return tip;
}

ToolTip& Tip() {
    std::unique_ptr<ToolTip>& tip = LoadedTip();
    if (!tip) tip = std::make_unique<ToolTip>();
    return *tip;
}

// Light along the top and left, black along the bottom and right, the text inside.
Surface TipPicture(TextView text) {
    const Size size{TextWidth(kTipFont, text) + 6, LineHeight(kTipFont) + 4};
    Surface picture{size.width, size.height, kPaper};
    picture.Fill({0, 0, size.width, 1}, Rgb(200, 200, 200));
    picture.Fill({0, 0, 1, size.height}, Rgb(200, 200, 200));
    // Drawn after the light edges, so the top right and bottom left corners come out black.
    picture.Fill({0, size.height - 1, size.width, size.height}, Rgb(0, 0, 0));
    picture.Fill({size.width - 1, 0, size.width, size.height}, Rgb(0, 0, 0));
    DrawText(picture, {3, 2}, text, kTipFont, Rgb(0, 0, 0));
    return picture;
}

}  // namespace

void ShowToolTip(TextView caption) {
    ToolTip& tip = Tip();
    if (!tip.drawn || caption != tip.shown) {
        tip.shown = Text{caption};
        tip.drawn = true;
        const Surface picture = TipPicture(caption);
        tip.window.SetClientSize(picture.size());
        tip.window.Present(picture);
    }
    const Point pointer = PointerPosition();
    tip.window.MoveTo({pointer.x, pointer.y + 24});
    tip.window.Show(Activation::KeepFocus);
}

void HideToolTip() {
    if (!LoadedTip()) return;
    ToolTip& tip = Tip();
    if (tip.window.IsVisible()) tip.window.Hide();
}

bool IsToolTipRedrawn(TextView caption) { return !LoadedTip() || !Tip().drawn || caption != Tip().shown; }

void UnloadToolTip() { LoadedTip().reset(); }

}  // namespace qel::GUI
