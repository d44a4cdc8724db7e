// The four-connected line between two squares, as the line-shaped areas and the wall test see it.
#pragma once

#include <cstdlib>

#include "base/numbers.h"
#include "base/square.h"

namespace qel::Map {

/// Steps from `from` toward `to` along the longer axis (along y when the two are equal). At each
/// step `visit(corner, square)` sees the square reached in the old row or column, then the square
/// on the line; it answers true to stop the walk. True when it was stopped. The start square is
/// not visited; a walk from a square to itself visits nothing.
template <class Visit>
bool WalkLine(Square from, Square to, Visit&& visit) {
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    if (std::abs(dy) < std::abs(dx)) {
        const int step = dx > 0 ? 1 : -1;
        int previousRow = from.y;
        for (int column = from.x; column != to.x;) {
            column += step;
            const double row = from.y + static_cast<double>(dy * (from.x - column)) / (from.x - to.x);
            const Square square{column, RoundToInt(row)};
            if (visit(Square{column, previousRow}, square)) return true;
            previousRow = square.y;
        }
    } else {
        const int step = dy > 0 ? 1 : -1;
        int previousColumn = from.x;
        for (int row = from.y; row != to.y;) {
            row += step;
            const double column = from.x + static_cast<double>(dx * (from.y - row)) / (from.y - to.y);
            const Square square{RoundToInt(column), row};
            if (visit(Square{previousColumn, row}, square)) return true;
            previousColumn = square.x;
        }
    }
    return false;
}

}  // namespace qel::Map
