// The clickable rectangles that scripts lay on the map view, and the captions they show.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel::Event {

struct HotPoint {
    Text name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Text caption;

    bool Contains(double x, double y) const { return left <= x && x < left + width && top <= y && y < top + height; }
};

/// In the order they were made.
inline std::vector<HotPoint> HotPointList;

}  // namespace qel::Event
