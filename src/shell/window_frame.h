// The outer frame of an engine window, for placing one window beside another.
#pragma once

#include "platform/window.h"

namespace qel::GUI {

/// A window's outer frame: its position, and a size as wide below and on the right as the border
/// on the left, with the title above.
struct Frame {
    Point topLeft;
    Size size;
};

Frame OuterFrame(const Window& window);

}  // namespace qel::GUI
