// The size that a picture file declares, read without decoding its pixels.
#pragma once

#include <optional>
#include <string_view>

#include "platform/surface.h"

namespace qel {

/// Empty when the bytes are no picture whose size can be told.
std::optional<Size> DeclaredImageSize(std::string_view bytes);

}  // namespace qel
