// The sentence that tells of a map weapon fired when the scenario gives none of its own.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// "<user>は[<weapon>]で攻撃をかけた。" and its variants by the weapon's shown name, with the
/// partners of a combination in the subject.
Text MapAttackSentence(Unit& user, int w, const std::vector<Unit*>& partners);

}  // namespace qel
