// A small window that asks the player to type a line of text.
#pragma once

#include <optional>

#include "base/text.h"

namespace qel::GUI {

/// Shows the prompt with a text box holding `initial`, and waits: Return or OK gives the text,
/// Escape or the close box nothing.
std::optional<Text> InputBox(TextView prompt, TextView title, TextView initial = {});

}  // namespace qel::GUI
