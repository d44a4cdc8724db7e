// Picture files to surfaces and back: BMP (with palettes and run-length coding), PNG, JPEG and GIF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace qel {

/// Empty when the bytes are no picture that can be read. A GIF gives its first frame.
std::optional<Surface> DecodeImage(std::string_view bytes);
std::string EncodePng(const Surface& surface);

}  // namespace qel
