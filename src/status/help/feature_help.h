// The explanation of a unit's feature: what it does for this unit, with its figures worked out from
// the feature's level and data, the crew and the scenario's options, in the unit's own words.
#pragma once

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::Help {

/// The pseudo-feature that lists the unit's weapon and armour classes.
inline constexpr TextView kEquipmentClasses = u"武器・防具クラス";

/// `feature` is kEquipmentClasses, a 1-based position among all the unit's features (inactive ones
/// included), or a key of that collection. `granted` marks a feature lent by one of the unit's
/// conditions, which may then be explained as the pilot skill of its name. Empty when the feature
/// has nothing to explain, or when the unit holds no such feature.
Text FeatureHelpMessage(Unit& unit, TextView feature, bool granted);
/// Shows that explanation under the feature's name; nothing when it is empty.
void FeatureHelp(Unit& unit, TextView feature, bool granted);

}  // namespace qel::Help
