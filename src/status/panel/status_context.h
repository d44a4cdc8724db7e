// What the blocks of one unit status share: the unit, the crew member shown, whether the unit's
// values are hidden from the player, and the two surfaces with their colours.
#pragma once

#include "base/text.h"
#include "status/panel/status_writer.h"

namespace qel {
class Unit;
class Pilot;
}  // namespace qel

namespace qel::Status {

struct UnitStatusContext {
    Unit& unit;
    /// The crew member shown; null for a unit with nobody aboard.
    Pilot* pilot;
    bool hidden;
    /// A map is loaded: counts of uses and the terrain mean something.
    bool withMap;
    Palette colours;
    StatusWriter& pilotLines;
    StatusWriter& unitLines;

    /// Term(word, width) for the shown unit.
    Text Term(TextView word, int width = 0) const;
};

/// The unit's values are hidden from the player.
bool AreValuesHidden(const Unit& unit);
/// The crew member that an index shows (see DisplayUnitStatus); may set the stored index to 1.
Pilot* ChoosePilot(Unit& unit, int pilotIndex);

// The blocks, in the order they are drawn. Each returns false when the status must stop.
bool DrawPilotBlock(UnitStatusContext& status);
void DrawPilotSkills(UnitStatusContext& status);
void DrawUnitValues(UnitStatusContext& status);
void DrawFeaturesAndItems(UnitStatusContext& status);
void DrawPrediction(UnitStatusContext& status);
void DrawWeaponsAndAbilities(UnitStatusContext& status);

/// The program-wide term, filled to the width.
Text Term0(TextView word, int width = 0);
/// The terrain name of a square, without a part in parentheses.
Text ShortTerrainName(int x, int y);
/// The data word as a whole number; 0 when missing or not numeric.
int WordAsNumber(TextView data, int position);

}  // namespace qel::Status
