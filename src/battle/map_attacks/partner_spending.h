// What the partners of a combination weapon pay after a map attack.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// Each partner, taken in its current form, pays for the weapon called `name` that `user` has just
/// fired as weapon `w`: with its own weapon of that name when it has one, else with the user's
/// costs; then its own self-destruction, fatal loss of HP or change of form follows.
void ChargeWeaponPartners(Unit& user, int w, TextView name, const std::vector<Unit*>& partners);

/// The user's own parts come apart where it stands ("パーツ分離"): the form left is whole again and
/// has no action left. False when the unit has no such form that may stand there.
bool SeparateBrokenParts(Unit& unit);

/// Changes into the form that the unit's "変形技" gives the weapon or ability `name` (when
/// `byTechnique`), else back by "ノーマルモード", each only where the form may stand.
void ChangeFormAfterUse(Unit& unit, TextView name, bool byTechnique);

}  // namespace qel
