// The sentence that tells of a use when the scenario gives none of its own.
#pragma once

#include <vector>

#include "base/text.h"

namespace qel {

class Unit;

/// Who acts in a narration: the user alone, with its partners, or a crew of one unit.
Text CombinationSubject(Unit& user, const std::vector<Unit*>& partners);

/// "<user>は[<target>]に[<ability>]を使った。" and its variants for spells, songs, dances and
/// the partners of a combination.
Text AbilityUseSentence(Unit& user, int a, Unit* target, const std::vector<Unit*>& partners);

}  // namespace qel
