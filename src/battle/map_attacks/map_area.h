// The area of a map weapon or ability and the order in which the units inside it are treated.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// What the shape attributes are read from.
enum class MapTool { Weapon, Ability };

/// The range that a map weapon or ability is laid with.
struct MapRange {
    int minimum = 0;
    int maximum = 0;
};

/// Lays the area of weapon or ability `n` of `user` aimed at (tx, ty) into the area mask by its
/// first shape attribute; without one the mask is left as the caller laid it.
void LayMapArea(Unit& user, MapTool tool, int n, int tx, int ty, MapRange range);

/// The square that the targets are ordered from: the chosen point for a thrown blast ("Ｍ投"),
/// else the user's own square.
struct BasePoint {
    int x = 0;
    int y = 0;
};
BasePoint MapBasePoint(Unit& user, MapTool tool, int n, int tx, int ty);

/// Puts the targets, collected column by column, nearest first. The sort is not stable: a unit
/// found nearer is swapped with the one in its place, as players know it.
void OrderMapTargets(std::vector<Unit*>& targets, BasePoint base);

}  // namespace qel
