#pragma once

namespace qel::GUI {

/// Creates the picture cache with Qel::ImageBufferNum entries.
void InitPicBuf();

}  // namespace qel::GUI
