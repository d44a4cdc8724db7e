/*
 * Writes the map into a save and reads it back. RestoreMapSection must read in the very order in
 * which SaveMapData writes: names, size, terrain, view position, then layers. Each restored value
 * is compared with the one in force, and a difference marks the background for rebuilding. Values
 * enter the grid as they are read, so an error partway leaves the earlier ones in place.
 */
#include "map/map_save.h"

#include "base/records.h"
#include "data/terrain.h"
#include "map/map_grid.h"
#include "map/view_port.h"
#include "support/folders.h"
#include "support/map_view.h"

namespace qel::Map {
namespace {

constexpr TextView kMapOnlyMark = u"(マップ限定)";
constexpr TextView kLayerMark = u"Layer";

// The flag travels as a suffix of the mode, and RestoreDrawMode takes it off again.
Text SavedDrawMode() { return IsMapOnlyFilter ? Concat(MapDrawMode, kMapOnlyMark) : MapDrawMode; }

/// A name under the scenario folder is kept relative, so that the save moves with the scenario.
Text SavedFileName() {
    const TextView name{MapFileName};
    const TextView folder{Qel::ScenarioPath};
    // Exactly the folder's characters are cut, so RestoredFileName gets the full name back by
    // putting the scenario path in front. A name outside the folder is saved whole.
    if (!folder.empty() && name.starts_with(folder)) return Text{name.substr(folder.size())};
    return Text{name};
}

bool IsAbsolute(TextView path) { return Contains(path, u':') || path.starts_with(u'\\') || path.starts_with(u'/'); }

/// An empty name (no map was loaded) stays empty.
Text RestoredFileName(TextView saved) {
    if (saved.empty() || IsAbsolute(saved)) return Text{saved};
    return Concat(Qel::ScenarioPath, saved);
}

[[noreturn]] void Damaged(const char16_t* what) { throw RecordError{what}; }

int ReadTerrain(RecordReader& reader, bool layer) {
    const int id = reader.ReadInt();
    const bool inTable = id >= 0 && id <= TerrainDataList::kMaxID;
    // The number 10000 passes only where a layer is read; as base terrain it is refused.
    if (!inTable && !(layer && id == kNoLayer)) Damaged(u"a terrain number of the saved map is out of range");
    return id;
}

/// Any kind goes with any layer terrain: clearing only the picture of a square without a layer
/// leaves a kind that reads the layer with no layer terrain, and the square then counts as its base.
LayerKind ReadLayerKind(RecordReader& reader) {
    const int kind = reader.ReadInt();
    // Checked before the cast, so that the enum receives only 0 to 4, the values it names.
    if (kind < static_cast<int>(LayerKind::Unset) || kind > static_cast<int>(LayerKind::PictureOnly)) {
        Damaged(u"a layer kind of the saved map is unknown");
    }
    return static_cast<LayerKind>(kind);
}

template <class T>
void Update(T& value, T saved, bool& changed) {
    // The flag is raised but never lowered here, so one flag can gather the differences of the
    // whole section.
    if (value == saved) return;
    value = saved;
    changed = true;
}

void RestoreDrawMode(TextView saved, bool& changed) {
    // Mode and flag are compared in their joined form, so a difference in the flag alone counts as
    // a change too.
    if (saved == SavedDrawMode()) return;
    IsMapOnlyFilter = saved.ends_with(kMapOnlyMark);
    MapDrawMode = IsMapOnlyFilter ? saved.substr(0, saved.size() - kMapOnlyMark.size()) : saved;
    View().ClearUnitPictures();
    changed = true;
}

void RestoreSize(RecordReader& reader) {
    const int width = reader.ReadInt();
    const int height = reader.ReadInt();
    // Every square takes a record of at least three characters.
    const bool possible = width >= 1 && height >= 1 && width <= kMaxMapSide && height <= kMaxMapSide &&
                          static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= reader.CharactersLeft();
    if (!possible) Damaged(u"the size of the saved map cannot be");
    // SetMapSize empties every table. A map of the same size is left alone, so its squares are
    // still there to be compared with the saved ones.
    if (width != MapWidth || height != MapHeight) SetMapSize(width, height);
}

}  // namespace

void SaveMapData(RecordWriter& writer) {
    writer.Write(SavedFileName(), SavedDrawMode());
    writer.Write(MapWidth, MapHeight);
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) writer.Write(MapData(x, y).terrain, MapData(x, y).picture);
    }
    writer.Write(GUI::MapX, GUI::MapY);
    writer.Write(kLayerMark);
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            const SquareData& square = MapData(x, y);
            writer.Write(square.layerTerrain, square.layerPicture, static_cast<int>(square.layerKind));
        }
    }
}

Text RestoreMapSection(RecordReader& reader) {
    bool changed = false;
    const Text fileName = RestoredFileName(reader.ReadText());
    const Text drawMode = reader.ReadText();
    Update(MapFileName, fileName, changed);
    RestoreDrawMode(drawMode, changed);

    RestoreSize(reader);
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            SquareData& square = MapData(x, y);
            Update(square.terrain, ReadTerrain(reader, false), changed);
            Update(square.picture, reader.ReadInt(), changed);
        }
    }
    // Read after RestoreSize, because a new size puts the view back to its middle. A different
    // position does not mark the map dirty.
    GUI::MapX = reader.ReadInt();
    GUI::MapY = reader.ReadInt();

    // The layer part is optional. If this value is not the mark, it is already the one that
    // follows the section and goes to the caller; otherwise the layers are read and one more value
    // is fetched.
    Text next = reader.ReadText();
    if (next == kLayerMark) {
        for (int x = 1; x <= MapWidth; ++x) {
            for (int y = 1; y <= MapHeight; ++y) {
                SquareData& square = MapData(x, y);
                Update(square.layerTerrain, ReadTerrain(reader, true), changed);
                Update(square.layerPicture, reader.ReadInt(), changed);
                Update(square.layerKind, ReadLayerKind(reader), changed);
            }
        }
        next = reader.ReadText();
    }
    // Set but never cleared here: a map that was dirty before stays so even if the save matches
    // it.
    if (changed) IsMapDirty = true;
    return next;
}

}  // namespace qel::Map
