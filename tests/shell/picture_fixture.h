// A scenario folder with pictures in it, and a fresh cache, finder and view for each test.
#pragma once

#include <gtest/gtest.h>

#include "harness/temp_folder.h"
#include "platform/images.h"
#include "platform/surface.h"

namespace qel {

class PictureTest : public testing::Test {
protected:
    PictureTest();
    ~PictureTest() override;

    /// Writes a picture as PNG under the scenario folder.
    void AddPicture(TextView relativePath, const Surface& picture) const;

    TempFolder scenario_;
    TempFolder program_;
};

/// width × height of one colour, with the top left pixel white (see-through when drawn so).
Surface Plain(int width, int height, Colour colour);

}  // namespace qel
