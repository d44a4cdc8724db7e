#pragma once

#include <vector>

#include "base/text.h"

namespace qel::GUI {

/// The comments of the rows of the next list, from index 1.
inline std::vector<Text> ListItemComment;

/// Hides the list window when it is shown.
void HideListBox();

}  // namespace qel::GUI
