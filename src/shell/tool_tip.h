// The small caption that follows the pointer over the map view.
#pragma once

#include "base/text.h"

namespace qel::GUI {

void ShowToolTip(TextView caption);
void HideToolTip();

}  // namespace qel::GUI
