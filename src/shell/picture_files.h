// Finding a picture by its short name, and loading picture files.
#pragma once

#include <optional>

#include "base/text.h"
#include "platform/surface.h"

namespace qel::GUI {

/// The previous search was for this name and found nothing: it is missing without a look.
bool IsKnownMissing(TextView name);

/// The folder (with a closing backslash) in which the picture lies, empty for a full path (from the
/// root or a drive letter), which is used as it stands; nullopt when it is found nowhere. A map tile written without
/// leading zeros may be found under its four-digit name, and `name` then becomes that name.
/// Each name is searched once a run, and the folders are probed at the first search.
std::optional<Text> FindPictureFolder(Text& name);

/// Forgets every search and every folder, for a new run.
void ResetPictureFinder();

/// Loads a .bmp, .jpg, .gif or .png file. A file that cannot be read shows its error and gives
/// nullopt; so does a picture too large to keep, without a message.
std::optional<Surface> LoadPictureFile(TextView path);

}  // namespace qel::GUI
