/*
 * Rebuilds the grid of unit pointers from the roster after the map section of a save has been
 * read.
 */
#include "base/errors.h"
#include "map/map_grid.h"
#include "map/map_save.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Map {

Text RestoreMapData(RecordReader& reader) {
    Text next = RestoreMapSection(reader);
    RebuildUnitGrid();
    return next;
}

void RebuildUnitGrid() {
    UnitGrid.Fill(nullptr);
    for (int i = 1; i <= Units::Count(); ++i) {
        Unit& unit = Units::At(i);
        if (unit.Status != UnitStatus::Deployed) continue;
        // Throwing here leaves the grid partly filled, with the units placed so far.
        if (!IsInside(unit.X, unit.Y)) throw RecordError{u"a deployed unit stands off the saved map"};
        UnitGrid(unit.X, unit.Y) = &unit;
    }
}

}  // namespace qel::Map
