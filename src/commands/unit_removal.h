// What the commands that take units out of play do alike.
#pragma once

namespace qel {

class Unit;

namespace Commands {

/// The unit leaves play for good: it and each of its forms that waits as another form are
/// discarded ("破棄").
void Discard(Unit& unit);

/// Every pilot and support aboard is flagged away (離脱) or back.
void MarkCrewAway(const Unit& unit, bool away);
/// Every pilot and support aboard is no longer alive.
void KillCrew(const Unit& unit);

}  // namespace Commands
}  // namespace qel
