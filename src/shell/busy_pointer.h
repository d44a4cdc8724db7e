// The hourglass over the main window for as long as a scope lasts.
#pragma once

#include "platform/window.h"
#include "shell/main_window.h"

namespace qel::GUI {

class [[nodiscard]] BusyPointer {
public:
    BusyPointer() { Set(true); }
    ~BusyPointer() { Set(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    static void Set(bool busy) {
        if (Window* window = MainForm()) window->SetBusyPointer(busy);
    }
};

}  // namespace qel::GUI
