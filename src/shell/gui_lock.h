// The lock of the main window held for a scope: unlocked again however the scope is left.
#pragma once

#include "shell/main_window.h"

namespace qel::GUI {

class [[nodiscard]] GUILocked {
public:
    GUILocked() { LockGUI(); }
    GUILocked(const GUILocked&) = delete;
    GUILocked& operator=(const GUILocked&) = delete;
    ~GUILocked() {
        if (held_) UnlockGUI();
    }
    /// Leaves the screen locked for whoever takes over (the stage flow after the stage ended).
    void Keep() { held_ = false; }
    /// Unlocks now rather than at the end of the scope.
    void Release() {
        if (held_) UnlockGUI();
        held_ = false;
    }

private:
    bool held_ = true;
};

}  // namespace qel::GUI
