// The engine's pixels in the toolkit's own format.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace qel::qt {

/// Copies `count` pixels: red and blue change places and the high byte becomes opaque. Eight at a
/// time where the processor can.
void ToToolkitPixels(const Colour* from, std::uint32_t* to, int count);

}  // namespace qel::qt
