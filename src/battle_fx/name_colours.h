// Colour words written in a weapon's name, which colour its automatic attack and hit.
#pragma once

#include "base/text.h"

namespace qel::Effect {

/// The colour kanji that the name spells out, or empty.
TextView ColourInName(TextView name);

}  // namespace qel::Effect
