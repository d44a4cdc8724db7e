// Using one ability of a unit on one target: the announcement, the price, the failure by
// difficulty, every effect of the ability, and what follows the use.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// Ability `a` of `unit` acts on `target`. A transformation of the target replaces `target` by its
/// new form, which the caller then sees. Inside a map ability (`isMapAbility`) only the activation
/// animation and the effects happen here; the map ability announces, pays and settles the rest
/// once for its whole area. `isEvent` is set when a script makes the unit act: no experience.
/// True when the use took effect.
bool ExecuteAbility(Unit& unit, int a, Unit*& target, bool isMapAbility = false, bool isEvent = false);

/// Each combination partner (taken in its current form) pays for the ability called `name` that
/// `user` has just used as ability `a`: its own ability of that name when it has one, else the
/// user's costs; then its own self-destruction, loss of HP or change of form follows.
void ChargeAbilityPartners(Unit& user, int a, TextView name, const std::vector<Unit*>& partners);

/// What an ability's attributes do to its user after a use: "自" separates the user's parts or
/// destroys it, "失" at 0 HP destroys it, "変" changes its form; otherwise an item whose last use
/// was spent is used up. True when the user was destroyed.
bool ApplyAbilityAfterEffects(Unit& user, int a, TextView name);

/// Takes off the picture conditions ("ユニット画像", "非表示付加") that lasted for the use, and
/// paints the unit again.
void ClearAbilityPictureConditions(Unit& unit);

}  // namespace qel
