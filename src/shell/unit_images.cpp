/*
 * Finds, composes, caches and draws the 32 × 32 pictures of units on the map view. MakeUnitBitmap
 * looks up the file, then reuses the entry with the same file and side or has LoadUnitBitmap
 * compose a new one; the drawing code expects the entry number in unit.BitmapID. Drawing works on
 * two pages: MainPicture(0) is the view and MainPicture(1) its saved copy, which counts while
 * IsScreenSaved is set. The glides save the screen first, put back the saved pixels under each
 * frame and clear the flag at the end.
 */
#include "shell/unit_images.h"

#include "base/numbers.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "map/routes.h"
#include "map/terrain_queries.h"
#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/files.h"
#include "platform/images.h"
#include "platform/input.h"
#include "script/variables.h"
#include "shell/graphics.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/view_pictures.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/settings.h"
#include "units/pilot.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::GUI {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr int kPerBand = 15;

bool Has(const Unit& unit, TextView feature) { return unit.IsFeatureAvailable(Symbol{feature}); }

// An empty root is refused, since the name alone would then be tested as a path of its own.
bool IsRoot(TextView root, TextView name) { return !root.empty() && IsFile(Concat(root, name)); }

bool InScenarioOrApp(TextView name) { return IsRoot(Qel::AppPath, name) || IsRoot(Qel::ScenarioPath, name); }

Text UnitOrBitmapFolder(TextView b) {
    return Contains(b, u"\\") ? Concat(u"Bitmap\\", b) : Concat(u"Bitmap\\Unit\\", b);
}

// A terrain unit named like a chip ("plain3.bmp") takes the chip written with four digits.
Text TerrainUnitName(TextView b) {
    if (Text direct = Concat(u"Bitmap\\Map\\", b); InScenarioOrApp(direct)) return direct;
    if (b.size() >= 5) {
        // Walks back over the digits and minus signs before the four-character extension and stops
        // at the first other character. For "plain3.bmp" the head is "plain" and the number 3,
        // which gives "plain0003.bmp", looked for in Bitmap\Map and otherwise expected in
        // Bitmap\Map\plain. If no terrain has that head, the name is treated like that of an
        // ordinary unit.
        for (std::size_t i = b.size() - 4; i-- > 0;) {
            const char16_t c = b[i];
            if ((c >= u'0' && c <= u'9') || c == u'-') continue;
            const TextView head = b.substr(0, i + 1);
            const TerrainDataList& terrains = Qel::TerrainList();
            for (int n = 1; n <= terrains.Count(); ++n) {
                if (terrains.Bitmap(terrains.OrderedID(n)) != head) continue;
                const int number = StrToLng(b.substr(i + 1, b.size() - 4 - (i + 1)));
                Text digits = Concat(number);
                while (digits.size() < 4) digits.insert(digits.begin(), u'0');
                const Text file = Concat(head, digits, u".bmp");
                const Text flat = Concat(u"Bitmap\\Map\\", file);
                return InScenarioOrApp(flat) ? flat : Concat(u"Bitmap\\Map\\", head, u"\\", file);
            }
            break;
        }
    }
    return UnitOrBitmapFolder(b);
}

Text FirstInRoots(TextView name) {
    for (TextView root : {TextView{Qel::ScenarioPath}, TextView{Qel::ExtDataPath}, TextView{Qel::ExtDataPath2},
                          TextView{Qel::AppPath}}) {
        if (IsRoot(root, name)) return Concat(root, name);
    }
    return {};
}

Text DummyUnitFileName(Unit& unit) {
    if (unit.CountPilot() == 0) return {};
    Pilot* pilot = unit.MainPilot();
    Text name;
    if (unit.FeatureData(Symbol{u"ダミーユニット"}) != u"ユニット画像使用") {
        name = Concat(u"\\Bitmap\\Pilot\\", pilot->Bitmap());
    } else {
        const Text variable = Concat(u"搭乗ユニット[", pilot->ID, u"]");
        const Text boarded = Expression::GetValueAsString(variable);
        Unit* other = boarded.empty() ? nullptr : Units::Item(boarded);
        // A name that leads to no unit gives no picture.
        if (other == nullptr) return {};
        name = Concat(u"\\Bitmap\\Unit\\", other->Bitmap());
    }
    // The file name "-.bmp" stands for no picture. The backslash in the test comes from the
    // folder, so a name such as "a-.bmp" is not caught.
    if (Contains(name, u"\\-.bmp")) return {};
    return FirstInRoots(name);
}

Surface& PartyTile(Side side) {
    switch (side) {
        case Side::Enemy: return UnitTilePicture(UnitTile::Enemy);
        case Side::Neutral: return UnitTilePicture(UnitTile::Neutral);
        default: return UnitTilePicture(UnitTile::Ally);
    }
}

void ReportUnreadable(TextView file) {
    ErrorMessage(Concat(u"ユニット用ビットマップファイル\n", file, u"\nの読み込み中にエラーが発生しました。\n",
                        u"画像ファイルが壊れていないか確認して下さい。"));
}

std::optional<Surface> LoadImage(TextView file) {
    const auto bytes = ReadFileBytes(file);
    if (!bytes) return std::nullopt;
    return DecodeImage(*bytes);
}

// Waits until stepTime after the last frame, then counts on from the real time and not from the
// deadline. A slow frame is thus not made up for by shorter ones: with t at 1000 and steps of 20,
// a frame finished at 1030 passes without a wait, and the next deadline is 1050.
void Pause(Millis& t, Millis stepTime) {
    const Millis deadline = t + stepTime;
    while (Now() < deadline) WaitUntil(deadline);
    t = Now();
}

// Allows one square beyond the full columns and rows: with MainWidth 15 and MapX 20, columns 12 to
// 28 pass. In the wide view column 12 starts at pixel -16, so half of it can be seen.
bool IsOutsideView(int x, int y) {
    const int halfW = (MainWidth + 1) / 2;
    const int halfH = (MainHeight + 1) / 2;
    return x < MapX - halfW || x > MapX + halfW || y < MapY - halfH || y > MapY + halfH;
}

// The unit's normal row with its solid mark, as it glides over the view.
Surface MovingPicture(Unit& unit) {
    Surface picture{32, 32};
    const int entry = unit.BitmapID;
    if (entry > 0) picture.Copy(UnitBitmapStrip(), UnitBitmapRect(entry, UnitRow::Normal), {0, 0});
    DrawAreaMark(picture, unit, 0, 0, MarkStyle::Solid);
    return picture;
}

void ShowView() {
    IsScreenSaved = false;
    if (IsMainFormVisible()) RefreshView();
}

void StepTo(Point& pos, Point next, const Surface& picture) {
    // The old place is restored before the picture moves on. This works only while the screen is
    // saved; otherwise RestoreScreenRect does nothing and the glide leaves a trail.
    RestoreScreenRect(pos.x, pos.y, pos.x + 31, pos.y + 31);
    pos = next;
    MainPicture(0).surface.Copy(picture, {pos.x, pos.y});
    if (IsMainFormVisible()) RefreshView();
}

}  // namespace

Surface& UnitBitmapStrip() {
    static Surface strip{32, 96};
    return strip;
}

// Entry 17 in the Acted row, for example, lies in column 2 of the second band, at (64, 128).
Rect UnitBitmapRect(int entry, UnitRow row) {
    return Rect::At({entry % kPerBand * 32, entry / kPerBand * 96 + static_cast<int>(row) * 32}, {32, 32});
}

void ClearUnitBitmapStrip() {
    UnitBitmapStrip() = Surface{32, 96};
    UnitBitmapCount = 0;
    // Index 0 is a filler in both lists, so entry numbers start at 1 and a BitmapID of 0 draws
    // nothing from the strip.
    UnitBitmapFiles.assign(1, Text{});
    UnitBitmapParties.assign(1, Side::Ally);
}

Text UnitBitmapFileName(Unit& unit) {
    const bool isDummy = Has(unit, u"ダミーユニット") && !Contains(unit.Name(), u"ステータス表示用ユニット");
    if (isDummy) return DummyUnitFileName(unit);

    const Text b = unit.Bitmap();
    Text name;
    if (Has(unit, u"地形ユニット")) {
        name = TerrainUnitName(b);
    } else if (b.size() >= 2 && b[1] == u':') {
        // A path with a drive letter is not put under a folder; the IsFile test further down
        // accepts it as it stands.
        name = b;
    } else {
        name = UnitOrBitmapFolder(b);
    }
    if (Contains(name, u"\\-.bmp")) return {};
    if (Text found = FirstInRoots(name); !found.empty()) return found;
    if (IsFile(name)) return name;
    // Marks the shared unit data only when the unit uses the picture that data names; a unit with
    // a different picture leaves the mark alone.
    if (unit.Data != nullptr && b == unit.Data->Bitmap0()) const_cast<UnitData*>(unit.Data)->IsBitmapMissing = true;
    return {};
}

void LoadUnitBitmap(Unit& unit, Surface& target, int x, int y, bool ownColours, Text& file) {
    if (file.empty()) file = UnitBitmapFileName(unit);

    const bool portrait =
        Contains(file, u"\\Pilot\\") || unit.FeatureData(Symbol{u"ダミーユニット"}) == u"ユニット画像使用";
    if (portrait && !file.empty()) {
        const auto image = LoadImage(file);
        if (!image) return ReportUnreadable(file);
        // Portraits are scaled to the square, so they need neither the side tile nor the 32 × 32
        // check, and the map's colour filter is not applied to them.
        Stretch(target, Rect::At({x, y}, {32, 32}), *image, image->bounds());
        return;
    }

    // At night a glowing unit is left out before the filter and laid over the tile after it, so
    // the filter changes the tile and the unit keeps its colours.
    const bool glow = Map::MapDrawMode == u"夜" && Has(unit, u"発光") && !ownColours && !Map::IsMapOnlyFilter;
    Surface composed = PartyTile(unit.Party0());
    std::optional<Surface> image;
    if (!file.empty()) {
        image = LoadImage(file);
        if (!image) return ReportUnreadable(file);
        if (image->size() != Size{32, 32}) {
            ErrorMessage(Concat(unit.Name(), u"のユニット画像が32x32の大きさになっていません"));
            return;
        }
        if (Has(unit, u"地形ユニット")) {
            composed = *image;
        } else if (!glow) {
            CopyKeyed(composed, *image, image->bounds(), {0, 0}, kWhite);
        }
    }
    if (!ownColours && !Map::IsMapOnlyFilter) {
        FilterForDrawMode(composed, false);
        if (glow && image) CopyKeyed(composed, *image, image->bounds(), {0, 0}, kWhite);
    }
    target.Copy(composed, {x, y});
}

int MakeUnitBitmap(Unit& unit) {
    if (Has(unit, u"非表示")) return -1;
    // A width of 32 marks the empty strip, as the first entry widens it to 480. Clearing it here
    // also resets the count and both lists before they are searched.
    if (UnitBitmapStrip().width() == 32) ClearUnitBitmapStrip();

    Text file = UnitBitmapFileName(unit);
    const Side party = unit.Party0();
    for (int i = 1; i <= UnitBitmapCount; ++i) {
        if (UnitBitmapFiles[static_cast<std::size_t>(i)] == file &&
            UnitBitmapParties[static_cast<std::size_t>(i)] == party) {
            return i;
        }
    }
    const int entry = ++UnitBitmapCount;
    UnitBitmapFiles.push_back(file);
    UnitBitmapParties.push_back(party);
    Surface& strip = UnitBitmapStrip();
    // Entry 14 still fits in the first band of 96 rows; entry 15 opens the second and makes the
    // strip 192 high.
    strip.Resize(kPerBand * 32, entry / kPerBand * 96 + 96);

    const Rect normal = UnitBitmapRect(entry, UnitRow::Normal);
    LoadUnitBitmap(unit, strip, normal.left, normal.top, false, file);
    for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 32; ++i) {
            // The mask blackens the pixels where i + j is odd, which gives the acted row. The
            // exclusive or then turns just those pixels grey for the masked row, since black
            // combined with grey gives grey.
            const Colour acted = strip.At(normal.left + i, normal.top + j) & SquareMask().At(i, j);
            strip.Set(normal.left + i, normal.top + 32 + j, acted);
            strip.Set(normal.left + i, normal.top + 64 + j, acted ^ SquareMask2().At(i, j));
        }
    }
    return entry;
}

UnitRow UnmaskedRow(Unit& unit) {
    return unit.Action() > 0 || Has(unit, u"地形ユニット") ? UnitRow::Normal : UnitRow::Acted;
}

void DrawAreaMark(Surface& target, const Unit& unit, int x, int y, MarkStyle style) {
    bool low = false;
    bool high = false;
    switch (unit.Area.Kind()) {
        case Area::Air: low = true; break;
        case Area::Underwater: high = true; break;
        case Area::Underground: low = high = true; break;
        case Area::Space: low = Map::TerrainClass(unit.X, unit.Y) == u"月面"; break;
        default: break;
    }
    const auto line = [&](int row) {
        if (style == MarkStyle::Solid) {
            target.Fill(Intersection(Rect{x, row, x + 31, row + 1}, target.bounds()), kBlack);
        } else {
            for (int i = 0; i < 16; ++i) target.Set(x + 1 + 2 * i, row, kBlack);
        }
    };
    if (low) line(y + 28);
    if (high) line(y + 3);
}

void PaintUnitBitmap(Unit& unit, TextView option) {
    if (unit.BitmapID == -1 || IsOutsideView(unit.X, unit.Y)) return;
    const int px = MapToPixelX(unit.X);
    const int py = MapToPixelY(unit.Y);
    const bool late = option == u"リフレッシュ無し";
    Surface* target = &MainPicture(0).surface;
    // The view is left as it is and the unit goes to the saved page; growing the painted area
    // makes the next ClearPicture bring it onto the view.
    if (late && IsScreenSaved) {
        target = &MainPicture(1).surface;
        GrowPaintedArea(std::max(px, 0), std::max(py, 0), std::min(px + 32, MainPixelWidth - 1),
                        std::min(py + 32, MainPixelHeight - 1));
    }
    if (unit.BitmapID > 0) target->Copy(UnitBitmapStrip(), UnitBitmapRect(unit.BitmapID, UnmaskedRow(unit)), {px, py});
    DrawAreaMark(*target, unit, px, py, MarkStyle::Solid);
    if (!late) ShowView();
}

void EraseUnitBitmap(int x, int y, bool refresh) {
    if (IsOutsideView(x, y) || IsPictureDrawn) return;
    // Brings the saved copy up to date before the square is changed on both pages, so that a later
    // restore does not bring the unit back.
    SaveScreen();
    const Rect square = Rect::At({(x - 1) * 32, (y - 1) * 32}, {32, 32});
    const Point at{MapToPixelX(x), MapToPixelY(y)};
    MainPicture(0).surface.Copy(BackPicture().surface, square, at);
    MainPicture(1).surface.Copy(BackPicture().surface, square, at);
    if (refresh) ShowView();
}

void MoveUnitBitmap(Unit& unit, int time, int steps) {
    if (steps < 1) return;
    const Millis stepTime = time / steps;
    SaveScreen();
    const Surface picture = MovingPicture(unit);
    const std::vector<Square> route = Map::SearchMoveRoute(unit.X, unit.Y);
    Millis t = stepTime > 0 ? Now() : 0;
    // A route without squares moves nothing, and the saved view is given up all the same.
    Point pos = route.empty() ? Point{} : Point{MapToPixelX(route.back().x), MapToPixelY(route.back().y)};
    // The route is stored from goal to start, so the loop runs from the last square down to index
    // 1, each time heading for the square before it in the list.
    for (std::size_t i = route.size(); i-- > 1;) {
        const Point target{MapToPixelX(route[i - 1].x), MapToPixelY(route[i - 1].y)};
        // Taken from where the picture really stands, so the remainder of the division carries
        // over: 32 pixels in 5 steps move it by 30, and the next square in the same direction then
        // has 34 to cover.
        const Point from = pos;
        for (int s = 0; s < steps; ++s) {
            StepTo(pos, {pos.x + (target.x - from.x) / steps, pos.y + (target.y - from.y) / steps}, picture);
            if (stepTime > 0) Pause(t, stepTime);
        }
    }
    IsScreenSaved = false;
}

void MoveUnitBitmap2(Unit& unit, int x1, int y1, int x2, int y2, int time, int steps) {
    if (steps < 1) return;
    const Millis stepTime = time / steps;
    SaveScreen();
    const Surface picture = MovingPicture(unit);
    Point pos{MapToPixelX(x1), MapToPixelY(y1)};
    if (Map::IsInside(x1, y1) && Map::UnitAtPoint(x1, y1) == &unit) {
        // The standing unit is wiped from both pages; left on the saved one, it would reappear
        // behind the gliding picture as the frames are restored.
        const Rect square = Rect::At({(x1 - 1) * 32, (y1 - 1) * 32}, {32, 32});
        MainPicture(0).surface.Copy(BackPicture().surface, square, pos);
        MainPicture(1).surface.Copy(BackPicture().surface, square, pos);
    }
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    Millis t = stepTime < 1 ? 0 : Now();
    const int stride = 32 / steps;
    // The longer leg goes first, and on a tie the vertical one. From (2, 3) to (5, 4) with 8 steps
    // that makes 24 frames across and 8 down, each moving 4 pixels.
    const bool xFirst = dy < dx;
    const auto leg = [&](bool alongX, int squares) {
        for (int s = 0; s < steps * squares; ++s) {
            const Point next = alongX ? Point{pos.x + sx * stride, pos.y} : Point{pos.x, pos.y + sy * stride};
            StepTo(pos, next, picture);
            if (stepTime >= 1) Pause(t, stepTime);
        }
    };
    leg(xFirst, std::max(dx, dy));
    leg(!xFirst, std::min(dx, dy));
    IsScreenSaved = false;
}

}  // namespace qel::GUI

namespace qel::GUI {

const Surface* UnitPanelImage(const Unit& unit) {
    // The message window copies the picture at once, so one buffer serves every call.
    static Surface picture{32, 32};
    Unit& shown = const_cast<Unit&>(unit);
    Text file;
    // Black goes in first, so a picture that fails to load does not leave the previous unit's in
    // the shared buffer.
    picture.Fill(Rgb(0, 0, 0));
    LoadUnitBitmap(shown, picture, 0, 0, true, file);
    return &picture;
}

}  // namespace qel::GUI
