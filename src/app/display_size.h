#pragma once

namespace qel::GUI {

/// Width and height 800 × 600 switch to full screen, 0 × 0 switch back. The display mode itself is left
/// alone: the main window is shown full screen instead, and restored when asked.
void ChangeDisplaySize(int width, int height);

}  // namespace qel::GUI
