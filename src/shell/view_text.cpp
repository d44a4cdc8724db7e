/*
 * Prints script text and short system texts on the map view, or on the map background when the
 * text is to stay. Text on the view is undone later from the saved copy, so SaveScreen runs before
 * anything is drawn and the painted rectangle is widened afterwards.
 */
#include "shell/view_text.h"

#include "map/map_grid.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "support/settings.h"

namespace qel::GUI {
namespace {

constexpr int kKeepPosition = -1000;

/// Prints on a canvas in the font and colour of another, at a place, as the view's text would be.
void PrintLike(Canvas& canvas, const Canvas& style, Point at, TextView text, bool newLine) {
    canvas.font = style.font;
    canvas.textColour = style.textColour;
    canvas.printPosition = at;
    canvas.Print(text, newLine);
}

}  // namespace

void DrawString(const Text& text, int x, int y, bool noNewLine) {
    Canvas& view = MainPicture(0);
    if (!PermanentStringMode) SaveScreen();
    Canvas& target = PermanentStringMode ? BackPicture() : view;
    if (PermanentStringMode) {
        target.font = view.font;
        target.textColour = view.textColour;
    }
    // Taken before printing moves the position; with no x given, the next line returns here even
    // when this one was centred.
    const int left = target.printPosition.x;
    const Size extent{TextWidth(target.font, text), LineHeight(target.font)};
    Point at = target.printPosition;
    // Centring outranks a given coordinate and measures the target, which in permanent mode is the
    // background.
    if (HCentering) {
        at.x = (target.width() - extent.width) / 2;
    } else if (x != kKeepPosition) {
        at.x = x;
    }
    if (VCentering) {
        at.y = (target.height() - extent.height) / 2;
    } else if (y != kKeepPosition) {
        at.y = y;
    }
    const bool newLine = !noNewLine;
    // Print moves the position, so the further copies need the starting point kept.
    const Point start = at;
    target.printPosition = start;
    target.Print(text, newLine);
    if (PermanentStringMode) {
        PrintLike(MaskedBackPicture(), target, start, text, newLine);
        Map::IsMapDirty = true;
    }
    if (KeepStringMode) PrintLike(MainPicture(1), target, start, text, newLine);
    if (newLine) target.printPosition.x = x != kKeepPosition ? x : left;
    if (!PermanentStringMode) {
        IsPictureDrawn = true;
        // The whole view counts as painted, whatever the text covers.
        PaintedAreaX1 = 0;
        PaintedAreaY1 = 0;
        PaintedAreaX2 = MainPixelWidth - 1;
        PaintedAreaY2 = MainPixelHeight - 1;
    }
}

void DrawSysString(int x, int y, const Text& text, bool noRefresh) {
    if (x < MapX - MainWidth / 2 || x > MapX + MainWidth / 2 || y < MapY - MainHeight / 2 ||
        y > MapY + MainHeight / 2) {
        return;
    }
    SaveScreen();
    Canvas& view = MainPicture(0);
    // The script's font and colour are put back below, so a system text does not change later
    // DrawString output.
    const Font font = view.font;
    const Colour colour = view.textColour;
    view.textColour = Rgb(0, 0, 0);
    view.transparentText = false;
    view.font = Font{u"ＭＳ Ｐ明朝", Qel::BattleAnimation ? 9.0 : 8.0, Qel::BattleAnimation};
    const int px = MapToPixelX(x);
    const int py = MapToPixelY(y);
    // A text 20 pixels wide starts at px + 5. The font must be set before this, as both
    // measurements use it.
    view.printPosition = {px + (32 - TextWidth(view.font, text)) / 2 - 1, MapToPixelY(y + 1) - LineHeight(view.font)};
    view.Print(text, true);
    view.textColour = colour;
    view.transparentText = true;
    view.font = font;
    if (!noRefresh) RefreshView();
    GrowPaintedArea(px - 4, py + 16, px + 36, py + 32);
}

void ResetStringSettings() {
    Canvas& view = MainPicture(0);
    view.font = Font{u"ＭＳ Ｐ明朝", 16, true};
    view.textColour = Rgb(255, 255, 255);
    PermanentStringMode = false;
    KeepStringMode = false;
}

}  // namespace qel::GUI
