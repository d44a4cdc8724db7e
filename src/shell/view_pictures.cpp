/*
 * Owns the pictures behind the map view and converts between map squares and view pixels. Page 0
 * is the view and page 1 its saved copy: SaveScreen fills the copy, and ClearPicture and
 * RestoreScreenRect copy parts of it back. IsScreenSaved tells whether the copy counts, and the
 * painted area records what ClearPicture has to restore. The pictures are made on first use and
 * then kept.
 */
#include "shell/view_pictures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace qel::GUI {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kGrey = Rgb(140, 140, 140);
constexpr Size kFaceSize{64, 64};
constexpr Size kUnitStatusSize{230, 432};

Canvas MakeViewPicture(Colour background) {
    Canvas canvas;
    canvas.background = background;
    canvas.textColour = kWhite;
    canvas.font = Font{u"ＭＳ Ｐ明朝", 15.75, true};
    canvas.surface = Surface{MainPixelWidth, MainPixelHeight, background};
    return canvas;
}

// Built on the first call from the view size at that moment, so a later change of size needs
// SizeViewPictures.
std::array<Canvas, 2>& ViewPictures() {
    static std::array<Canvas, 2> pictures{MakeViewPicture(kWhite), MakeViewPicture(kBlack)};
    return pictures;
}

// The size is compared on each access, so a new map size takes effect the next time the picture is
// asked for. A negative size is held at 0.
Canvas& MapSized(Canvas& canvas) {
    if (canvas.surface.size() != Size{MapPixelWidth, MapPixelHeight}) {
        canvas.surface.Resize(std::max(MapPixelWidth, 0), std::max(MapPixelHeight, 0), kBlack);
    }
    return canvas;
}

Canvas Sized(Size size, Colour background) {
    Canvas canvas;
    canvas.background = background;
    canvas.surface = Surface{size.width, size.height, background};
    return canvas;
}

Surface Checkerboard(Colour even, Colour odd) {
    Surface pattern{32, 32};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) pattern.Set(x, y, (x + y) % 2 == 0 ? even : odd);
    }
    return pattern;
}

// A raised square: light top and left edges, a second lighter ring with a grey lower side, the
// base colour inside and a dark last row and column.
Surface RaisedTile(Colour lightest, Colour lighter, Colour base) {
    constexpr Colour kShade = Rgb(136, 136, 136);
    constexpr Colour kDark = Rgb(85, 85, 85);
    Surface tile{32, 32, base};
    for (int i = 0; i < 31; ++i) {
        tile.Set(i, 0, lightest);
        tile.Set(0, i, lightest);
    }
    for (int i = 1; i < 30; ++i) {
        tile.Set(i, 1, lighter);
        tile.Set(1, i, lighter);
        tile.Set(i + 1, 30, kShade);
        tile.Set(30, i + 1, kShade);
    }
    for (int i = 0; i < 32; ++i) {
        tile.Set(i, 31, kDark);
        tile.Set(31, i, kDark);
    }
    return tile;
}

}  // namespace

Canvas& MainPicture(int index) { return ViewPictures().at(static_cast<std::size_t>(index)); }

Canvas& BackPicture() {
    static Canvas picture = Sized({}, kBlack);
    return MapSized(picture);
}

Canvas& MaskedBackPicture() {
    static Canvas picture = Sized({}, kBlack);
    return MapSized(picture);
}

Canvas& FacePicture() {
    static Canvas picture = Sized(kFaceSize, kWhite);
    return picture;
}

Canvas& UnitStatusPicture() {
    static Canvas picture = Sized(kUnitStatusSize, Rgb(192, 192, 192));
    return picture;
}

Surface& UnitTilePicture(UnitTile tile) {
    // The enum's value is the index, so the order here must follow UnitTile.
    static std::array<Surface, 3> tiles{
        RaisedTile(Rgb(240, 255, 240), Rgb(225, 225, 255), Rgb(200, 200, 255)),
        RaisedTile(Rgb(255, 240, 240), Rgb(255, 225, 225), Rgb(255, 200, 200)),
        RaisedTile(Rgb(255, 240, 200), Rgb(255, 230, 180), Rgb(255, 215, 130)),
    };
    return tiles.at(static_cast<std::size_t>(tile));
}

const Surface& SquareMask() {
    static const Surface pattern = Checkerboard(kWhite, kBlack);
    return pattern;
}

const Surface& SquareMask2() {
    static const Surface pattern = Checkerboard(kBlack, kGrey);
    return pattern;
}

void DarkenSquares(Surface& picture, Rect area) {
    area = Intersection(area, picture.bounds());
    if (area.empty()) return;
    // Whole squares: from the square of the first pixel to the end of the square of the last.
    const auto roundUp = [](int v) { return (v + 31) / 32 * 32; };
    // Pixels 40 to 69 across and 10 to 32 down, for example, widen to 32 to 95 and 0 to 63. The
    // first cut to the picture keeps the numbers from being negative, where the division would
    // round towards zero and miss the square; the second cut serves pictures that do not end on a
    // whole square.
    const Rect squares = Intersection(
        {area.left / 32 * 32, area.top / 32 * 32, roundUp(area.right), roundUp(area.bottom)}, picture.bounds());
    for (int y = squares.top; y < squares.bottom; ++y) {
        const auto row = picture.Row(y);
        const auto mask = SquareMask().Row(y % 32);
        const auto mask2 = SquareMask2().Row(y % 32);
        for (int x = squares.left; x < squares.right; ++x) {
            const auto i = static_cast<std::size_t>(x);
            const auto m = static_cast<std::size_t>(x % 32);
            // Where x + y is even the pixel passes unchanged; elsewhere it turns black and then
            // grey, so darkening a square twice gives the same result as once.
            row[i] = (row[i] & mask[m]) ^ mask2[m];
        }
    }
}

void SizeViewPictures() {
    for (Canvas& picture : ViewPictures()) {
        picture.surface.Resize(MainPixelWidth, MainPixelHeight, picture.background);
    }
}

void EmptyPaintedArea() {
    // The corners start crossed over, so the first GrowPaintedArea yields just its own rectangle:
    // in a view of 480 by 480, adding (32, 32) to (63, 63) leaves exactly those corners.
    PaintedAreaX1 = MainPixelWidth;
    PaintedAreaY1 = MainPixelHeight;
    PaintedAreaX2 = -1;
    PaintedAreaY2 = -1;
}

bool IsPaintedAreaEmpty() { return PaintedAreaX2 < PaintedAreaX1 || PaintedAreaY2 < PaintedAreaY1; }

void GrowPaintedArea(int x1, int y1, int x2, int y2) {
    PaintedAreaX1 = std::min(PaintedAreaX1, x1);
    PaintedAreaY1 = std::min(PaintedAreaY1, y1);
    PaintedAreaX2 = std::max(PaintedAreaX2, x2);
    PaintedAreaY2 = std::max(PaintedAreaY2, y2);
}

void SaveScreen() {
    // A second call keeps the first copy; copying again would take in whatever was drawn on the
    // view since.
    if (IsScreenSaved) return;
    MainPicture(1).surface.Copy(MainPicture(0).surface, {0, 0});
    IsScreenSaved = true;
}

void ClearPicture() {
    if (!IsScreenSaved) return;
    IsPictureDrawn = false;
    IsCursorVisible = false;
    if (!IsPaintedAreaEmpty()) RestoreScreenRect(PaintedAreaX1, PaintedAreaY1, PaintedAreaX2, PaintedAreaY2);
}

void RestoreScreenRect(int x1, int y1, int x2, int y2) {
    if (!IsScreenSaved) return;
    // The far corner is inclusive in the arguments but exclusive in Rect, hence the added 1.
    const Rect area{x1, y1, x2 + 1, y2 + 1};
    MainPicture(0).surface.Copy(MainPicture(1).surface, area, {x1, y1});
}

namespace {

/// Squares far off the map, as scripts may name them, give pixels held within 32 bits.
int HeldPixel(std::int64_t pixel) {
    return static_cast<int>(
        std::clamp<std::int64_t>(pixel, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Counts in 64 bits until the end, since a far square times 32 would overflow an int. With
// MainWidth 15 and MapX 10, column 10 starts at pixel 224, or at 240 in the wide view.
int MapToPixelX(int x) {
    // The wide view centres the middle square, so its columns sit half a square to the right.
    return HeldPixel((std::int64_t{(MainWidth + 1) / 2} + x - MapX) * 32 - (NewGUIMode ? 16 : 32));
}

int MapToPixelY(int y) { return HeldPixel((std::int64_t{(MainHeight + 1) / 2} + y - MapY) * 32 - 32); }

int PixelToMapX(int px) {
    // A pixel outside the view counts as one on its edge. With MainWidth 15 and MapX 10, pixels
    // 224 to 255 give column 10 in the normal view. Near the map's border the result can be a
    // square off the map, so callers must check it.
    px = std::clamp(px, 0, MainPixelWidth - 1);
    if (NewGUIMode) return (px + 16) / 32 + MapX - (MainWidth + 1) / 2;
    return px / 32 + 1 + MapX - (MainWidth + 1) / 2;
}

int PixelToMapY(int py) {
    py = std::clamp(py, 0, MainPixelHeight - 1);
    return py / 32 + MapY - (MainHeight + 1) / 2 + 1;
}

}  // namespace qel::GUI
