// The window shown while the program starts.
#pragma once

#include "base/text.h"

namespace qel {
class Window;
}

namespace qel::GUI {

/// "Ver 2.4.0a".
Text VersionLabel();

/// Shows the title window centred on the screen and paints it at once.
void ShowTitleForm();
void UnloadTitleForm();

/// The title window while it is shown; null otherwise.
Window* TitleForm();

}  // namespace qel::GUI
