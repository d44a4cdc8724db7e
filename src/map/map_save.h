// The map's section of suspend data, quick saves and restart data.
#pragma once

#include "base/text.h"

namespace qel {

class RecordReader;
class RecordWriter;

namespace Map {

void SaveMapData(RecordWriter& writer);
/// The section alone, without the units: RestoreMapData is this and RebuildUnitGrid.
Text RestoreMapSection(RecordReader& reader);
/// Puts the saved map back, marking it dirty when anything differs from the map in force, and
/// enters the deployed units in the unit grid. Answers the value that follows the section (the
/// music's name). RecordError for a damaged section.
Text RestoreMapData(RecordReader& reader);

/// Empties the unit grid and enters every deployed unit of the roster at its square, in roster
/// order. RecordError for a deployed unit off the map.
void RebuildUnitGrid();

}  // namespace Map
}  // namespace qel
