// What a special power does: on whom it can act, whether it would change anything, how it is
// carried out, and the animation shown when a pilot uses it.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Pilot;
class Unit;
struct SpecialPowerData;

namespace SpecialPowers {

/// Uses the power for `user` on the units its target type names. `isEvent` (a script used it)
/// shows nothing for the ordinary effects.
void Execute(const SpecialPowerData& power, Pilot& user, bool isEvent);

/// Carries the power out on one unit: a lasting power is put in effect unless `asInstant`, an
/// instant one has its effects in order. True when a changed value was drawn on the map. `user`
/// may be null when the power ends on a unit without a crew.
bool Apply(const SpecialPowerData& power, Pilot* user, Unit& target, bool isEvent, bool asInstant);
/// The effect types that an instant power carries out.
std::vector<TextView> InstantEffectTypes();

/// Using the power on the target now would change something.
bool Effective(const SpecialPowerData& power, Pilot& user, Unit& target);
/// Some unit of the roster is a target on which the power is effective.
bool Useful(const SpecialPowerData& power, Pilot& user);
/// The number of such units.
int CountTarget(const SpecialPowerData& power, Pilot& user);

/// Shows the power's animation. False when nothing was shown and the caller should print its own
/// text instead; true also for a power without animation ("-") or when the player skips it.
bool PlayAnimation(const SpecialPowerData& power);

/// Makes these the rules that units and pilots reach through their actions port.
void InstallActions();

}  // namespace SpecialPowers
}  // namespace qel
