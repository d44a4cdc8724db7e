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

}  // namespace qel
