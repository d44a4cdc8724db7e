/*
 * Builds the start-up window and the picture inside it. ShowTitleForm creates one borderless
 * window when none is held, keeps it in titleWindow and gives it a freshly drawn picture on every
 * call. UnloadTitleForm destroys that window, so a pointer taken from TitleForm must not be used
 * afterwards.
 */
#include "shell/title_window.h"

#include <memory>

#include "platform/fonts.h"
#include "platform/window.h"
#include "support/game_state.h"

namespace qel::GUI {
namespace {

constexpr Size kTitleSize{400, 240};
constexpr Colour kInk = Rgb(255, 255, 255);

std::unique_ptr<Window> titleWindow;

/// A night sky over a grid of squares: the engine's map, seen from far above.
void PaintBackdrop(Surface& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        // Multiplying before dividing keeps the gradient fine in whole numbers: in a picture 240
        // high, row 120 gives depth 48 and the colour (16, 48, 112).
        const int depth = 96 * y / picture.height();
        picture.Fill({0, y, picture.width(), y + 1}, Rgb(16, 24 + depth / 2, 64 + depth));
    }
    // For a height of 240 the grid starts at row 150.
    const int horizon = picture.height() * 5 / 8;
    for (int x = 0; x < picture.width(); x += 32)
        picture.Fill({x, horizon, x + 1, picture.height()}, Rgb(80, 120, 200));
    for (int y = horizon; y < picture.height(); y += 16)
        picture.Fill({0, y, picture.width(), y + 1}, Rgb(80, 120, 200));
}

void DrawCentred(Surface& picture, int top, TextView text, const Font& font, Colour colour) {
    const int left = (picture.width() - TextWidth(font, text)) / 2;
    DrawText(picture, {left, top}, text, font, colour);
}

Surface TitlePicture() {
    Surface picture{kTitleSize.width, kTitleSize.height};
    PaintBackdrop(picture);
    DrawCentred(picture, 40, u"Qel", Font{u"ＭＳ Ｐ明朝", 40, true}, kInk);
    DrawCentred(picture, 110, u"升目の上の戦術ＲＰＧエンジン", Font{u"ＭＳ Ｐゴシック", 12}, kInk);
    DrawText(picture, {12, kTitleSize.height - 24}, u"シナリオはあなたの手で", Font{u"ＭＳ Ｐゴシック", 9}, kInk);
    const Font versionFont{u"ＭＳ Ｐゴシック", 9};
    const Text version = VersionLabel();
    // The measured width is taken off so that the label ends 12 pixels from the right edge,
    // however long the version is.
    DrawText(picture, {kTitleSize.width - TextWidth(versionFont, version) - 12, kTitleSize.height - 24}, version,
             versionFont, kInk);
    return picture;
}

}  // namespace

Text VersionLabel() {
    return Concat(u"Ver ", Qel::kMajorVersion, u".", Qel::kMinorVersion, u".", Qel::kRevision, u"a");
}

void ShowTitleForm() {
    if (!titleWindow) titleWindow = std::make_unique<Window>(WindowStyle::Borderless, u"Qel", kTitleSize);
    titleWindow->CentreOnScreen();
    // Present comes before Show, so the window already has its picture when it appears.
    titleWindow->Present(TitlePicture());
    titleWindow->SetBusyPointer(true);
    titleWindow->Show();
}

void UnloadTitleForm() { titleWindow.reset(); }

Window* TitleForm() { return titleWindow.get(); }

}  // namespace qel::GUI
