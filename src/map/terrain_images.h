// Finding the picture of a terrain square among the scenario's and the program's folders.
#pragma once

#include "base/text.h"

namespace qel::Map {

/// The forms of a picture's file name, recorded per square in MapImageNameForm.
enum class ImageNameForm : int {
    PlainNumber = 0,   // Bitmap\Map\plain3.bmp
    PaddedNumber = 1,  // Bitmap\Map\plain0003.bmp
    InOwnFolder = 2,   // Bitmap\Map\plain\plain0003.bmp
};

/// The full path of the picture, or empty when there is none (also for kNoLayer). Records the form
/// found for the square (x, y).
Text SearchTerrainImageFile(int terrainID, int pictureNo, int x, int y);

/// Which folders hold pictures is noted once; a new scenario folder asks again.
void ForgetTerrainImageFolders();

}  // namespace qel::Map
