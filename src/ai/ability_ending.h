// How a computer unit's use of an ability on one target is carried out, once the ability and the
// target are chosen: partners, the events around it, the use itself and the actions it costs.
#pragma once

#include <optional>
#include <vector>

#include "base/text.h"

namespace qel {
class Unit;
}

namespace qel::COM {

/// Whether the acting unit's own action is counted too, as for a self-support that gives actions.
enum class OwnAction { NotCounted, Counted };

/// Uses ability `a` of `actor` on `target` with the messages and events of the player's use, and
/// leaves Commands::SelectedUnit on the actor's current form. False when an event ended the stage
/// or cancelled the action.
bool CarryOutAbility(Unit& actor, int a, Unit& target, OwnAction ownAction = OwnAction::NotCounted);

/// The partners of a combination ability ("合") around the unit, which also fill
/// Commands::SelectedPartners; for any other ability none, and the selection's list is emptied.
std::vector<Unit*> AbilityPartners(Unit& actor, int a);

/// Each partner's current form counts an action, unless the option says partners spend none.
void SpendPartnerActions(const std::vector<Unit*>& partners);

/// The amount a "回復" effect of that level heals: a spell grows with the main pilot's shooting.
int HealingAmount(Unit& actor, int a, double level);
/// The level of the ability's first "回復" effect; nothing when it has none.
std::optional<double> HealingLevel(const Unit& actor, int a);
/// The ability has an effect of that type.
bool HasAbilityEffect(const Unit& actor, int a, TextView type);
/// HP × 100 \ MaxHP, 100 for a unit without HP to lose.
int HPPercent(const Unit& unit);

}  // namespace qel::COM
