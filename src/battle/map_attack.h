// An attack with a map weapon: the area it covers, its targets, their reactions, the events, the
// animations, and the experience and money it earns.
#pragma once

namespace qel {

class Unit;

/// Weapon `w` of `unit` aimed at square (tx, ty). `isEvent` is set when a script started it.
void MapAttack(Unit& unit, int w, int tx, int ty, bool isEvent = false);

}  // namespace qel
