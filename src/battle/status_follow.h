// The status panel keeps up with a fight: a unit shown while it fights is drawn again with the
// figures that a blow has left.
#pragma once

#include <initializer_list>

namespace qel {

class Unit;

/// Draws the shown unit again when it is one of the fighters (or a form of one); a shown fighter
/// that has left the map empties the panel. The dice series is put back afterwards, since drawing
/// may ask questions that roll (is a confused unit an ally?) and a fight's rolls are fixed.
void FollowFightersOnStatus(std::initializer_list<Unit*> fighters);

}  // namespace qel
