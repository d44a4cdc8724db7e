// The "$(ユニット)", "$(武器)", "$(相手パイロット)" … of the crew's lines and of narration, filled
// for the speaking unit and its opponent in the current selection.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// Lines and dialogs name weapons by their shown names and leave the opponent's placeholders alone
/// when there is no opponent; narration names weapons by definition and empties them.
enum class PlaceholderStyle { SpokenLine, Narration };

/// Replaces every placeholder of the text. A value that itself holds a placeholder is kept as it
/// stands. `weaponName` is the weapon of a spoken line; narration takes the selected weapon.
void FillPlaceholders(Text& text, Unit& unit, TextView weaponName, PlaceholderStyle style);

/// The unit's nickname as a line names it: before any "(", and after "専用" when it has one.
Text SpokenUnitName(Unit& unit);

}  // namespace qel
