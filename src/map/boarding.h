// Squares that an allied unit may move onto although another unit stands there: a carrier to land
// in, or the partner of a combination.
#pragma once

namespace qel {

class Unit;

namespace Map {

enum class BoardingMove { Walk, Teleport };

/// Whether `mover` may end its move on the square of `occupant`.
bool MayEndOnOccupant(const Unit& mover, const Unit& occupant, BoardingMove move);

}  // namespace Map
}  // namespace qel
