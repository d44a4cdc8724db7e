/*
 * Measures a window's outer frame; a border of 8 and title of 31 make a 480 × 480 client 496 ×
 * 519.
 */
#include "shell/window_frame.h"

namespace qel::GUI {

Frame OuterFrame(const Window& window) {
    const Point origin = window.Position();
    const Point client = window.ClientOrigin();
    const Size inner = window.ClientSize();
    const int border = client.x - origin.x;
    return {origin, {inner.width + 2 * border, client.y - origin.y + inner.height + border}};
}

}  // namespace qel::GUI
