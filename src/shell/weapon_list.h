// The weapon and ability lists: one row for each, greyed when it cannot be used now, and the
// chosen row mapped back to the unit's own weapon or ability number.
#pragma once

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::GUI {

/// Modes "移動前", "移動後", "一覧" and "反撃"; the weapon from 1, or 0 for a cancel or another
/// mode. A music name is played once the list is shown.
int WeaponListBox(Unit& unit, TextView caption, TextView mode, TextView music = {});
/// "一覧" or a word for the usefulness test; only item abilities or only the others.
int AbilityListBox(Unit& unit, TextView caption, TextView mode, bool itemAbilities = false);

}  // namespace qel::GUI
