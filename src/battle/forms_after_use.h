// The forms a unit takes after using a weapon or ability that breaks or transforms it.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;

/// The user's own parts come apart where it stands ("パーツ分離"): the form left is whole again and
/// has no action left. False when the unit has no such form that may stand there.
bool SeparateBrokenParts(Unit& unit);

/// Changes into the form that the unit's "変形技" gives the weapon or ability `name` (when
/// `byTechnique`), else back by "ノーマルモード", each only where the form may stand.
void ChangeFormAfterUse(Unit& unit, TextView name, bool byTechnique);

}  // namespace qel
