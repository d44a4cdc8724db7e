/*
 * Paints the whole map once into two backgrounds, a plain one and a darkened copy, and composes
 * the view from them at each refresh, so that scrolling reads no chip files. A change of terrain
 * shows only after SetupBackground or RepaintBackgroundSquare has redrawn it there. RefreshScreen
 * then copies the squares around MapX, MapY, taking the darkened background outside the area while
 * IsScreenMasked is set, and draws the units from their shared strip.
 */
#include "shell/map_view.h"

#include <map>
#include <tuple>

#include "map/map_grid.h"
#include "map/terrain_images.h"
#include "map/terrain_queries.h"
#include "platform/drawing.h"
#include "platform/files.h"
#include "platform/images.h"
#include "shell/graphics.h"
#include "shell/main_window.h"
#include "shell/main_window_chrome.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "support/error_report.h"
#include "support/settings.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::GUI {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kGridLine = Rgb(100, 100, 100);

/// Each chip file is read and decoded once per rebuild, and each chip filtered once, however
/// many squares show it.
class ChipCache {
public:
    struct Chip {
        bool found = false;
        Surface picture;
        int form = 0;
    };

    /// The square's chip in the draw mode; a base chip without a file is black.
    const Chip& Get(int terrain, int picture, bool isLayer, int x, int y) {
        // The layer flag belongs to the key because a layer chip is filtered with its white spared
        // and a base chip is not. The draw mode is not part of it, so a cache must not outlive a
        // change of mode.
        const Key key{terrain, picture, isLayer};
        if (const auto known = chips_.find(key); known != chips_.end()) {
            // The search records the file's form per square; a chip found before records it here.
            if (known->second.found) Map::MapImageNameForm(x, y) = known->second.form;
            return known->second;
        }
        Chip chip;
        const Text file = Map::SearchTerrainImageFile(terrain, picture, x, y);
        chip.found = !file.empty();
        if (chip.found) {
            chip.form = Map::MapImageNameForm(x, y);
            chip.picture = Decode(file);
        } else {
            chip.picture = Surface{32, 32, kBlack};
        }
        // White is also the colour that CopyKeyed leaves out for layers; a filter that tinted it
        // would turn the holes of the layer into solid patches.
        if (isLayer) TransparentColor = kWhite;
        FilterForDrawMode(chip.picture, isLayer);
        // A std::map keeps its elements in place when others are added, so a chip answered earlier
        // stays valid while the cache lives.
        return chips_.emplace(key, std::move(chip)).first->second;
    }

private:
    using Key = std::tuple<int, int, bool>;

    static Surface Decode(const Text& path) {
        ++BackgroundChipsDecoded;
        const auto bytes = ReadFileBytes(path);
        std::optional<Surface> image = bytes ? DecodeImage(*bytes) : std::nullopt;
        if (!image) {
            FatalError(Concat(u"マップ用ビットマップファイル\n", path, u"\nの読み込み中にエラーが発生しました。\n",
                              u"画像ファイルが壊れていないか確認して下さい。"));
        }
        // A chip of another size is cut or padded to its square.
        Surface chip{32, 32, kBlack};
        chip.Copy(*image, {0, 0});
        return chip;
    }
    std::map<Key, Chip> chips_;
};

// Colour and ratio count only in the mode フィルタ: asking for 夜 twice with different colours is no
// change, and the unit pictures survive it.
bool IsDrawModeChange(TextView mode, int colour, double ratio) {
    if (mode != Map::MapDrawMode) return true;
    return mode == u"フィルタ" && (colour != Map::MapDrawFilterColor || ratio != Map::MapDrawFilterTransparency);
}

const Surface& BaseChip(ChipCache& cache, int x, int y) {
    const Map::SquareData& square = Map::MapData(x, y);
    return cache.Get(square.terrain, square.picture, false, x, y).picture;
}

// Null means that nothing is laid over the base chip. A layer without a file has to end here as
// well, since the cache holds a black picture for it, which would hide the base.
const Surface* LayerChip(ChipCache& cache, int x, int y) {
    const Map::SquareData& square = Map::MapData(x, y);
    if (square.layerKind != Map::LayerKind::Normal && square.layerKind != Map::LayerKind::PictureOnly) return nullptr;
    if (square.layerTerrain == Map::kNoLayer || square.layerPicture == Map::kNoLayer) return nullptr;
    const ChipCache::Chip& chip = cache.Get(square.layerTerrain, square.layerPicture, true, x, y);
    return chip.found ? &chip.picture : nullptr;
}

void DrawSquareLines(Surface& back) {
    const Pen pen{.colour = kGridLine};
    const int w = MapPixelWidth;
    const int h = MapPixelHeight;
    DrawBox(back, {0, 0}, {w - 1, h - 1}, pen, Brush{});
    for (int i = 1; i < Map::MapWidth; ++i) DrawLine(back, {32 * i, -1}, {32 * i, h}, pen);
    for (int j = 1; j < Map::MapHeight; ++j) DrawLine(back, {0, 32 * j - 1}, {w, 32 * j - 1}, pen);
}

// The squares of the view, with the map column and row and the top-left pixel of each.
template <typename Draw>
void ForEachVisibleSquare(Draw draw) {
    const int firstX = PixelToMapX(0);
    const int lastX = PixelToMapX(MainPixelWidth - 1);
    const int firstY = PixelToMapY(0);
    const int lastY = PixelToMapY(MainPixelHeight - 1);
    // The view can reach past the map's edge: if the first column comes out as -6, the loop starts
    // at column 1 and the squares before it stay black. Going left to right within a row is what
    // lets BackgroundRun join neighbours.
    for (int y = std::max(firstY, 1); y <= std::min(lastY, Map::MapHeight); ++y) {
        for (int x = std::max(firstX, 1); x <= std::min(lastX, Map::MapWidth); ++x) {
            draw(x, y, Point{MapToPixelX(x), MapToPixelY(y)});
        }
    }
}

/// The background a square shows when no unit is drawn on it, else null.
const Surface* ShownBackground(int x, int y) {
    Unit* unit = Map::UnitGrid(x, y);
    const bool outside = IsScreenMasked && Map::MaskData(x, y) != Map::kInArea;
    // A BitmapID of 0 stands for a picture not made yet, so it is made on first sight; -1 stands
    // for a unit without one, whose square shows the bare background.
    if (unit != nullptr && unit->BitmapID == 0) unit->BitmapID = MakeUnitBitmap(*unit);
    if (unit != nullptr && unit->BitmapID != -1) return nullptr;
    return outside ? &MaskedBackPicture().surface : &BackPicture().surface;
}

void DrawUnitSquare(Surface& view, Unit& unit, int x, int y, Point at) {
    const bool outside = IsScreenMasked && Map::MaskData(x, y) != Map::kInArea;
    // Under the mask a unit inside the area takes the normal row whatever its state; only without
    // the mask does UnmaskedRow choose by the unit.
    const UnitRow row = outside ? UnitRow::Masked : IsScreenMasked ? UnitRow::Normal : UnmaskedRow(unit);
    if (unit.BitmapID > 0) view.Copy(UnitBitmapStrip(), UnitBitmapRect(unit.BitmapID, row), at);
    DrawAreaMark(view, unit, at.x, at.y, outside ? MarkStyle::Dotted : MarkStyle::Solid);
}

/// Squares side by side that show the same background, copied at once: row by row, a copy of many
/// squares costs hardly more than one of a single square.
class BackgroundRun {
public:
    explicit BackgroundRun(Surface& view) : view_(view) {}
    // The last run has no successor to push it out, so it is copied here; without this the last
    // squares visited would stay black.
    ~BackgroundRun() { Flush(); }
    BackgroundRun(const BackgroundRun&) = delete;
    BackgroundRun& operator=(const BackgroundRun&) = delete;

    void Add(const Surface& back, int x, int y, Point at) {
        const Rect square = Rect::At({(x - 1) * 32, (y - 1) * 32}, {32, 32});
        // The squares must meet both in the background and in the view. Column 3 of row 2 covers
        // pixels 64 to 96 across and column 4 starts at 96, so the run grows to 64 to 128; the
        // next row has another top and starts a new run. With no run open back_ is null and the
        // test fails at once.
        const bool follows = back_ == &back && squares_.right == square.left && squares_.top == square.top &&
                             at_.x + squares_.width() == at.x && at_.y == at.y;
        if (follows) {
            squares_.right = square.right;
            return;
        }
        Flush();
        back_ = &back;
        squares_ = square;
        at_ = at;
    }

    /// Copies the squares gathered so far, before a unit is drawn over a square of its own.
    void Flush() {
        if (back_ != nullptr) view_.Copy(*back_, squares_, at_);
        // Null marks the run as empty, so two units side by side flush twice and copy once.
        back_ = nullptr;
    }

private:
    Surface& view_;
    const Surface* back_ = nullptr;
    Rect squares_;
    Point at_;
};

void DrawVisibleSquares(Surface& view) {
    BackgroundRun run{view};
    ForEachVisibleSquare([&](int x, int y, Point at) {
        if (const Surface* back = ShownBackground(x, y)) {
            run.Add(*back, x, y, at);
            return;
        }
        run.Flush();
        DrawUnitSquare(view, *Map::UnitGrid(x, y), x, y, at);
    });
}

}  // namespace

void FilterForDrawMode(Surface& picture, bool keepTransparent) {
    const Text& mode = Map::MapDrawMode;
    const Graphics::Keep keep = keepTransparent ? Graphics::Keep::Transparent : Graphics::Keep::Nothing;
    if (mode == u"夜")
        Graphics::Dark(picture, keep);
    else if (mode == u"セピア")
        Graphics::Sepia(picture, keep);
    else if (mode == u"白黒")
        Graphics::Monotone(picture, keep);
    else if (mode == u"夕焼け")
        Graphics::SunsetFilter(picture, keep);
    else if (mode == u"水中")
        Graphics::WaterFilter(picture, keep);
    else if (mode == u"フィルタ") {
        Graphics::ColorFilter(picture, static_cast<Colour>(Map::MapDrawFilterColor), Map::MapDrawFilterTransparency,
                              keep);
    }
}

void SetupBackground(TextView drawMode, TextView purpose, int filterColour, double filterRatio) {
    Map::IsMapDirty = false;
    IsPictureDrawn = false;
    IsCursorVisible = false;
    if (IsDrawModeChange(drawMode, filterColour, filterRatio)) {
        // The strip itself, whoever listens to the roster, and every unit's place in it.
        ClearUnitBitmapStrip();
        Units::ClearUnitBitmap();
        // Stored before the first chip is loaded, because FilterForDrawMode reads the mode, the
        // colour and the ratio from here.
        Map::MapDrawMode = Text{drawMode};
        Map::MapDrawFilterColor = filterColour;
        Map::MapDrawFilterTransparency = filterRatio;
    }
    Surface& back = BackPicture().surface;
    if (purpose == u"ステータス") {
        back.Fill(kBlack);
        return;
    }
    // Centres the view on the map's top-left part: a width of 15 gives 15 / 2 + 1 = 8, the middle
    // of columns 1 to 15.
    MapX = MainWidth / 2 + 1;
    MapY = MainHeight / 2 + 1;

    ChipCache cache;
    BackgroundChipsDecoded = 0;
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) {
            const Point at{(x - 1) * 32, (y - 1) * 32};
            back.Copy(BaseChip(cache, x, y), at);
            if (const Surface* layer = LayerChip(cache, x, y)) CopyKeyed(back, *layer, layer->bounds(), at, kWhite);
        }
    }
    // The lines go in before the copy, so the darkened map carries them too.
    if (Qel::ShowSquareLine) DrawSquareLines(back);
    Surface& masked = MaskedBackPicture().surface;
    masked = back;
    DarkenSquares(masked, masked.bounds());
    if (!Map::MapFileName.empty() && purpose.empty()) RefreshScreen(false);
}

std::optional<Surface> RepaintBackgroundSquare(int x, int y, bool withLayer) {
    ChipCache cache;
    const Map::SquareData& square = Map::MapData(x, y);
    const ChipCache::Chip& base = cache.Get(square.terrain, square.picture, false, x, y);
    if (!base.found) return std::nullopt;
    Surface last = base.picture;
    Surface& back = BackPicture().surface;
    const Point at{(x - 1) * 32, (y - 1) * 32};
    back.Copy(last, at);
    if (withLayer) {
        if (const Surface* layer = LayerChip(cache, x, y)) {
            CopyKeyed(back, *layer, layer->bounds(), at, kWhite);
            last = *layer;
        }
    }
    if (Qel::ShowSquareLine) {
        const Pen pen{.colour = kGridLine};
        DrawLine(back, at, {x * 32, at.y}, pen);
        DrawLine(back, at, {at.x, y * 32}, pen);
    }
    Surface& masked = MaskedBackPicture().surface;
    const Rect area = Rect::At(at, {32, 32});
    masked.Copy(back, area, at);
    // Only the fresh copy is darkened; doing the whole surface again would darken the other
    // squares a second time.
    DarkenSquares(masked, area);
    return last;
}

void RefreshScreen(bool withoutRefresh) {
    if (Map::MapWidth <= 1) return;
    MapX = std::clamp(MapX, 1, Map::MapWidth);
    MapY = std::clamp(MapY, 1, Map::MapHeight);
    IsPictureDrawn = false;
    IsCursorVisible = false;
    EmptyPaintedArea();
    // A moved bar runs its change handler, which calls RefreshScreen again; that inner call draws
    // the view, so going on here would do the work twice.
    if (FollowScrollBars()) return;

    Surface& view = MainPicture(0).surface;
    view.Fill(kBlack);
    DrawVisibleSquares(view);
    IsScreenSaved = false;
    if (!withoutRefresh) RefreshView();
}

void RedrawScreen(bool withoutRefresh) {
    IsScreenMasked = false;
    RefreshScreen(withoutRefresh);
    NudgePointer();
}

void MaskScreen() {
    // The mask stays on for later refreshes too, until RedrawScreen or another writer clears it.
    // Map::MaskData has to be filled beforehand.
    IsScreenMasked = true;
    RefreshScreen(false);
}

}  // namespace qel::GUI
