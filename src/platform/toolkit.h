// The window system behind the platform layer.
#pragma once

namespace qel {

/// Connects to the display. Without one it says so in one line on standard error and ends the
/// process with status 1. Every window operation starts it when needed; start-up calls it early.
void StartToolkit();
/// Hides every window, and closes the toolkit once no window object is left. Safe to call when it
/// never started.
void StopToolkit();

}  // namespace qel
