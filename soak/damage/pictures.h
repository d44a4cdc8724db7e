// Small valid pictures of both formats the engine reads, made here so that the soak needs no files.
#pragma once

#include <string>

namespace qel::soak {

/// A 32 × 32 picture of 24-bit pixels in a bottom-up bitmap file.
std::string MakeBmp(int shade);
/// The same as a PNG of 8-bit RGB, its image data in stored (uncompressed) deflate blocks.
std::string MakePng(int shade);

}  // namespace qel::soak
