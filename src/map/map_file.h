// Map files: the terrain of every square, column by column, with an optional layer.
#pragma once

#include "base/errors.h"
#include "base/text.h"

namespace qel::Map {

/// A map file names a terrain number that the terrain table does not define.
class UndefinedTerrainError : public RecordError {
public:
    explicit UndefinedTerrainError(int id);
    int id() const { return id_; }

private:
    int id_;
};

/// Reads a map file's text into the grid. RecordError when the text is damaged (a value that is
/// no number, an early end, a size that the text cannot hold); UndefinedTerrainError for an unknown
/// terrain. The grid is changed only when the whole text is sound.
void ReadMapText(TextView text);

/// Loads the map at `path`, or the blank map when the path is empty or names no file. A damaged
/// file or an unknown terrain is reported and ends the program.
void LoadMapData(TextView path);

/// The map where none is given: the view's width, every square blank.
void MakeBlankMap();

}  // namespace qel::Map
