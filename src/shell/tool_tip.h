// The small caption that follows the pointer over the map view.
#pragma once

#include "base/text.h"

namespace qel::GUI {

/// Shows the caption just below the pointer without taking the focus; the same caption again
/// only moves the window.
void ShowToolTip(TextView caption);
void HideToolTip();
/// Destroys the window; the next caption makes it anew.
void UnloadToolTip();
/// Whether showing this caption would draw the window anew.
bool IsToolTipRedrawn(TextView caption);

}  // namespace qel::GUI
