// Whether the picture and sound collections are installed beside the program.
#pragma once

#include "base/text.h"

namespace qel::Qel {

/// The message of the first fault found in the installation at `appPath` (with its closing
/// backslash); empty when the installation is sound.
Text InstallationFault(TextView appPath);

}  // namespace qel::Qel
