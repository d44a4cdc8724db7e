// A colour written as "#RRGGBB", as scripts and message tags write it.
#pragma once

#include <optional>

#include "base/text.h"
#include "platform/surface.h"

namespace qel {

/// "#" and six hexadecimal digits, either case; nullopt for any other form.
std::optional<Colour> ParseColour(TextView text);

}  // namespace qel
