// The table of a unit's interchangeable forms and their values, shown by every screen that lets
// the player pick one.
#pragma once

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::Commands {

/// The linked form of that name when it is defined and may be used now; null otherwise, without a
/// message, since a form the data never defined is simply not one to change into.
Unit* AvailableForm(Unit& unit, TextView name);

/// The form's row: its name, values, terrain ranks and strongest weapon.
Text FormTableRow(Unit& unit, Unit& form);
/// The form's features' shown names, each once.
Text FormFeatureNames(Unit& form);
/// The info line over the rows; the terms are the unit's own words when one is given.
Text FormTableHeading(const Unit* unit = nullptr);

}  // namespace qel::Commands
