// ChangeTerrain, ChangeLayer, ClearLayer and ChangeMap: the map changes while a stage runs, and
// the changed squares are drawn again in the current draw mode.
#include "commands/conventions.h"
#include "commands/registry.h"
#include "data/terrain.h"
#include "map/map_file.h"
#include "map/map_grid.h"
#include "map/terrain_images.h"
#include "platform/drawing.h"
#include "platform/window.h"
#include "shell/busy_pointer.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "support/folders.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

using Map::LayerKind;

// Only a suffix at the very end of the name counts; the same text elsewhere stays part of the name
// and is searched for as it is.
constexpr TextView kLocal = u"(ローカル)";

struct TerrainChoice {
    int id;
    bool isLocal;
};

// Taken by value because the suffix is cut off before the search: 平地(ローカル) is looked up as 平地 with
// isLocal set. The rest must match a terrain's name exactly. The first match in the list's order
// wins, and with no match the error shows the name without its suffix.
TerrainChoice FindTerrain(Text name) {
    bool isLocal = false;
    // The length is tested first, since the unsigned subtraction would wrap around for a name
    // shorter than the suffix.
    if (name.size() >= kLocal.size() && TextView{name}.substr(name.size() - kLocal.size()) == kLocal) {
        name.resize(name.size() - kLocal.size());
        isLocal = true;
    }
    const TerrainDataList& terrains = Qel::TerrainList();
    for (int n = 1; n <= terrains.Count(); ++n) {
        const int id = terrains.OrderedID(n);
        if (terrains.Name(id) == name) return {id, isLocal};
    }
    throw ScriptError{Concat(u"「", name, u"」という地形は存在しません")};
}

struct SquareArg {
    int x;
    int y;
};

// Reads x from argument n and y from the one after it. Squares count from 1 and the far edge is
// included: on a map 20 wide, 1 and 20 pass while 0 and 21 throw. Callers index the grid with the
// result unchecked, so this has to run before Map::MapData.
SquareArg CheckedSquare(CmdData& line, int n) {
    const int x = line.GetArgAsLong(n);
    const int y = line.GetArgAsLong(n + 1);
    if (x < 1 || x > Map::MapWidth) throw ScriptError{Concat(u"Ｘ座標の値は1～", Map::MapWidth, u"で指定してください")};
    if (y < 1 || y > Map::MapHeight)
        throw ScriptError{Concat(u"Ｙ座標の値は1～", Map::MapHeight, u"で指定してください")};
    return {x, y};
}

[[noreturn]] void ThrowMissingChip(int terrain, int chip) {
    throw ScriptError{
        Concat(u"マップビットマップ「", Qel::TerrainList().Bitmap(terrain), chip, u".bmp", u"」が見つかりません")};
}

// Opaque replaces the whole square in the view; Keyed leaves out the chip's white pixels, so what
// the view already shows there stays visible.
enum class ViewCopy { Opaque, Keyed };

// After the grid holds the square's new values: the backgrounds, then the view or the unit on it.
void RepaintSquare(int x, int y, bool withLayer, ViewCopy copy) {
    // The backgrounds are renewed even under a unit. An empty result means there is no chip to
    // copy into the view.
    const std::optional<Surface> chip = GUI::RepaintBackgroundSquare(x, y, withLayer);
    if (Unit* unit = Map::UnitGrid(x, y)) {
        // The square is vacated and the old drawing erased first, so that StandBy places the unit
        // on an empty square and not on one it still holds itself. The view is not copied to
        // directly in this case.
        Map::UnitGrid(x, y) = nullptr;
        GUI::EraseUnitBitmap(x, y, false);
        unit->StandBy(x, y, u"非同期");
        return;
    }
    if (!chip) return;
    Surface& view = GUI::MainPicture(0).surface;
    const Point at{GUI::MapToPixelX(x), GUI::MapToPixelY(y)};
    if (copy == ViewCopy::Opaque) {
        view.Copy(*chip, at);
    } else {
        CopyKeyed(view, *chip, chip->bounds(), at, Rgb(255, 255, 255));
    }
}

int ExecChangeTerrain(CmdData& line) {
    if (line.ArgNum() != 5) ThrowArgumentCount(CmdId::ChangeTerrain);
    const auto [x, y] = CheckedSquare(line, 2);
    const TerrainChoice terrain = FindTerrain(line.GetArgAsString(4));
    // A local chip is stored as a negative number: 5 with the suffix on the terrain's name becomes
    // -5, and that sign goes into both the file search and the grid.
    const int chip = terrain.isLocal ? -line.GetArgAsLong(5) : line.GetArgAsLong(5);
    // Looked for before the grid is written, so that a missing picture leaves the square as it was.
    if (Map::SearchTerrainImageFile(terrain.id, chip, x, y).empty()) ThrowMissingChip(terrain.id, chip);
    Map::SquareData& square = Map::MapData(x, y);
    square.terrain = terrain.id;
    square.picture = chip;
    RepaintSquare(x, y, false, ViewCopy::Opaque);
    return NextLine(line);
}

LayerKind LayerKindWord(TextView word) {
    if (word == u"通常") return LayerKind::Normal;
    if (word == u"情報限定") return LayerKind::InformationOnly;
    if (word == u"画像限定") return LayerKind::PictureOnly;
    throw ScriptError{u"ChangeLayerコマンドのOptionが不正です"};
}

int ExecChangeLayer(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 5 && count != 6) ThrowArgumentCount(CmdId::ChangeLayer);
    const auto [x, y] = CheckedSquare(line, 2);
    const TerrainChoice terrain = FindTerrain(line.GetArgAsString(4));
    const int chip = line.GetArgAsLong(5);
    const LayerKind kind = count == 6 ? LayerKindWord(line.GetArgAsString(6)) : LayerKind::Normal;
    // A layer of information only has no picture to show, so its chip needs no file and the square
    // is not repainted; the grid still records the chip number.
    const bool shows = kind != LayerKind::InformationOnly;
    if (shows && Map::SearchTerrainImageFile(terrain.id, chip, x, y).empty()) ThrowMissingChip(terrain.id, chip);
    Map::SquareData& square = Map::MapData(x, y);
    square.layerTerrain = terrain.id;
    square.layerPicture = chip;
    square.layerKind = kind;
    if (shows) RepaintSquare(x, y, true, ViewCopy::Keyed);
    return NextLine(line);
}

// What ClearLayer takes away: the whole layer, or just its picture or its terrain, in which case
// the other half stays in force.
enum class ClearWhat { Layer, Picture, Terrain };

ClearWhat ClearWord(TextView word) {
    // No option means the whole layer, the same as 通常. ExecClearLayer passes an empty word when
    // the line has none.
    if (word.empty() || word == u"通常") return ClearWhat::Layer;
    if (word == u"画像限定") return ClearWhat::Picture;
    if (word == u"情報限定") return ClearWhat::Terrain;
    throw ScriptError{u"ClearLayerコマンドの引数Optionが不正です"};
}

void ClearSquareLayer(int x, int y, ClearWhat what) {
    Map::SquareData& square = Map::MapData(x, y);
    // A square without a layer keeps its kind, so that it never points at a missing terrain.
    if (square.layerKind == LayerKind::None || square.layerKind == LayerKind::Unset) return;
    switch (what) {
        case ClearWhat::Layer:
            square.layerTerrain = Map::kNoLayer;
            square.layerPicture = Map::kNoLayer;
            square.layerKind = LayerKind::None;
            break;
        // Taking one half away is only a change of kind: without its picture the layer is left as
        // information only, and its terrain and chip numbers stay in the grid.
        case ClearWhat::Picture: square.layerKind = LayerKind::InformationOnly; break;
        // Returns without repainting, because the picture stays and the square looks the same as
        // before.
        case ClearWhat::Terrain: square.layerKind = LayerKind::PictureOnly; return;
    }
    RepaintSquare(x, y, false, ViewCopy::Keyed);
}

// The count includes the command's own name. One or two arguments clear the whole map, the second
// being the option; three or four clear the square given by arguments 2 and 3, the fourth being
// the option.
int ExecClearLayer(CmdData& line) {
    const int count = line.ArgNum();
    if (count > 4) ThrowArgumentCount(CmdId::ClearLayer);
    const ClearWhat what = ClearWord(count == 2   ? line.GetArgAsString(2)
                                     : count == 4 ? line.GetArgAsString(4)
                                                  : Text{});
    if (count >= 3) {
        const auto [x, y] = CheckedSquare(line, 2);
        ClearSquareLayer(x, y, what);
        return NextLine(line);
    }
    for (int x = 1; x <= Map::MapWidth; ++x) {
        for (int y = 1; y <= Map::MapHeight; ++y) ClearSquareLayer(x, y, what);
    }
    return NextLine(line);
}

int ExecChangeMap(CmdData& line) {
    const int count = line.ArgNum();
    // The third argument is read only when the count says it is there; other wrong counts are left
    // to the next check.
    if (count == 3 && line.GetArgAsString(3) != u"非同期")
        throw ScriptError{u"ChangeMapコマンドのオプションが不正です"};
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::ChangeMap);
    const bool late = count == 3;
    const Text mode = late ? Text{u"非同期"} : Text{};
    const Text file = line.GetArgAsString(2);
    // Lives until the function returns, so it covers the loading and the redrawing as well.
    const GUI::BusyPointer busy;
    // Units on the map or aboard a carrier are withdrawn while the old map is still loaded, since
    // their positions belong to its grid.
    for (Unit* unit : Units::Snapshot()) {
        if (unit->Status == UnitStatus::Deployed || unit->Status == UnitStatus::Stored) unit->Escape(mode);
    }
    // An empty file name is passed on as empty, not as the bare scenario folder.
    Map::LoadMapData(file.empty() ? Text{} : Concat(Qel::ScenarioPath, file));
    GUI::SetupBackground(u"", mode, 0, 0);
    GUI::RedrawScreen(late);
    return NextLine(line);
}

constexpr Command kMapChangeCommands[] = {
    {CmdId::ChangeTerrain, ExecChangeTerrain},
    {CmdId::ChangeLayer, ExecChangeLayer},
    {CmdId::ClearLayer, ExecClearLayer},
    {CmdId::ChangeMap, ExecChangeMap},
};

}  // namespace

void RegisterMapChangeCommands() { RegisterCommands(kMapChangeCommands); }

}  // namespace qel::Commands
