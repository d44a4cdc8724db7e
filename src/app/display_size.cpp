/*
 * Turns a requested size into a full-screen flag and touches the main window only when that flag
 * changes.
 */
#include "app/display_size.h"

#include "shell/main_window.h"

namespace qel::GUI {
namespace {
bool isFullScreen = false;
}

void ChangeDisplaySize(int width, int height) {
    const bool wanted = width != 0 && height != 0;
    if (wanted == isFullScreen) return;
    SetMainFormFullScreen(wanted);
    isFullScreen = wanted;
}

}  // namespace qel::GUI
