// The map command 全体マップ: the whole map with its units, reduced into the middle of the view,
// while a message counts the allied and the enemy units.
#include "player/global_map.h"

#include <cstdint>

#include "base/scope.h"

#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "platform/drawing.h"
#include "player/commands.h"
#include "shell/gui_lock.h"
#include "shell/main_window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

constexpr int kSquare = 32;
constexpr int kReducedSide = 300;
constexpr Colour kGrey = Rgb(192, 192, 192);
constexpr Colour kBlack = Rgb(0, 0, 0);

// The black lines that tell where a unit stands: under the sky's line, the water's, or both.
void DrawAreaLines(Surface& picture, const Unit& unit, int x, int y) {
    // A line is one pixel high and as wide as the square.
    const auto line = [&picture, x](int row) { picture.Fill(Rect{x, row, x + kSquare, row + 1}, kBlack); };
    switch (unit.Area.Kind()) {
        case Area::Air: line(y + 28); break;
        case Area::Underwater: line(y + 3); break;
        case Area::Underground:
            line(y + 28);
            line(y + 3);
            break;
        case Area::Space:
            if (Map::TerrainClass(unit.X, unit.Y) == u"月面") line(y + 28);
            break;
        default: break;
    }
}

// Columns and rows count from 1, pixels from 0: column 3, row 2 is drawn at (64, 32). A unit with
// no action left takes the picture from the acted row, except a 地形ユニット, which keeps the normal
// one.
void DrawUnit(Surface& picture, Unit& unit, int column, int row) {
    const int x = (column - 1) * kSquare;
    const int y = (row - 1) * kSquare;
    const bool fresh = unit.Action() > 0 || unit.IsFeatureAvailable(u"地形ユニット");
    const Rect from = GUI::UnitBitmapRect(unit.BitmapID, fresh ? GUI::UnitRow::Normal : GUI::UnitRow::Acted);
    picture.Copy(GUI::UnitBitmapStrip(), from, {x, y});
    DrawAreaLines(picture, unit, x, y);
}

// The count waits for the player, whatever paging was on.
void ShowUnitCount(const UnitCount& count) {
    // The former mode returns when this goes out of scope.
    const ScopedValue paging{GUI::AutoMessageMode, false};
    GUI::OpenMessageForm();
    GUI::DisplayMessage(u"システム", Concat(u"味方ユニット： ", count.allies, u";", u"敵ユニット  ： ", count.enemies));
    GUI::CloseMessageForm();
}

}  // namespace

// A map of 40 by 20 gives 300 by 150, since 20 * 300 / 40 is 150; a square map takes the last line
// and gives 300 by 300. Empty sizes return early, which also keeps the divisor from being zero.
// The products are 64 bits wide so that they cannot overflow an int.
Size ReducedMapSize(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::int64_t w = width;
    const std::int64_t h = height;
    if (h < w) return {kReducedSide, static_cast<int>(h * kReducedSide / w)};
    return {static_cast<int>(w * kReducedSide / h), kReducedSide};
}

Surface WholeMapPicture() {
    Surface picture{Map::MapWidth * kSquare, Map::MapHeight * kSquare};
    // The terrain goes in first, as the units are drawn over it.
    picture.Copy(GUI::BackPicture().surface, {0, 0});
    for (int column = 1; column <= Map::MapWidth; ++column) {
        for (int row = 1; row <= Map::MapHeight; ++row) {
            Unit* unit = Map::UnitGrid(column, row);
            if (unit != nullptr && unit->BitmapID > 0) DrawUnit(picture, *unit, column, row);
        }
    }
    return picture;
}

// Carried units count too, so the message can give more units than the picture shows.
UnitCount CountUnitsInPlay() {
    UnitCount count;
    for (int i = 1; i <= Units::Count(); ++i) {
        const Unit& unit = Units::At(i);
        if (!IsOnMapOrStored(unit)) continue;
        ++(IsAllySide(unit.Party0()) ? count.allies : count.enemies);
    }
    return count;
}

// The order matters: the reduced map must reach the view before the message opens, because the
// message holds the command until the player has read it. Only then is the background set back to
// white and the normal screen drawn over the picture.
void GlobalMapCommand() {
    GUI::GUILocked lock;
    Canvas& view = GUI::MainPicture(0);
    view.background = kGrey;
    view.surface.Fill(kGrey);

    const Size reduced = ReducedMapSize(Map::MapWidth, Map::MapHeight);
    const Surface whole = WholeMapPicture();
    // Centres the picture: in a view 480 pixels wide, a width of 300 starts at 90. The grey fill
    // remains visible around it.
    const Point at{(GUI::MainPixelWidth - reduced.width) / 2, (GUI::MainPixelHeight - reduced.height) / 2};
    Stretch(view.surface, Rect::At(at, reduced), whole, whole.bounds());
    GUI::RefreshView();

    ShowUnitCount(CountUnitsInPlay());

    view.background = Rgb(255, 255, 255);
    GUI::RefreshScreen();
}

}  // namespace qel::Commands
