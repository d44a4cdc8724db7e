/*
 * Turns the text of a map file into the grid. ReadMapText parses everything into a MapText before
 * Install touches the grid, so an error in the text leaves the old squares standing. LoadMapData
 * chooses between the file and the blank map, and turns the errors thrown while parsing into a
 * message and the end of the program.
 */
#include "map/map_file.h"

#include <vector>

#include "base/records.h"
#include "data/terrain.h"
#include "map/map_grid.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "support/error_report.h"
#include "support/game_state.h"
#include "support/map_view.h"

namespace qel::Map {
namespace {

constexpr int kHeaderlessSide = 20;
/// The screens that lay out lists on an empty map need more rows than the view has.
constexpr int kListScreenRows = 40;

bool OnlyBlanksFrom(TextView text, std::size_t position) {
    return text.find_first_not_of(u" \t\r\n", position) == TextView::npos;
}

int ReadTerrainID(RecordReader& reader) {
    const int id = reader.ReadInt();
    if (!Qel::TerrainList().IsDefined(id)) throw UndefinedTerrainError{id};
    return id;
}

/// Every pair takes at least three characters, so a size beyond that is a damaged header.
void CheckSize(int width, int height, std::size_t charactersLeft) {
    // The sides are tested before the product, which therefore stays at or below 1,000,000. A 20
    // by 20 map needs at least 400 characters left. Parse allocates its squares only after this
    // check.
    const bool possible = width >= 1 && height >= 1 && width <= kMaxMapSide && height <= kMaxMapSide &&
                          static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= charactersLeft;
    if (!possible) throw RecordError{u"the size of the map does not fit its file"};
}

struct MapText {
    int width = kHeaderlessSide;
    int height = kHeaderlessSide;
    std::vector<SquareData> squares;  // column by column
};

MapText Parse(TextView text) {
    RecordReader reader{Text{text}};
    MapText map;
    if (reader.ReadText() == u"MapData") {
        // This value is not used, but it must be consumed for the width and height to come next.
        reader.ReadValue();
        map.width = reader.ReadInt();
        map.height = reader.ReadInt();
    } else {
        // Without the header the value just read was already the first terrain number, so it has
        // to be read again as part of the squares.
        reader.Rewind();
    }
    CheckSize(map.width, map.height, text.size() - reader.position());
    map.squares.resize(static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height));
    for (SquareData& square : map.squares) {
        square.terrain = ReadTerrainID(reader);
        square.picture = reader.ReadInt();
    }
    // The test for blanks comes first because reading a value past the end would be an error.
    // Without a layer part the squares keep the defaults of SquareData, which mean no layer.
    if (OnlyBlanksFrom(text, reader.position()) || reader.ReadText() != u"Layer") return map;
    for (SquareData& square : map.squares) {
        const int id = reader.ReadInt();
        if (id != kNoLayer && !Qel::TerrainList().IsDefined(id)) throw UndefinedTerrainError{id};
        square.layerTerrain = id;
        square.layerPicture = reader.ReadInt();
        // The file stores no kind; it follows from the terrain number, so 10000 gives None and a
        // defined terrain gives Normal.
        square.layerKind = id == kNoLayer ? LayerKind::None : LayerKind::Normal;
    }
    return map;
}

void Install(const MapText& map) {
    SetMapSize(map.width, map.height);
    std::size_t next = 0;
    for (int x = 1; x <= map.width; ++x) {
        // The loops must run in the order of the file, with y innermost. On a map 20 rows high,
        // squares[19] is (1,20) and squares[20] is (2,1).
        for (int y = 1; y <= map.height; ++y) MapData(x, y) = map.squares[next++];
    }
}

[[noreturn]] void ReportUndefinedTerrain(int id) {
    ShowMessageBox(Concat(u"定義されていない", id, u"番の地形データが使われています"), u"Qel", MessageButtons::Ok,
                   MessageIcon::Critical);
    Qel::TerminateQel(ExitStatus::Failure);
}

[[noreturn]] void ReportDamagedFile(TextView path) {
    GUI::FatalError(Concat(u"マップファイル「", path, u"」のデータが不正です"));
}

}  // namespace

UndefinedTerrainError::UndefinedTerrainError(int id) : RecordError{Concat(u"undefined terrain ", id)}, id_(id) {}

void ReadMapText(TextView text) { Install(Parse(text)); }

void MakeBlankMap() {
    MapFileName.clear();
    const bool listScreen =
        Contains(Qel::ScenarioFileName, u"ステータス表示.") || Contains(Qel::ScenarioFileName, u"ランキング.");
    SetMapSize(GUI::MainWidth, listScreen ? kListScreenRows : GUI::MainHeight);
    MapData.Fill(SquareData{kBlankTerrain, 0, kNoLayer, kNoLayer, LayerKind::None});
}

void LoadMapData(TextView path) {
    if (path.empty() || !FileExists(path)) {
        MakeBlankMap();
        return;
    }
    // The name is set before the text is read, and stays set if reading fails; both failures end
    // the program.
    MapFileName = path;
    const std::optional<Text> text = ReadTextFile(path);
    if (!text) ReportDamagedFile(path);
    try {
        ReadMapText(*text);
    } catch (const UndefinedTerrainError& error) {
        // This handler must stand before the one for RecordError, its base class, which would
        // otherwise catch the error and lose the terrain number.
        ReportUndefinedTerrain(error.id());
    } catch (const RecordError&) {
        ReportDamagedFile(path);
    }
}

}  // namespace qel::Map
