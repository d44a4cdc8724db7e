// Keeping a window's picture for a look by eye: written as NAME.png into $QEL_PICTURES when that
// is set, and nowhere otherwise.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/window.h"

namespace qel {

inline void KeepPicture(const Window& window, const std::string& name) {
    const char* folder = std::getenv("QEL_PICTURES");
    if (folder == nullptr || *folder == '\0') return;
    std::filesystem::create_directories(folder);
    std::ofstream{std::filesystem::path{folder} / (name + ".png"), std::ios::binary} << window.Picture();
}

}  // namespace qel
