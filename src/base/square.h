#pragma once

namespace qel {

/// A square of the map, counted from (1, 1) at the top left.
struct Square {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Square, Square) = default;
    friend constexpr Square operator+(Square a, Square b) { return {a.x + b.x, a.y + b.y}; }
};

/// Steps along rows and columns.
constexpr int Distance(Square a, Square b) {
    return (a.x < b.x ? b.x - a.x : a.x - b.x) + (a.y < b.y ? b.y - a.y : a.y - b.y);
}

/// Left, right, up, down: the usual order in which neighbours are visited.
inline constexpr Square kNeighbourSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

}  // namespace qel
