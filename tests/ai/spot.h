// A unit's square, printed readably when a test fails.
#pragma once

#include <ostream>

#include "units/unit.h"

namespace qel::ai_tests {

struct Spot {
    int x;
    int y;
    friend bool operator==(const Spot&, const Spot&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Spot& spot) {
        return out << '(' << spot.x << ", " << spot.y << ')';
    }
};

inline Spot Where(const Unit& unit) { return {unit.X, unit.Y}; }

}  // namespace qel::ai_tests
